/*
 * Turns a JSON scene file and the files it includes into a Scene, or into a list of errors and no
 * scene. readText and parseDocument bound and check the text before it becomes a tree. Builder
 * then gathers the definitions of all files, builds templates and objects, and binds references
 * last, since a reference may name something built later. Errors are collected instead of ending
 * the work at the first one, and a single one drops the scene. Definitions are pointers into the
 * parsed documents, which must outlive the Builder. unsetReferences is a separate check on a built
 * scene.
 */
#include "platform/core/SceneLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/FieldJson.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/ScenePaths.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <unordered_set>

namespace nl {

using json = nlohmann::json;

std::string LoadError::message() const {
    std::string place;
    if (!objectPath.empty())
        place = "object '" + objectPath + "'";
    std::string member = component;
    if (!field.empty())
        member = component.empty() ? "field '" + field + "'" : component + "." + field;
    if (!member.empty())
        place = place.empty() ? member : place + ", " + member;
    std::string m = file;
    if (line > 0)
        m += ":" + std::to_string(line);
    m += ": ";
    if (!place.empty())
        m += place + ": ";
    return m + what;
}

namespace {

const std::set<std::string> kObjectKeys = {"name",   "tag",      "layer",      "active",
                                           "position", "rotation", "scale",      "components",
                                           "children", "standIn"};
// An override changes an object the template already has, so it takes no "components" or
// "children"; "fields" reaches the existing components by class.
const std::set<std::string> kOverrideKeys = {"name",     "tag",   "layer", "active",
                                             "position", "rotation", "scale", "fields"};
// An instance gets its parts from the template, so its own components, children and fields are
// refused; changes to them go through "overrides".
const std::set<std::string> kInstanceKeys = {"name",     "tag",      "layer", "active",  "position",
                                             "rotation", "scale", "template", "overrides"};

// What one scene may hold (docs/scene-format.md); beyond it the file is refused, which also
// keeps every recursive walk of the objects and of the JSON far from the end of the stack.
constexpr size_t kMaxFileBytes = 16u << 20;
// This leaves room for the deepest allowed objects. The first object sits at bracket level 3 and
// each level below it adds a list and an object, so level 32 sits at 3 + 31 * 2 = 65.
constexpr int kMaxJsonNesting = 100;
constexpr int kMaxObjectDepth = 32;
constexpr size_t kMaxObjects = 100000;
constexpr int kMaxIncludedFiles = 256;

int lineOf(const std::string& text, size_t byte);
std::optional<std::string> nameProblem(const std::string& name);
bool readText(const std::string& path, std::string& text);
std::optional<json> parseDocument(const std::string& text, const std::string& file,
                                  std::vector<LoadError>& errors);

// Levels of objects from the root of `o`'s tree down to `o` (1 for a root, 0 for none).
int depthOf(const SceneObject* o) {
    int depth = 0;
    for (; o; o = o->parent())
        ++depth;
    return depth;
}

// Levels of objects in the tree under `o`, `o` included.
int heightOf(const SceneObject& o) {
    int height = 0;
    for (const SceneObject* child : o.children())
        height = std::max(height, heightOf(*child));
    return height + 1;
}

// Counts o as well as everything below it, which is what one more copy of the tree adds to the
// scene.
size_t sizeOf(const SceneObject& o) {
    size_t size = 1;
    for (const SceneObject* child : o.children())
        size += sizeOf(*child);
    return size;
}

// Builds one scene from a parsed document, collecting every error.
class Builder {
public:
    Builder(Engine& engine, Scene& scene, std::string file, std::vector<LoadError>& errors)
        : engine_(engine), scene_(scene), file_(std::move(file)), errors_(errors) {}

    // The order matters: definitions of all files come first, so that a template may be used
    // before the place that defines it, then templates, then objects in file order. References of
    // objects are resolved when every object exists, and scene paths carried over from templates
    // are bound last.
    void build(const json& doc) {
        try {
            including_.push_back(file_);
            collect(doc, file_, 0);
            for (auto& [name, source] : templateDefs_)
                buildTemplate(name);
            for (const Source& source : objectDefs_) {
                FileScope scope(*this, source.file);
                buildObject(*source.def, nullptr, nullptr);
            }
            resolvePending();
            bindInstancesToScene();
        } catch (const json::exception& e) {
            // Every access is checked first; should one slip through, it is still an error.
            fail({}, {}, {}, e.what());
        }
    }

private:
    // A definition and the file it came from, so errors name the included file.
    struct Source {
        // Points into the scene file's document or into one held by included_, so those documents
        // must stay in place while building.
        const json* def;
        std::string file;
    };

    // Errors raised while it lives name `file`.
    class FileScope {
    public:
        FileScope(Builder& b, const std::string& file) : b_(b), saved_(b.file_) { b.file_ = file; }
        ~FileScope() { b_.file_ = saved_; }
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

    private:
        Builder& b_;
        std::string saved_;
    };

    // Gathers the templates and objects of `doc` and of the files it includes, depth first,
    // included files before the including file's own objects.
    void collect(const json& doc, const std::string& file, int depth) {
        // For the top file the parameter is a reference to file_ itself. It changes while an
        // included file is being collected, but that call's own scope restores it before it is
        // read again here.
        FileScope scope(*this, file);
        if (!doc.is_object()) {
            fail({}, {}, {}, "the scene file must hold a JSON object");
            return;
        }
        for (auto& [key, value] : doc.items())
            if (key != "include" && key != "templates" && key != "objects" && key != "requires")
                fail({}, {}, {},
                     "unknown key \"" + key +
                         "\" (expected \"include\", \"templates\", \"objects\", \"requires\")");
        if (doc.contains("include"))
            collectIncludes(doc["include"], file, depth);
        if (doc.contains("requires"))
            collectRequired(doc["requires"]);
        if (doc.contains("templates") && !doc["templates"].is_object())
            fail({}, {}, {}, "\"templates\" must be a JSON object of templates by name");
        else if (doc.contains("templates"))
            for (auto& [name, def] : doc["templates"].items()) {
                // emplace keeps the first definition. If town.json includes a.json and both define
                // "Door", a.json is collected first and the error reads "town.json: object
                // '@Door': template defined twice (also in a.json)".
                auto [it, added] = templateDefs_.emplace(name, Source{&def, file});
                if (!added)
                    fail("@" + name, {}, {}, "template defined twice (also in " + it->second.file + ")");
            }
        if (doc.contains("objects")) {
            if (!doc["objects"].is_array())
                fail({}, {}, {}, "\"objects\" must be a list");
            else
                for (const json& def : doc["objects"])
                    objectDefs_.push_back({&def, file});
        }
    }

    // The component classes the scene must place somewhere (the scene check looks for them).
    void collectRequired(const json& list) {
        if (!list.is_array()) {
            fail({}, {}, "requires", "must be a list of component class names");
            return;
        }
        // Creating a component and dropping it at once is how a class name is checked against the
        // registry. A bad entry is reported and the rest are still read.
        for (const json& entry : list) {
            if (!entry.is_string())
                fail({}, {}, "requires", "must be a list of component class names");
            else if (!engine_.registry().create(entry.get<std::string>()))
                fail({}, {}, "requires", "unknown component class \"" + entry.get<std::string>() + "\"");
            else
                scene_.require(entry.get<std::string>());
        }
    }

    void collectIncludes(const json& list, const std::string& file, int depth) {
        if (!list.is_array()) {
            fail({}, {}, {}, "\"include\" must be a list of file names");
            return;
        }
        for (const json& entry : list) {
            // A NUL byte is refused because open takes a C string and would stop there, so the
            // file read would not be the one named.
            if (!entry.is_string() || entry.get<std::string>().empty() ||
                entry.get<std::string>().front() == '/' ||
                entry.get<std::string>().find('\0') != std::string::npos) {
                fail({}, {}, {}, "\"include\" entries are file names relative to this file");
                continue;
            }
            const std::string path = siblingPath(file, entry.get<std::string>());
            // Each well-formed entry counts, including one that names a file already read, so this
            // limits the work done on includes and not just the number of distinct files. Reaching
            // it ends this list.
            if (++includedFiles_ > kMaxIncludedFiles) {
                fail({}, {}, {}, "more than " + std::to_string(kMaxIncludedFiles) +
                                     " included files in one scene");
                return;
            }
            // including_ holds the chain from the scene file down to the file being collected, so
            // two files may share a part, but a file cannot lead back to itself. The scene file is
            // at depth 0, which allows eight levels below it.
            if (depth + 1 > kMaxIncludeDepth ||
                std::find(including_.begin(), including_.end(), path) != including_.end()) {
                fail({}, {}, {}, "include \"" + entry.get<std::string>() +
                                     "\" nests too deep or includes itself");
                continue;
            }
            // Read once, however many files include it: two fixtures may share a part.
            if (!readFiles_.insert(std::filesystem::path(path).lexically_normal().string()).second)
                continue;
            if (const json* included = readIncluded(path, entry.get<std::string>())) {
                including_.push_back(path);
                collect(*included, path, depth + 1);
                including_.pop_back();
            }
        }
    }

    const json* readIncluded(const std::string& path, const std::string& name) {
        std::string text;
        if (!readText(path, text)) {
            fail({}, {}, {}, "cannot read included file \"" + name + "\" (" + path + ")");
            return nullptr;
        }
        // parseDocument has already recorded the reason when it gives no document, so a null
        // result needs no further error.
        std::optional<json> doc = parseDocument(text, path, errors_);
        if (!doc)
            return nullptr;
        // Each document has its own allocation, so the Source pointers into it stay good when
        // included_ grows.
        included_.push_back(std::make_unique<json>(std::move(*doc)));
        return included_.back().get();
    }

    // Include names are relative to the including file: "scenes/town.json" and "parts/a.json" give
    // "scenes/parts/a.json". A file without a slash in its path leaves the name as it is.
    static std::string siblingPath(const std::string& file, const std::string& name) {
        const auto slash = file.find_last_of('/');
        return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
    }

    static constexpr int kMaxIncludeDepth = 8;

    // A reference read as text and not bound yet. ref points straight into a component's field, so
    // that field must not be read again or resized before resolving. where keeps the file and
    // place of the definition, because file_ has moved on by then.
    struct PendingRef {
        RefBase* ref;
        std::string target;
        SceneObject* context;
        LoadError where;
    };

    // The line is given as 0 because the parsed JSON values carry no positions; the object path,
    // component and field locate the error instead.
    void fail(const std::string& path, const std::string& component, const std::string& field,
              const std::string& what) {
        errors_.push_back({file_, 0, path, component, field, what});
    }

    static std::string tooDeep() {
        return "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
               " levels (template copies included)";
    }

    // Counts `objects` more towards the limit; false, with the error reported once, beyond it.
    bool count(size_t objects, const std::string& where) {
        // The sum keeps growing after a refusal, so once the limit is passed later calls fail as
        // well. With 99990 objects counted, a copy of 20 makes 100010 and is refused before it is
        // made.
        objects_ += objects;
        if (objects_ <= kMaxObjects)
            return true;
        if (!countExceeded_)
            fail(where, {}, {}, "the scene holds more than " + std::to_string(kMaxObjects) +
                                    " objects (template copies included)");
        countExceeded_ = true;
        return false;
    }

    // Builds a template on first use, whether that comes from the main loop, an instance or a
    // reference, and returns the same object afterwards. Null means it is not defined or could not
    // be built.
    SceneObject* buildTemplate(const std::string& name) {
        // By the key it is defined under: its "name" may differ, and it is built only once.
        if (auto t = built_.find(name); t != built_.end())
            return t->second;
        auto def = templateDefs_.find(name);
        if (def == templateDefs_.end())
            return nullptr;
        FileScope scope(*this, def->second.file);
        if (!def->second.def->is_object()) {
            fail("@" + name, {}, {}, "a template must be a JSON object");
            return nullptr;
        }
        // Each template held inside another adds a level to the objects of its copies.
        if (building_.size() >= kMaxObjectDepth) {
            fail("@" + name, {}, {}, tooDeep());
            return nullptr;
        }
        if (!count(1, "@" + name))
            return nullptr;
        building_.insert(name);
        // Template references name only the template's own parts or other templates, so they
        // are resolved as soon as it is built, before any copy of it is made.
        std::vector<PendingRef> outer;
        // An enclosing template or object may have references waiting that name parts not built
        // yet. Without setting them aside, the resolvePending below would report those parts as
        // missing.
        outer.swap(pending_);
        SceneObject& root = scene_.createTemplate(name);
        // Recorded before the references are resolved, so "@Door" inside Door, or two templates
        // that refer to each other, find the existing object instead of building it again.
        built_[name] = &root;
        fillObject(*def->second.def, root, &root);
        resolvePending();
        pending_.swap(outer);
        building_.erase(name);
        return &root;
    }

    // `context` is the root that "./" paths start from (the enclosing template or instance).
    void buildObject(const json& def, SceneObject* parent, SceneObject* context) {
        if (!def.is_object()) {
            fail(parent ? parent->path() : "", {}, {}, "an object must be a JSON object");
            return;
        }
        const bool named = def.contains("name") && def["name"].is_string();
        // The path is put together by hand because the object does not exist yet; "?" stands in
        // the message for a name that is absent or not a string.
        const std::string where = (parent ? parent->path() + "/" : "") +
                                  (named ? def["name"].get<std::string>() : "?");
        // Tested before the name is required, since an instance may leave out its name and keep
        // the one it copied.
        if (def.contains("template")) {
            buildInstance(def, parent, where);
            return;
        }
        if (!named) {
            fail(where, {}, {}, "an object needs a \"name\" string");
            return;
        }
        if (auto problem = nameProblem(def["name"].get<std::string>())) {
            fail(where, {}, "name", *problem);
            return;
        }
        if (depthOf(parent) >= kMaxObjectDepth) {
            fail(where, {}, {}, tooDeep());
            return;
        }
        if (!count(1, where))
            return;
        SceneObject& o = scene_.createObject(def["name"].get<std::string>(), parent);
        // For a plain scene object the context is null and goes on to its children that way;
        // addComponent then starts "./" paths at the object that holds the component.
        fillObject(def, o, context ? context : nullptr);
    }

    void buildInstance(const json& def, SceneObject* parent, const std::string& where) {
        const std::string name = def["template"].is_string() ? def["template"].get<std::string>() : "";
        // A template holding a copy of itself (directly or through others) would copy forever.
        if (building_.contains(name)) {
            fail("@" + name, {}, {}, "template uses itself");
            return;
        }
        SceneObject* tmpl = buildTemplate(name);
        if (!tmpl) {
            fail(where, {}, {}, "unknown template \"" + name + "\"");
            return;
        }
        // The whole copy has to fit: under a parent at level 30, a template three levels high
        // would reach level 33 and is refused, while one of two levels still fits.
        if (depthOf(parent) + heightOf(*tmpl) > kMaxObjectDepth) {
            fail(where, {}, {}, tooDeep());
            return;
        }
        if (!count(sizeOf(*tmpl), where))
            return;
        SceneObject& o = scene_.instantiate(*tmpl, parent);
        for (auto& [key, value] : def.items())
            if (!kInstanceKeys.contains(key))
                fail(where, {}, key, "not allowed on a template instance");
        // Runs on the finished copy, so values given on the instance replace the template's, and
        // keys left out keep them. Overrides come after and may in turn change the instance
        // itself.
        applyProperties(def, o);
        if (def.contains("overrides"))
            applyOverrides(def["overrides"], o);
    }

    void fillObject(const json& def, SceneObject& o, SceneObject* context) {
        for (auto& [key, value] : def.items()) {
            if (key == "template")
                fail(o.path(), {}, key, "a template cannot be a copy of another; nest the copy");
            else if (key == "overrides")
                fail(o.path(), {}, key, "only a template instance takes overrides");
            else if (!kObjectKeys.contains(key))
                fail(o.path(), {}, key, "unknown object key");
        }
        applyProperties(def, o);
        if (def.contains("standIn")) {
            bool standIn = false;
            if (auto error = readValue(def["standIn"], standIn))
                fail(o.path(), {}, "standIn", *error);
            o.setStandIn(standIn);
        }
        // A wrong type is reported here, and the two blocks below test the type again so that they
        // skip it. Components of an object are added before its children are built.
        for (const char* key : {"components", "children"})
            if (def.contains(key) && !def[key].is_array())
                fail(o.path(), {}, key, "must be a list");
        if (def.contains("components") && def["components"].is_array())
            for (const json& c : def["components"])
                addComponent(c, o, context);
        if (def.contains("children") && def["children"].is_array())
            for (const json& child : def["children"])
                buildObject(child, &o, context);
    }

    void applyProperties(const json& def, SceneObject& o) {
        // Returns true when the key is present and readable. In the other cases the setter is not
        // called and the object keeps what it had, which is what lets one method serve new
        // objects, instances and overrides.
        auto read = [&](const char* key, auto& value) {
            if (!def.contains(key))
                return false;
            if (auto error = readValue(def[key], value)) {
                fail(o.path(), {}, key, *error);
                return false;
            }
            return true;
        };
        std::string s;
        if (def.contains("name") && read("name", s)) {
            if (auto problem = nameProblem(s))
                fail(o.path(), {}, "name", *problem);
            o.setName(s);
        }
        if (read("tag", s))
            o.setTag(s);
        int layer = 0;
        // A number outside the range is still set after the error is recorded; that error makes
        // loadText discard the scene.
        if (read("layer", layer)) {
            if (layer < 0 || layer > 31)
                fail(o.path(), {}, "layer", "must be 0 to 31");
            o.setLayer(layer);
        }
        bool active = true;
        if (read("active", active))
            o.setActive(active);
        // Used for both position and scale; each setter runs only after its own read has
        // succeeded.
        Vec3 v{0};
        if (read("position", v))
            o.setLocalPosition(v);
        Quat q{1, 0, 0, 0};
        if (read("rotation", q))
            o.setLocalRotation(q);
        if (read("scale", v))
            o.setLocalScale(v);
    }

    void addComponent(const json& def, SceneObject& o, SceneObject* context) {
        if (!def.is_object() || !def.contains("type") || !def["type"].is_string()) {
            fail(o.path(), {}, {}, "a component needs a \"type\" string");
            return;
        }
        const std::string type = def["type"].get<std::string>();
        auto component = engine_.registry().create(type);
        if (!component) {
            fail(o.path(), type, {}, "unknown component class");
            return;
        }
        for (auto& [key, value] : def.items())
            if (key != "type" && key != "enabled" && key != "fields")
                fail(o.path(), type, key, "unknown component key");
        bool enabled = true;
        if (def.contains("enabled")) {
            if (auto error = readValue(def["enabled"], enabled))
                fail(o.path(), type, "enabled", *error);
            component->setEnabled(enabled);
        }
        // The component joins its object before its fields are read, because applyFields builds
        // the path for its errors from c.object(). The enabled flag is set earlier, so the
        // component is added in its final state.
        Component& c = o.addComponent(std::move(component));
        if (def.contains("fields"))
            applyFields(def["fields"], c, type, context ? context : &o);
    }

    void applyFields(const json& fields, Component& c, const std::string& type,
                     SceneObject* context) {
        if (!fields.is_object()) {
            fail(c.object().path(), type, {}, "\"fields\" must be a JSON object");
            return;
        }
        FieldTable table(c);
        for (auto& [key, value] : fields.items()) {
            const FieldRef* field = table.find(key);
            if (!field) {
                fail(c.object().path(), type, key, "unknown field");
                continue;
            }
            // readField stores plain values at once and hands back the references as pointers with
            // their target text, since the targets may not be built yet.
            std::vector<std::pair<RefBase*, std::string>> refs;
            if (auto error = readField(value, *field, refs))
                fail(c.object().path(), type, key, *error);
            // The pointers are taken after the whole field is read, so a list has its final size.
            // A key occurs once in this object, because parseDocument refuses duplicates, so the
            // field is not read again here.
            for (auto& [ref, target] : refs)
                pending_.push_back({ref, target, context, {file_, 0, c.object().path(), type, key, {}}});
        }
    }

    void applyOverrides(const json& overrides, SceneObject& instance) {
        if (!overrides.is_object()) {
            fail(instance.path(), {}, "overrides", "must be a JSON object of paths");
            return;
        }
        // Reading a list field twice would leave the first read's references pointing into
        // the list's old storage, so each object may be overridden once.
        std::map<SceneObject*, std::string> seen;
        for (auto& [path, def] : overrides.items()) {
            // An empty path or "." means the instance itself; other paths are looked up below it.
            SceneObject* target = path.empty() || path == "." ? &instance : instance.findChild(path);
            if (!target || !def.is_object()) {
                fail(instance.path(), {}, "overrides", "no child \"" + path + "\" in the template");
                continue;
            }
            // Two spellings can reach one object: "" and "." both name the instance, so the second
            // of them is refused and the first stays applied.
            if (auto [it, fresh] = seen.try_emplace(target, path); !fresh) {
                fail(instance.path(), {}, "overrides",
                     "\"" + path + "\" names the same object as \"" + it->second + "\"");
                continue;
            }
            for (auto& [key, value] : def.items())
                if (!kOverrideKeys.contains(key))
                    fail(target->path(), {}, key, "unknown override key");
            applyProperties(def, *target);
            if (def.contains("fields"))
                applyOverrideFields(def["fields"], *target, instance);
        }
    }

    void applyOverrideFields(const json& perClass, SceneObject& target, SceneObject& instance) {
        for (auto& [type, fields] : perClass.items()) {
            // The context is the instance and not the overridden child, so "./" in an override
            // deep in the copy still starts at the instance's root.
            if (Component* c = componentNamed(target, type))
                applyFields(fields, *c, type, &instance);
            else
                fail(target.path(), type, {}, "the object has no such component");
        }
    }

    // Gives the first component of that class, so with two of the same class an override reaches
    // the earlier one. The registry's name is preferred, and className() is used for a component
    // the registry has no name for.
    Component* componentNamed(SceneObject& o, const std::string& type) {
        for (auto& c : o.components()) {
            const std::string* name = engine_.registry().nameOf(*c);
            if ((name ? *name : c->className()) == type)
                return c.get();
        }
        return nullptr;
    }

    void resolvePending() {
        // Resolving may call buildTemplate, which swaps pending_ away and back. Swapping vectors
        // keeps references to their elements valid, so this loop goes on unharmed; appending to
        // pending_ during it would not have that guarantee.
        for (PendingRef& p : pending_)
            if (auto error = resolve(p))
                errors_.push_back({p.where.file, 0, p.where.objectPath, p.where.component,
                                   p.where.field, *error});
        pending_.clear();
    }

    std::optional<std::string> resolve(PendingRef& p) {
        // "House/Door1:Interact" splits into the path "House/Door1" and the type "Interact". Names
        // cannot hold ':', so the first colon is the separator; without one the whole text is the
        // path and the type is empty.
        const size_t colon = p.target.find(':');
        const std::string path = p.target.substr(0, colon);
        const std::string type = colon == std::string::npos ? "" : p.target.substr(colon + 1);
        // A template may be copied into many places, so a path into the scene is kept as text.
        // createObject hands the template flag down, so this also holds for an instance nested
        // inside a template.
        if (p.context && p.context->isTemplate() && isScenePath(path)) {
            // Bound in the scene each copy of the template joins.
            p.ref->setScenePath(p.target);
            return std::nullopt;
        }
        SceneObject* o = findObject(path, p.context);
        if (!o)
            return "no object at \"" + path + "\"";
        return bindReference(*p.ref, *o, type);
    }

    // "House/Door" is a scene path, while ".", "./Door" and "@Door" lead to parts of the context
    // or to a template.
    static bool isScenePath(const std::string& path) {
        return path != "." && !path.starts_with("./") && !path.starts_with("@");
    }

    // Template references that name scene objects, copied into the scene file's instances.
    void bindInstancesToScene() {
        // Goes over the roots and not the templates, whose scene paths must stay unbound for later
        // copies. The file scopes have ended by now, so these errors carry the scene file's name.
        for (SceneObject* root : scene_.roots())
            for (const std::string& error : bindScenePaths(*root))
                errors_.push_back({file_, 0, {}, {}, {}, error});
    }

    SceneObject* findObject(const std::string& path, SceneObject* context) {
        if (path == ".")
            return context;
        if (path.starts_with("./"))
            return context ? context->findChild(path.substr(2)) : nullptr;
        if (path.starts_with("@")) {
            // For "@Door/Handle" the slash is at 5, so the name is the 4 characters "Door" and the
            // rest is "Handle". Without a slash the count is far larger than the text and substr
            // takes everything after the '@'. A template not built yet is built here.
            const size_t slash = path.find('/');
            SceneObject* t = buildTemplate(path.substr(1, slash - 1));
            return t && slash != std::string::npos ? t->findChild(path.substr(slash + 1)) : t;
        }
        return scene_.findPath(path);
    }

    Engine& engine_;
    Scene& scene_;
    std::string file_;
    std::vector<LoadError>& errors_;
    std::map<std::string, Source> templateDefs_;
    std::vector<Source> objectDefs_;
    std::vector<std::unique_ptr<json>> included_;
    // The open chain of includes, used to find cycles; readFiles_ instead remembers each file read
    // so far, under its normalised path.
    std::vector<std::string> including_;
    std::set<std::string> readFiles_;
    // Templates whose build has begun and not ended, while built_ gets a template as soon as its
    // root exists; a template can be in both at once.
    std::set<std::string> building_;
    std::vector<PendingRef> pending_;
    std::map<std::string, SceneObject*> built_;
    size_t objects_ = 0;
    bool countExceeded_ = false;
    int includedFiles_ = 0;
};

// Object paths ("House/Door1", "Player:Interact") could not name such an object.
std::optional<std::string> nameProblem(const std::string& name) {
    if (name.empty())
        return "an object's name cannot be empty";
    if (name.find_first_of("/:") != std::string::npos)
        return "an object's name cannot hold '/' or ':' (object paths could not name it)";
    return std::nullopt;
}

int lineOf(const std::string& text, size_t byte) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(byte, text.size()), '\n'));
}

// Reads a regular file only, opened without blocking (a FIFO would wait for a writer), and at
// most one chunk beyond the size limit, so that a huge file is refused rather than read whole.
bool readText(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    // The type is asked of the open descriptor and not of the path, so the file that was checked
    // is the file that is read.
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char chunk[1 << 16];
    // Each read adds at most 65536 bytes, so the text ends up no more than that above the limit.
    // An oversized file still returns true; parseDocument refuses it by its size.
    while (ok && text.size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        // A read interrupted by a signal matches neither branch, so the loop tries again.
        if (n < 0 && errno != EINTR)
            ok = false;
        else if (n > 0)
            text.append(chunk, static_cast<size_t>(n));
    }
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Where the brackets of `text` first nest deeper than kMaxJsonNesting; npos when they do not.
size_t tooDeepAt(const std::string& text) {
    // Works on the raw text, so that a deep file is refused before a tree is built from it. The
    // 100th open bracket passes and the 101st gives the result. Unbalanced brackets are not judged
    // here; the parser reports them.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string. Brackets inside strings do not count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting)
                return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

// Where the `index`-th key (0-based, in text order) of `text` starts; npos when there is none.
size_t keyAt(const std::string& text, size_t index) {
    // A string followed by a colon is a key. In {"a":1,"b":"a"} index 1 gives position 7, where
    // "b" starts; the value "a" is not counted. The count matches the builder's because the parser
    // has accepted the text up to the duplicate.
    size_t keys = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        const size_t start = i;
        for (++i; i < text.size() && text[i] != '"'; ++i)
            i += text[i] == '\\';
        const size_t colon = text.find_first_not_of(" \t\r\n", i + 1);
        if (colon != std::string::npos && text[colon] == ':' && keys++ == index)
            return start;
    }
    return std::string::npos;
}

// A key given twice in one object: the JSON library would keep the last one without a word.
struct DuplicateKey {
    size_t index; // of the key among all keys of the file
    std::string key;
};

// The library's own tree builder with the keys of each open object kept. A parse callback would
// do the same, but the library then scans the parent list for dropped values after every object,
// which makes a scene of many objects load in quadratic time.
class DuplicateRefusingBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
  public:
    explicit DuplicateRefusingBuilder(json& root) : json_sax_dom_parser(root) {}

    // These methods hide those of the base class, which are not virtual. It works because
    // sax_parse is a template and calls them on the type it is given, so the builder must be
    // passed as its own type.
    bool start_object(std::size_t size) {
        open_.emplace_back();
        return json_sax_dom_parser::start_object(size);
    }
    bool key(std::string& key) {
        // The set belongs to the innermost open object, so the same key may occur in different
        // objects. The throw comes before keys_ is raised, which leaves it as the 0-based index of
        // the repeated key.
        if (!open_.back().insert(key).second)
            throw DuplicateKey{keys_, key};
        ++keys_;
        return json_sax_dom_parser::key(key);
    }
    bool end_object() {
        open_.pop_back();
        return json_sax_dom_parser::end_object();
    }

  private:
    std::vector<std::set<std::string>> open_; // the keys of each object being read
    size_t keys_ = 0;
};

// The result of sax_parse is not needed, because the builder's base class throws on malformed text
// and key throws on a duplicate.
json parseRefusingDuplicates(const std::string& text) {
    json root;
    DuplicateRefusingBuilder builder(root);
    json::sax_parse(text, &builder);
    return root;
}

// "number overflow parsing '1e400'": the number, to find its line.
std::string overflowingNumber(const std::string& what) {
    // Without quotes both positions are npos, and with a single quote they are equal; in either
    // case the result is empty and the caller falls back to the library's message.
    const size_t open = what.find('\''), close = what.rfind('\'');
    return open < close ? what.substr(open + 1, close - open - 1) : std::string();
}

// Parses one file of a scene; whatever the JSON library raises becomes an error naming `file`
// and, where it can be found, the line.
std::optional<json> parseDocument(const std::string& text, const std::string& file,
                                  std::vector<LoadError>& errors) {
    auto error = [&](size_t at, const std::string& what) {
        errors.push_back({file, at == std::string::npos ? 0 : lineOf(text, at), {}, {}, {}, what});
        return std::nullopt;
    };
    // The size comes first because readText stops early on a large file, and the cut text would
    // otherwise be reported as a syntax error.
    if (text.size() > kMaxFileBytes)
        return error(std::string::npos, "the file is larger than 16 MB");
    if (const size_t at = tooDeepAt(text); at != std::string::npos)
        return error(at, "the file nests deeper than " + std::to_string(kMaxJsonNesting) +
                             " levels of lists and objects");
    // JSON text holds no NUL byte (a string writes it as \u0000); the parser would stop at one.
    if (const size_t at = text.find('\0'); at != std::string::npos)
        return error(at, "the file holds a NUL byte, which JSON text never does");
    try {
        return parseRefusingDuplicates(text);
    } catch (const DuplicateKey& d) {
        return error(keyAt(text, d.index),
                     "the key \"" + d.key + "\" is given twice in one object");
    } catch (const json::parse_error& e) {
        return error(e.byte, e.what());
    } catch (const json::out_of_range& e) {
        // This exception carries no byte position, so the line is that of the first place where
        // the same digits occur in the text.
        const std::string number = overflowingNumber(e.what());
        if (e.id == 406 && !number.empty())
            return error(text.find(number), "the number " + number + " is too large for any field");
        return error(std::string::npos, e.what());
    } catch (const json::exception& e) {
        return error(std::string::npos, e.what());
    }
}

} // namespace

std::unique_ptr<Scene> SceneLoader::load(const std::string& path) {
    std::string text;
    if (!readText(path, text)) {
        // loadText clears the errors of an earlier load itself, but it is not reached on this
        // path.
        errors_.clear();
        errors_.push_back({path, 0, {}, {}, {}, "cannot read the scene file"});
        return nullptr;
    }
    return loadText(text, path);
}

std::unique_ptr<Scene> SceneLoader::loadText(const std::string& text, const std::string& fileName) {
    errors_.clear();
    const std::optional<json> doc = parseDocument(text, fileName, errors_);
    if (!doc)
        return nullptr;
    // "scenes/town.day.json" becomes "town": what follows the last slash, up to the first dot.
    // Without a slash find_last_of gives npos, and adding 1 makes it 0, so the whole name is used.
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    auto scene = engine_.createScene(name);
    // Held for the whole build, so that no component goes live before its references are bound and
    // the file has proved free of errors.
    scene->holdActivation();
    Builder(engine_, *scene, fileName, errors_).build(*doc);
    // The partly built scene is destroyed on return with its activation still held. errors_ keeps
    // the reasons for the caller.
    if (!errors_.empty())
        return nullptr;
    // The systems are told first, while nothing is live, then the roots are activated, and only
    // then do systems build what needs the whole active scene.
    scene->finishBuilding();
    scene->releaseActivation();
    scene->finishLoading();
    return scene;
}

namespace {

// Gathers the objects that the set references in this tree point at, wherever they are; the caller
// picks the templates out of them.
void collectTargets(const SceneObject& o, std::unordered_set<const SceneObject*>& out) {
    for (auto& c : o.components()) {
        FieldTable table(*c);
        for (auto& entry : table.fields())
            forEachRef(entry.second, [&](const RefBase& r, const std::string&) {
                if (r.isSet())
                    out.insert(r.object());
            });
    }
    for (const SceneObject* child : o.children())
        collectTargets(*child, out);
}

// The templates some reference points at, so behaviours can spawn copies of them at play time.
// The others are only placed by the scene file, and each placement is checked on its own.
std::vector<const SceneObject*> spawnedTemplates(const Scene& scene) {
    std::unordered_set<const SceneObject*> targets;
    for (const SceneObject* t : scene.templates()) {
        // Each template gets its own set so that its references to its own root can be dropped
        // without losing another template's reference to it. Such a self-reference does not show
        // that anything spawns it.
        std::unordered_set<const SceneObject*> own;
        collectTargets(*t, own);
        own.erase(t); // a template's references to its own root
        targets.insert(own.begin(), own.end());
    }
    for (const SceneObject* r : scene.roots())
        collectTargets(*r, targets);
    // The result follows the scene's template order and not that of the unordered set, so reports
    // come out in the same order each time.
    std::vector<const SceneObject*> out;
    for (const SceneObject* t : scene.templates())
        if (targets.contains(t))
            out.push_back(t);
    return out;
}

} // namespace

// Lists unset references in lines such as "House/Door: Door.targets[1]", first for the templates
// that some reference points at, then for the placed objects.
std::vector<std::string> unsetReferences(const Scene& scene) {
    std::vector<std::string> out;
    // A lambda cannot name itself, so it gets itself as an argument in order to visit the
    // children.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        for (auto& c : o.components()) {
            FieldTable table(*c);
            for (auto& entry : table.fields()) // no structured binding: clang 14 cannot capture one
                forEachRef(entry.second, [&](const RefBase& r, const std::string& suffix) {
                    // A reference that still carries a scene path is not reported: in a template
                    // it is meant to be bound in each copy.
                    if (!r.isSet() && r.scenePath().empty())
                        out.push_back(o.path() + ": " + c->className() + "." + entry.first + suffix);
                });
        }
        for (const SceneObject* child : o.children())
            self(self, *child);
    };
    for (const SceneObject* t : spawnedTemplates(scene))
        visit(visit, *t);
    for (const SceneObject* r : scene.roots())
        visit(visit, *r);
    return out;
}

} // namespace nl
