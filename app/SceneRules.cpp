/*
 * Walks a loaded scene's object trees and turns each wiring fault it finds into one line of text,
 * so an empty result means the rule found nothing. The rules are independent passes that only read
 * the scene and keep their working sets in locals, so they can run in any order. The helpers above
 * them supply the tree walk, the lookup of a control's bindings and the grouping of rays by body.
 * Rules about controls and references look at placed objects alone, while the other two also walk
 * the templates.
 */
#include "app/SceneRules.h"

#include "game/ControlSubscriber.h"
#include "game/RayUser.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Scene.h"
#include "platform/physics/Colliders.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"

#include <map>
#include <set>

namespace nl {

namespace {

// Parents come before their children. `fn` is passed by reference so that one callable serves the
// whole walk, and a `return` inside it ends the work on that object only: its children are still
// visited.
template <class F> void visitTree(const SceneObject& o, F& fn) {
    fn(o);
    for (const SceneObject* child : o.children())
        visitTree(*child, fn);
}

// Every object the scene file placed, active or not; with `templates`, the templates' too.
template <class F> void forEachObject(const Scene& scene, bool templates, F fn) {
    for (const SceneObject* root : scene.roots())
        visitTree(*root, fn);
    if (templates)
        for (const SceneObject* root : scene.templates())
            visitTree(*root, fn);
}

// The bindings of a control's event, or null for a component that is no control.
const std::vector<UiCall>* bindingsOf(const Component& c) {
    if (auto* button = dynamic_cast<const UiButton*>(&c))
        return &button->onClick;
    if (auto* toggle = dynamic_cast<const UiToggle*>(&c))
        return &toggle->onValueChanged;
    if (auto* slider = dynamic_cast<const UiSlider*>(&c))
        return &slider->onValueChanged;
    if (auto* dropdown = dynamic_cast<const UiDropdown*>(&c))
        return &dropdown->onValueChanged;
    // Null and an empty list mean different things to silentControls: null is skipped, empty is a
    // control with nothing bound.
    return nullptr;
}

bool insideStandIn(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->isStandIn())
            return true;
    return false;
}

// The rays cast from one body: what they hit and what they look for, together.
struct BodyRays {
    // Starts with no layer and grows to the union of the users' masks in raysByBody.
    LayerMask layers{0};
    std::vector<const RayUser*> users;
    std::vector<std::string> names; // "Muldra on 'Enemies/Muldra'"
    bool looksFor(std::string_view tag) const {
        for (const RayUser* user : users)
            if (user->looksFor(tag))
                return true;
        return false;
    }
};

const SceneObject& rootOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent())
        root = root->parent();
    return *root;
}

// Rays from one body (the root above their eye) look for each other's tags: what the player
// looks at stops every look ray, whichever probe answers to it.
std::map<const SceneObject*, BodyRays> raysByBody(const Scene& scene) {
    // Keyed by the root's address, so triggersInTheWayOfRays must get its body from rootOf too for
    // the comparison to work.
    std::map<const SceneObject*, BodyRays> bodies;
    forEachObject(scene, false, [&](const SceneObject& o) {
        for (auto& c : o.components())
            if (auto* user = dynamic_cast<const RayUser*>(c.get()); user && user->rayEye()) {
                // The key comes from the eye, not from the object that carries the component, as
                // the two may sit under different roots. Users without an eye were skipped above.
                BodyRays& rays = bodies[&rootOf(*user->rayEye())];
                rays.layers.bits |= user->rayLayers().bits;
                rays.users.push_back(user);
                rays.names.push_back(c->className() + " on '" + o.path() + "'");
            }
    });
    return bodies;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

std::vector<std::string> silentControls(const Scene& scene) {
    // Filled in a full pass of its own, because a subscriber may come later in the walk than the
    // control it listens to.
    std::set<const Component*> subscribed;
    forEachObject(scene, false, [&](const SceneObject& o) {
        for (auto& c : o.components())
            if (auto* listener = dynamic_cast<const ControlSubscriber*>(c.get()))
                subscribed.insert(listener->subscribedControl());
    });
    std::vector<std::string> errors;
    forEachObject(scene, false, [&](const SceneObject& o) {
        for (auto& c : o.components()) {
            const auto* calls = bindingsOf(*c);
            // The order of the tests matters: a non-null `calls` proves the component is one of
            // the four control types, which the unchecked cast to UiSelectable relies on. Controls
            // that are not interactable are left out.
            if (calls && calls->empty() && static_cast<const UiSelectable&>(*c).interactable &&
                !subscribed.contains(c.get()))
                errors.push_back("control '" + o.path() + "' (" + c->className() +
                                 ") calls nothing: bind its event to an operation");
        }
    });
    return errors;
}

std::vector<std::string> standInReferences(const Scene& scene) {
    std::vector<std::string> errors;
    forEachObject(scene, false, [&](const SceneObject& o) {
        if (insideStandIn(o))
            return;
        for (auto& c : o.components()) {
            const FieldTable table(*c);
            for (auto& entry : table.fields())
                forEachRef(entry.second, [&](RefBase& r, const std::string& suffix) {
                    // An unset reference yields no object and is passed over.
                    if (const SceneObject* target = r.object(); target && insideStandIn(*target))
                        errors.push_back("'" + o.path() + "': " + c->className() + "." +
                                         entry.first + suffix + " leads to '" + target->path() +
                                         "', a stand-in of its template: point it at the scene's own object");
                });
        }
    });
    return errors;
}

std::vector<std::string> missingRequiredClasses(const Scene& scene) {
    // Holds class names, so a requirement is met only by an exact match of className().
    std::set<std::string> placed;
    forEachObject(scene, true, [&](const SceneObject& o) {
        for (auto& c : o.components())
            placed.insert(c->className());
    });
    std::vector<std::string> errors;
    for (const std::string& name : scene.required())
        if (!placed.contains(name))
            errors.push_back("the scene requires a " + name + " but no object or template carries one");
    return errors;
}

std::vector<std::string> triggersInTheWayOfRays(const Scene& scene) {
    const auto bodies = raysByBody(scene);
    std::vector<std::string> errors;
    forEachObject(scene, true, [&](const SceneObject& o) {
        // Layer and tag belong to the object, so one trigger collider is enough and several still
        // give one error.
        bool trigger = false;
        for (const Collider* c : o.getAll<Collider>())
            trigger = trigger || c->isTrigger;
        if (!trigger)
            return;
        std::vector<std::string> stopped;
        // A body is stopped only if its rays hit this layer, none of its users looks for the tag,
        // and the trigger is not part of that same body. With two such bodies the object still
        // gets one line, naming the users of both.
        for (auto& [body, rays] : bodies)
            if (rays.layers.contains(o.layer()) && !rays.looksFor(o.tag()) && &rootOf(o) != body)
                stopped.push_back(joined(rays.names));
        if (!stopped.empty())
            errors.push_back("trigger volume '" + o.path() + "' (layer " + std::to_string(o.layer()) +
                             ", tag \"" + o.tag() + "\") stops the rays of " + joined(stopped) +
                             ", which look for no such tag: put it on a layer they skip");
    });
    return errors;
}

} // namespace nl
