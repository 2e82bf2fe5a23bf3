/*
 * Turns the frame's pointer changes into calls on pointer handlers. A press is offered to an open
 * drop-down list, then to the canvases from the top down, then to the world picker, and the object
 * it settles on is kept in presses_ under the pointer's id. Moves and releases follow that record;
 * a release searches again only to decide on a click. Separately, onSceneLoaded walks the object
 * tree and logs unknown roles and bindings that cannot run.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"

#include <algorithm>

namespace nl {

void UiSystem::addCanvas(Canvas& canvas) {
    // The counter only grows, so a canvas removed and added again lands on top of others with its
    // sorting order.
    canvases_.push_back({&canvas, nextCanvasOrder_++});
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
}

std::vector<Canvas*> UiSystem::canvasesTopFirst() const {
    std::vector<CanvasEntry> sorted = canvases_;
    // Registration numbers are unique, so no two entries compare equal and the unstable std::sort
    // is enough. Sorting orders 0, 5, 5 registered as 0, 1, 2 come out as 2, 1, 0.
    std::sort(sorted.begin(), sorted.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder > b.canvas->sortingOrder;
        return a.order > b.order;
    });
    std::vector<Canvas*> out;
    for (const CanvasEntry& e : sorted)
        out.push_back(e.canvas);
    return out;
}

// Later siblings draw over earlier ones and children over their parent, so search in reverse
// drawing order. Boxes are worked out on the way down, once per object. A nested canvas is a
// screen of its own and is searched on its own.
SceneObject* UiSystem::topmostIn(SceneObject& object, Vec2 canvasPoint, const UiBox& parentBox,
                                 bool isRoot) {
    // An inactive object hides its whole subtree. Without the isRoot exemption the search would
    // stop at the very canvas it starts from.
    if (!object.activeInHierarchy() || (!isRoot && object.get<Canvas>()))
        return nullptr;
    const UiRect* rect = object.get<UiRect>();
    const UiBox box = isRoot || !rect ? parentBox : rect->boxIn(parentBox);
    const auto& children = object.children();
    // Children are tried before this object's own box is tested, so a child reaching outside its
    // parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = topmostIn(**it, canvasPoint, box, false))
            return hit;
    if (!rect || !box.contains(canvasPoint))
        return nullptr;
    for (const UiGraphic* g : object.getAll<UiGraphic>())
        if (g->raycastTarget && g->isActiveAndEnabled())
            return &object;
    return nullptr;
}

SceneObject* UiSystem::raycast(Vec2 screenPoint) const {
    for (Canvas* canvas : canvasesTopFirst()) {
        // Each canvas has its own scale: at factor 2, pixel (200, 100) becomes canvas point (100,
        // 50).
        const Vec2 canvasPoint = screenPoint / canvas->scaleFactor();
        if (SceneObject* hit = topmostIn(canvas->object(), canvasPoint, canvas->canvasBox(), true))
            return hit;
    }
    return nullptr;
}

// Interface objects look no further up than their canvas; scene objects have none to stop at.
SceneObject* UiSystem::handlerFor(SceneObject* hit, bool stopAtCanvas) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get()))
                return o;
        // Tested after the components, so a handler on the canvas object itself is still found.
        if (stopAtCanvas && o->get<Canvas>())
            break;
    }
    return nullptr;
}

template <class F>
void UiSystem::deliver(Scene& scene, SceneObject* target, const char* what, F fn) {
    if (!target || !target->activeInHierarchy())
        return;
    // By index: a handler may add components to its own object.
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component& c = *target->components()[i];
        // Tested as each component's turn comes, so one that an earlier handler disabled misses
        // this event.
        if (auto* h = dynamic_cast<PointerHandler*>(&c); h && c.isActiveAndEnabled())
            scene.guarded(c, what, [&] { fn(*h); });
    }
}

namespace {
void checkRole(const UiRect& rect) {
    const auto& roles = UiRect::roles();
    if (rect.role.empty() || std::find(roles.begin(), roles.end(), rect.role) != roles.end())
        return;
    std::string known;
    for (const std::string& r : roles)
        known += (known.empty() ? "\"" : ", \"") + r + "\"";
    rect.engine().log().error("UiRect on '" + rect.object().path() + "': role \"" + rect.role +
                              "\" is not one of " + known);
}

void checkTree(const SceneObject& object) {
    if (const UiRect* rect = object.get<UiRect>())
        checkRole(*rect);
    for (const auto& c : object.components())
        if (auto* control = dynamic_cast<const UiSelectable*>(c.get()))
            control->checkBindings();
    for (const SceneObject* child : object.children())
        checkTree(*child);
}
} // namespace

void UiSystem::onSceneLoaded(Scene& scene) {
    for (const SceneObject* root : scene.roots())
        checkTree(*root);
}

void UiSystem::beginFrame(Scene& scene) {
    for (const PointerInput& in : input_.frameEvents()) {
        switch (in.action) {
        case PointerAction::Down:
            pointerDown(scene, in);
            break;
        case PointerAction::Move:
            pointerMove(scene, in);
            break;
        case PointerAction::Up:
            pointerUp(scene, in);
            break;
        }
    }
}

// An open list takes the next press wherever it lands: on a row it picks that entry, elsewhere
// it only closes the list.
bool UiSystem::pickFromOpenList(Vec2 screenPoint) {
    UiDropdown* dropdown = openDropdown();
    if (!dropdown)
        return false;
    // Closed before the pick, so a list opened during userSelect stays open.
    setOpenDropdown(nullptr);
    const int row = dropdown->optionAt(screenPoint);
    if (row >= 0)
        dropdown->userSelect(row);
    return true;
}

void UiSystem::pointerDown(Scene& scene, const PointerInput& in) {
    if (pickFromOpenList(in.position)) {
        // With an empty handler id the pointer's drags and release reach nobody, while the record
        // keeps isPointerTaken true until the release.
        presses_[in.pointerId] = Press{ObjectId{}, in.position, in.position};
        return;
    }
    SceneObject* hit = raycast(in.position);
    if (!hit) {
        pointerDownOnWorld(scene, in);
        return;
    }
    SceneObject* handler = handlerFor(hit);
    // Stored even without a handler, so a plain panel still takes the pointer, and before
    // delivery, so onPointerDown already sees it as taken.
    presses_[in.pointerId] = Press{handler ? handler->id() : ObjectId{}, in.position, in.position};
    const PointerEvent e{in.pointerId, in.position, Vec2(0), in.position};
    deliver(scene, handler, "onPointerDown", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void UiSystem::pointerDownOnWorld(Scene& scene, const PointerInput& in) {
    SceneObject* handler = worldPicker_ ? handlerFor(worldPicker_(in.position), false) : nullptr;
    // No record is made here, so the pointer's later moves and release are ignored.
    if (!handler)
        return;
    presses_[in.pointerId] = Press{handler->id(), in.position, in.position, true};
    const PointerEvent e{in.pointerId, in.position, Vec2(0), in.position};
    deliver(scene, handler, "onPointerDown", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void UiSystem::pointerMove(Scene& scene, const PointerInput& in) {
    auto it = presses_.find(in.pointerId);
    if (it == presses_.end())
        return;
    // Built before `last` moves on, as the delta is measured from it. A press at (10, 10) moved to
    // (14, 10) and then (20, 10) gives deltas (4, 0) and (6, 0); pressPosition stays (10, 10).
    const PointerEvent e{in.pointerId, in.position, in.position - it->second.last,
                         it->second.pressPosition};
    it->second.last = in.position;
    SceneObject* handler = scene.objectTable().get(it->second.handler);
    deliver(scene, handler, "onDrag", [&](PointerHandler& h) { h.onDrag(e); });
}

void UiSystem::pointerUp(Scene& scene, const PointerInput& in) {
    auto it = presses_.find(in.pointerId);
    if (it == presses_.end())
        return;
    // Copied because erasing ends the record's life; erasing first means the handlers below
    // already see the pointer as free.
    const Press press = it->second;
    presses_.erase(it);
    const PointerEvent e{in.pointerId, in.position, in.position - press.last, press.pressPosition};
    SceneObject* handler = scene.objectTable().get(press.handler);
    deliver(scene, handler, "onPointerUp", [&](PointerHandler& h) { h.onPointerUp(e); });
    // A click needs the release to resolve to the same handler object, not the same child: press a
    // button's icon, release on its background, and it still clicks. The null test matters, since
    // a release over nothing would otherwise equal a missing handler.
    if (handler && releasedOver(in.position) == handler)
        deliver(scene, handler, "onPointerClick", [&](PointerHandler& h) { h.onPointerClick(e); });
}

bool UiSystem::isPointerTaken(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it != presses_.end() && !it->second.onWorld;
}

// What a release lands on, found the way a press would be.
SceneObject* UiSystem::releasedOver(Vec2 screenPoint) const {
    // An interface hit ends the search even without a handler, so the object behind a panel gets
    // no click.
    if (SceneObject* hit = raycast(screenPoint))
        return handlerFor(hit);
    return worldPicker_ ? handlerFor(worldPicker_(screenPoint), false) : nullptr;
}

bool UiSystem::isPointerOverUi(int pointerId) const {
    if (openDropdown())
        return true;
    Vec2 position = input_.mousePosition();
    // A negative id means the mouse; any other must be a touch that still exists.
    if (pointerId >= 0) {
        const Touch* t = input_.findTouch(pointerId);
        if (!t)
            return false;
        position = t->position;
    }
    return raycast(position) != nullptr;
}

UiDropdown* UiSystem::openDropdown() const {
    UiDropdown* d = openDropdown_.get();
    return d && d->isActiveAndEnabled() ? d : nullptr;
}

void UiSystem::setOpenDropdown(UiDropdown* dropdown) {
    openDropdown_.set(dropdown);
}

} // namespace nl
