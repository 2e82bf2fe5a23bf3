/*
 * Works out a rectangle from its anchors, pivot, offset and size, walking up the parents until a
 * canvas or the screen gives a fixed box. Layout is done in canvas units, and the canvas's scale
 * factor converts to and from screen pixels. No result is stored, so a changed field or parent
 * shows in the next query.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace nl {

void UiRect::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("anchorMin", anchorMin);
    r.field("anchorMax", anchorMax);
    r.field("pivot", pivot);
    r.field("anchoredPosition", anchoredPosition);
    r.field("sizeDelta", sizeDelta);
    r.field("role", role);
}

const std::vector<std::string>& UiRect::roles() {
    static const std::vector<std::string> names{"stick", "look",   "use",   "drop",
                                                "hide",  "leave",  "crouch", "stand",
                                                "shoot", "pause",  "resume"};
    return names;
}

Canvas* UiRect::canvas() const {
    for (SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->get<Canvas>())
            return c;
    return nullptr;
}

UiBox UiRect::parentBox() const {
    // Parents with neither a UiRect nor a Canvas are passed over, so plain grouping objects do not
    // affect the layout.
    for (SceneObject* p = object().parent(); p; p = p->parent()) {
        if (UiRect* r = p->get<UiRect>())
            return r->canvasBox();
        if (Canvas* c = p->get<Canvas>())
            return c->canvasBox();
    }
    const UiSystem* ui = scene().system<UiSystem>();
    return {Vec2(0), ui ? ui->screenSize() : Vec2(1280, 720)};
}

UiBox UiRect::canvasBox() const {
    if (const Canvas* c = object().get<Canvas>())
        return c->canvasBox();
    return boxIn(parentBox());
}

// On one axis, with a parent from 0 to 1000, anchors 0.2 and 0.6, pivot 0.5, offset 10 and
// sizeDelta -50: the anchors' box is 200 to 600, the size 350, the pivot at 410, and the result
// runs from 235 to 585.
UiBox UiRect::boxIn(const UiBox& parent) const {
    const Vec2 lo = parent.min + parent.size * Vec2(anchorMin);
    const Vec2 hi = parent.min + parent.size * Vec2(anchorMax);
    const Vec2 size = (hi - lo) + Vec2(sizeDelta);
    const Vec2 pivotAt = lo + (hi - lo) * Vec2(pivot) + Vec2(anchoredPosition);
    return {pivotAt - size * Vec2(pivot), size};
}

UiBox UiRect::screenBox() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.f;
    const UiBox box = canvasBox();
    return {box.min * scale, box.size * scale};
}

bool UiRect::screenToLocal(Vec2 screenPoint, Vec2& local) const {
    const Canvas* c = canvas();
    if (!c) {
        local = Vec2(0);
        return false;
    }
    const UiBox box = canvasBox();
    // At scale 2, screen x 300 is 150 units; a box from 100, 80 wide with pivot 0.5, has its pivot
    // at 140, giving 10.
    local = screenPoint / c->scaleFactor() - (box.min + box.size * Vec2(pivot));
    return true;
}

bool UiRect::contains(Vec2 screenPoint) const {
    // The canvas test is needed because screenBox still returns a box, at scale 1, when there is
    // no canvas.
    return canvas() != nullptr && screenBox().contains(screenPoint);
}

} // namespace nl
