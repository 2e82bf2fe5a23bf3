/*
 * Turns the text of a watch into a path with an optional class and field, and reads what it names
 * from a scene. parse() looks at the syntax alone, check() tests the names against a loaded scene,
 * and value() reads them anew for each trace line. A watch holds names and no pointers, so it
 * outlives the objects it names and can be used on another scene.
 */
#include "platform/replay/Watch.h"

#include "platform/core/FieldTable.h"
#include "platform/core/Scene.h"
#include "platform/replay/FieldValue.h"

namespace nl {
namespace {

using json = nlohmann::json;

std::string listed(const std::vector<std::string>& names) {
    if (names.empty())
        return "none";
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Takes the first component with exactly this class name; check() and value() share it and so
// agree on which one is meant.
Component* findComponent(const SceneObject& o, const std::string& className) {
    for (const auto& c : o.components())
        if (c->className() == className)
            return c.get();
    return nullptr;
}

// What exists where `path` stops matching: the roots, or the children of its deepest match.
std::string missingObject(const Scene& scene, const std::string& path) {
    std::vector<std::string> names;
    const SceneObject* parent = nullptr;
    // For the path A/B/C this tries A/B, then A, and stops at the first that exists. A slash at
    // position 0 ends the search, since slash - 1 would wrap around.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && !parent;
         slash = slash ? path.rfind('/', slash - 1) : std::string::npos)
        parent = scene.findPath(path.substr(0, slash));
    for (const SceneObject* o : parent ? parent->children() : scene.roots())
        names.push_back(o->name());
    return "no object '" + path + "' in the scene " + scene.name() + "; " +
           (parent ? "'" + parent->path() + "' has the children " : "its roots are ") +
           listed(names);
}

} // namespace

// Town/Door:Lock.open splits into Town/Door, Lock and open. The last colon and the first dot after
// it divide the text, so A:B.c.d has the field c.d, while A:B is refused for lack of a field.
// error must be empty on entry, as the result depends on it.
std::optional<Watch> Watch::parse(const std::string& text, std::string& error) {
    Watch w;
    w.text_ = text;
    const size_t colon = text.rfind(':');
    w.path_ = text.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string member = text.substr(colon + 1);
        const size_t dot = member.find('.');
        w.className_ = member.substr(0, dot);
        w.field_ = dot == std::string::npos ? "" : member.substr(dot + 1);
    }
    if (w.path_.empty() || (colon != std::string::npos && (w.className_.empty() || w.field_.empty())))
        error = "--watch \"" + text + "\" must be PATH or PATH:Class.field";
    return error.empty() ? std::optional<Watch>(w) : std::nullopt;
}

// Tests object, component and field in turn and names the first that is missing, along with what
// exists there. Nothing returned means that the watch fits.
std::optional<std::string> Watch::check(const Scene& scene) const {
    const SceneObject* o = scene.findPath(path_);
    if (!o)
        return "--watch " + text_ + ": " + missingObject(scene, path_);
    if (className_.empty())
        return std::nullopt;
    Component* c = findComponent(*o, className_);
    if (!c) {
        std::vector<std::string> classes;
        for (const auto& each : o->components())
            classes.push_back(each->className());
        return "--watch " + text_ + ": '" + path_ + "' has no component " + className_ +
               "; its components are " + listed(classes);
    }
    const FieldTable table(*c);
    if (table.find(field_))
        return std::nullopt;
    std::vector<std::string> fields;
    for (auto& [name, f] : table.fields())
        fields.push_back(name);
    return "--watch " + text_ + ": " + className_ + " on '" + path_ + "' has no field " + field_ +
           "; its fields are " + listed(fields);
}

// Returns JSON text. An object, component or field that is gone gives null instead of an error,
// since a watch that fitted the start scene need not fit a later one.
std::string Watch::value(const Scene& scene) const {
    const SceneObject* o = scene.findPath(path_);
    if (!o)
        return "null";
    if (className_.empty()) {
        const Vec3 p = o->position();
        const Vec3 f = o->forward();
        return json{{"active", o->activeInHierarchy()},
                    {"position", json::array({p.x, p.y, p.z})},
                    {"forward", json::array({f.x, f.y, f.z})}}
            .dump();
    }
    Component* c = findComponent(*o, className_);
    if (!c)
        return "null";
    const FieldTable table(*c);
    // f is used while table is still alive, as the field is looked up in it.
    const FieldRef* f = table.find(field_);
    return f ? fieldJson(*f).dump() : "null";
}

} // namespace nl
