/*
 * Turns the scene paths that component references carry into pointers to objects or components.
 * One entry point binds a single reference to an object already in hand, while the other two walk
 * component trees and share the same lookup. Of those, the one for a placed copy changes its
 * references and the one for templates only reports. Throughout, an empty optional means success
 * and a string says what went wrong.
 */
#include "platform/core/ScenePaths.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Scene.h"

namespace nl {

namespace {

// The component of `object` that `ref` would point at, or why there is none.
std::optional<std::string> findComponent(const RefBase& ref, SceneObject& object, const std::string& type,
                                         Component*& found) {
    const ComponentRegistry& registry = object.scene().engine().registry();
    for (auto& c : object.components()) {
        const std::string* name = registry.nameOf(*c);
        // The first match in component order wins. A component the registry has no name for is
        // compared by className() instead, and an empty type leaves the choice to accepts() alone.
        if (ref.accepts(*c) && (type.empty() || (name ? *name : c->className()) == type)) {
            found = c.get();
            return std::nullopt;
        }
    }
    return "\"" + object.path() + "\" has no component of the type this field holds" +
           (type.empty() ? "" : " (" + type + ")");
}

// Why the scene path `target` ("A/B" or "A/B:Class") names nothing in `scene`; on success the
// object and, for a component reference, the component it names.
std::optional<std::string> lookUp(const Scene& scene, const RefBase& ref, const std::string& target,
                                  SceneObject*& object, Component*& component) {
    // "A/B:Door" splits into path "A/B" and type "Door". Without a colon, substr takes the whole
    // target as the path; "A/B:" gives an empty type and so behaves like "A/B".
    const size_t colon = target.find(':');
    const std::string path = target.substr(0, colon);
    const std::string type = colon == std::string::npos ? "" : target.substr(colon + 1);
    object = scene.findPath(path);
    if (!object)
        return "no object at \"" + path + "\"";
    // Success here leaves component as the caller set it, so callers start it at null to tell an
    // object result from a component one.
    if (ref.isObjectRef())
        return type.empty() ? std::nullopt
                            : std::optional<std::string>("this field holds an object, not a component");
    return findComponent(ref, *object, type, component);
}

// Calls fn(ref, "A/B: Class.field") for every reference of the components at and below `o`
// that names a scene path.
template <class F> void forEachScenePath(const SceneObject& o, F&& fn) {
    for (auto& c : o.components()) {
        FieldTable table(*c);
        for (auto& entry : table.fields()) // no structured binding: clang 14 cannot capture one
            forEachRef(entry.second, [&](RefBase& r, const std::string& suffix) {
                if (!r.scenePath().empty())
                    fn(r, o.path() + ": " + c->className() + "." + entry.first + suffix);
            });
    }
    // Parents are visited before their children, which fixes the order of the reported errors.
    for (const SceneObject* child : o.children())
        forEachScenePath(*child, fn);
}

} // namespace

std::optional<std::string> bindReference(RefBase& ref, SceneObject& object, const std::string& type) {
    if (ref.isObjectRef()) {
        if (!type.empty())
            return "this field holds an object, not a component";
        ref.setObject(&object);
        return std::nullopt;
    }
    Component* component = nullptr;
    // On failure the reference keeps its previous target, unlike in bindScenePaths, which clears
    // it.
    if (auto error = findComponent(ref, object, type, component))
        return error;
    ref.setComponent(component);
    return std::nullopt;
}

std::vector<std::string> bindScenePaths(SceneObject& root) {
    std::vector<std::string> errors;
    const Scene& scene = root.scene();
    forEachScenePath(root, [&](RefBase& ref, const std::string& where) {
        SceneObject* object = nullptr;
        Component* component = nullptr;
        if (auto error = lookUp(scene, ref, ref.scenePath(), object, component)) {
            errors.push_back(where + ": " + *error);
            // The walk continues after a failure, so one call reports every unresolved path.
            ref.clear();
        } else if (component) {
            ref.setComponent(component);
        } else {
            ref.setObject(object);
        }
    });
    return errors;
}

std::vector<std::string> unboundTemplatePaths(const Scene& scene) {
    std::vector<std::string> errors;
    for (const SceneObject* t : scene.templates())
        forEachScenePath(*t, [&](RefBase& ref, const std::string& where) {
            // Both results are discarded: the lookup serves only for its error, and the template's
            // reference stays unbound.
            SceneObject* object = nullptr;
            Component* component = nullptr;
            if (auto error = lookUp(scene, ref, ref.scenePath(), object, component))
                errors.push_back("@" + where + ": " + *error);
        });
    return errors;
}

} // namespace nl
