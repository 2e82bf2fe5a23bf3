/*
 * Turns wanted movement, look motion and actions into pointer down, move and up events on the
 * controls found in the scene. setMove() and look() only store what is wanted; update() plays it
 * out, first on the stick and then on the look area, while press(), mouseDown() and mouseUp() send
 * their events at once. Controls are looked up by the role in their UiRect, afresh from the scene
 * roots, so no scene object is kept between calls. Mouse look, gamepad look and a plain click
 * share the pointer Input::kMouseLeft, and lookHeld_, mouseLook_ and mouseHeld_ tell which of them
 * has it.
 */
#include "platform/frontend/DesktopControls.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace nl {
namespace {

// Device finger ids of the synthetic fingers; real devices use non-negative ids.
constexpr int64_t kStickFinger = -1000;
constexpr int64_t kTapFinger = -1001;

bool hasRole(const std::vector<std::string>& roles, const std::string& role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// The first usable button at or under `object` whose nearest declared role is one of `roles`.
UiButton* usableButtonIn(SceneObject& object, const std::vector<std::string>& roles,
                         const std::string& inherited) {
    // An inactive object ends the search of its whole subtree, so its children are not visited.
    if (!object.activeInHierarchy())
        return nullptr;
    const UiRect* rect = object.get<UiRect>();
    // A child without a role of its own takes the one passed down: a button with an empty role
    // under a rectangle marked "drop" still counts as "drop", but one marked "use" there does not.
    const std::string& role = rect && !rect->role.empty() ? rect->role : inherited;
    // A button without a UiRect never matches, and press() relies on this when it reads the
    // rectangle without a null check.
    if (UiButton* b = object.get<UiButton>(); b && b->usable() && rect && hasRole(roles, role))
        return b;
    for (SceneObject* child : object.children())
        if (UiButton* b = usableButtonIn(*child, roles, role))
            return b;
    return nullptr;
}

template <class F> SceneObject* findActive(SceneObject& object, F&& match) {
    if (!object.activeInHierarchy())
        return nullptr;
    if (match(object))
        return &object;
    for (SceneObject* child : object.children())
        if (SceneObject* found = findActive(*child, match))
            return found;
    return nullptr;
}

// For a box at (100, 50) of size (200, 80) this gives (200, 90).
Vec2 centreOf(const UiRect& rect) {
    const UiBox box = rect.screenBox();
    return box.min + box.size * 0.5f;
}

} // namespace

// The lists are built once and returned by reference, so callers may keep the reference. Where a
// list holds two roles, their order has no weight: the button met first in the scene tree wins.
const std::vector<std::string>& DesktopControls::roles(Action action) {
    static const std::vector<std::string> use{"use"};
    static const std::vector<std::string> drop{"drop"};
    static const std::vector<std::string> hide{"hide", "leave"};
    static const std::vector<std::string> posture{"crouch", "stand"};
    static const std::vector<std::string> shoot{"shoot"};
    static const std::vector<std::string> pause{"pause", "resume"};
    switch (action) {
    case Action::Use:
        return use;
    case Action::Drop:
        return drop;
    case Action::Hide:
        return hide;
    case Action::Posture:
        return posture;
    case Action::Shoot:
        return shoot;
    case Action::Pause:
        break;
    }
    return pause;
}

// Compares the object's own role and does not inherit one as usableButtonIn() does, so the result
// is sure to have a UiRect, which the callers dereference directly.
SceneObject* DesktopControls::findControl(Scene& scene, const std::string& role) {
    for (SceneObject* root : scene.roots()) {
        auto match = [&](SceneObject& o) {
            const UiRect* rect = o.get<UiRect>();
            return rect && rect->role == role && rect->canvas();
        };
        if (SceneObject* found = findActive(*root, match))
            return found;
    }
    return nullptr;
}

bool DesktopControls::menuMode(Scene& scene) {
    const UiSystem* ui = scene.system<UiSystem>();
    SceneObject* stick = findControl(scene, "stick");
    if (!ui || !stick)
        return true;
    // Asks what a touch on the stick's middle would hit. A hit on the stick or something inside it
    // means play; a hit on anything else, or on nothing, means a menu.
    const SceneObject* hit = ui->raycast(centreOf(*stick->get<UiRect>()));
    return !hit || !stick->contains(*hit);
}

UiButton* DesktopControls::findButton(Scene& scene, Action action) {
    for (SceneObject* root : scene.roots())
        if (UiButton* button = usableButtonIn(*root, roles(action), ""))
            return button;
    return nullptr;
}

bool DesktopControls::press(Scene& scene, Input& input, Action action) {
    UiButton* button = findButton(scene, action);
    if (!button)
        return false;
    // The look pointer is lifted before the tap, so it is not still down when the pause button
    // reacts.
    if (action == Action::Pause)
        stopLook(input);
    const Vec2 at = centreOf(*button->object().get<UiRect>());
    // The finger slot is held just for this down and up pair, then given back so that the next tap
    // can take it again.
    const int id = slots_.acquire(kTapFinger);
    input.pointerDown(id, at);
    input.pointerUp(id, at);
    slots_.release(kTapFinger);
    return true;
}

void DesktopControls::mouseDown(Scene& scene, Input& input, Vec2 position) {
    // Both kinds of hold use the same pointer, so a second press must not send another down while
    // one is active.
    if (mouseHeld_ || lookHeld_)
        return;
    const UiSystem* ui = scene.system<UiSystem>();
    SceneObject* hit = ui ? ui->raycast(position) : nullptr;
    SceneObject* area = findControl(scene, "look");
    input.pointerDown(Input::kMouseLeft, position);
    if (hit && area && area->contains(*hit)) {
        mouseLook_ = lookHeld_ = true;
        lookPosition_ = position;
    } else {
        mouseHeld_ = true;
    }
}

void DesktopControls::mouseUp(Input& input, Vec2 position) {
    // During mouse look mouseHeld_ is false, so letting go of the button sends nothing and the
    // look goes on until stopLook().
    if (!mouseHeld_)
        return;
    input.pointerUp(Input::kMouseLeft, position);
    mouseHeld_ = false;
}

// Harmless when no look is held: no event is sent then, but motion not yet applied is still
// dropped.
void DesktopControls::stopLook(Input& input) {
    if (lookHeld_)
        input.pointerUp(Input::kMouseLeft, lookPosition_);
    lookHeld_ = mouseLook_ = false;
    lookDelta_ = Vec2(0);
}

void DesktopControls::releaseAll(Input& input) {
    stopLook(input);
    mouseUp(input, input.mousePosition());
    if (stickPointer_ >= 0) {
        input.pointerUp(stickPointer_, stickCentre_);
        slots_.release(kStickFinger);
        stickPointer_ = -1;
    }
    // Without this the next update() would press the stick again from the old direction.
    move_ = Vec2(0);
}

void DesktopControls::update(Scene& scene, Input& input) {
    updateStick(scene, input);
    updateLook(scene, input);
}

void DesktopControls::updateStick(Scene& scene, Input& input) {
    Vec2 dir = move_;
    // Only vectors longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71), so a diagonal
    // is no stronger than a straight push, while a half push of a gamepad stick stays a half.
    if (glm::length(dir) > 1.f)
        dir = glm::normalize(dir);
    if (glm::length(dir) < 0.01f) {
        if (stickPointer_ >= 0) {
            input.pointerUp(stickPointer_, stickCentre_);
            slots_.release(kStickFinger);
            stickPointer_ = -1;
        }
        return;
    }
    // The centre and size are read once, when the finger goes down, and used until it is lifted,
    // so a hold does not need the stick to be found again.
    if (stickPointer_ < 0) {
        SceneObject* stick = findControl(scene, "stick");
        if (!stick)
            return;
        const UiBox box = stick->get<UiRect>()->screenBox();
        stickCentre_ = box.min + box.size * 0.5f;
        stickPointer_ = slots_.acquire(kStickFinger);
        // The thumb lands on the stick's middle and pushes from there: pressed at its rim, a
        // push straight left fell a rounding error outside the stick, onto the look area.
        input.pointerDown(stickPointer_, stickCentre_);
        lastStickSize_ = box.size;
    }
    // With a stick of 200 x 200 pixels and a reach of 0.5, a full push right holds the finger 100
    // pixels right of the centre.
    input.pointerMove(stickPointer_, stickCentre_ + dir * lastStickSize_ * stickReach_);
}

void DesktopControls::updateLook(Scene& scene, Input& input) {
    const bool moving = lookDelta_ != Vec2(0);
    SceneObject* area = lookHeld_ || moving ? findControl(scene, "look") : nullptr;
    if (lookHeld_ && !area) {
        stopLook(input); // the look area went away (pause, a cutscene)
        return;
    }
    // Motion without a mouse press opens a look at the area's centre. mouseLook_ stays false, so
    // the mouse is not captured and the look ends with the first update that has no motion. A
    // plain click in progress blocks it, as it owns the pointer.
    if (!lookHeld_ && moving && area && !mouseHeld_) {
        lookPosition_ = centreOf(*area->get<UiRect>());
        input.pointerDown(Input::kMouseLeft, lookPosition_);
        lookHeld_ = true;
    } else if (lookHeld_ && !mouseLook_ && !moving) {
        stopLook(input); // the gamepad's look stick came back to rest
        return;
    }
    // Runs in the same update that put the pointer down, so the motion that opened the look is not
    // lost.
    if (lookHeld_ && moving) {
        lookPosition_ += lookDelta_;
        input.pointerMove(Input::kMouseLeft, lookPosition_);
    }
    // Cleared even when it was not used, for instance during a plain click, so that motion does
    // not pile up and come out later as one jump.
    lookDelta_ = Vec2(0);
}

} // namespace nl
