/*
 * Sorts SDL events by type and passes them on as engine keys, pointer events, menu commands or
 * calls to DesktopControls. Events that describe a held state, such as movement keys and stick
 * axes, are only stored; update() applies them once a frame, after that frame's events. Key and
 * gamepad presses are offered to menu navigation first and reach the game's actions only if it
 * does not claim them. Real fingers and synthetic ones draw pointer ids from the same slots_,
 * which keeps them apart.
 */
#include "platform/frontend/EventPump.h"

#include "platform/core/Scene.h"
#include "platform/frontend/Window.h"
#include "platform/input/Input.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <cmath>
#include <optional>

namespace nl {
namespace {

// Space and Escape are also listed in keyAction(), so one press can both set the engine key and
// tap an on-screen button.
std::optional<Key> engineKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    default:
        return std::nullopt;
    }
}

std::optional<Action> keyAction(SDL_Keycode k) {
    switch (k) {
    case SDLK_e:
        return Action::Use;
    case SDLK_q:
        return Action::Drop;
    case SDLK_SPACE:
        return Action::Hide;
    case SDLK_c:
        return Action::Posture;
    case SDLK_f:
        return Action::Shoot;
    case SDLK_ESCAPE:
        return Action::Pause;
    default:
        return std::nullopt;
    }
}

// A and B also appear in navButton(). gamepad() asks the menu first, so these meanings apply only
// outside menus.
std::optional<Action> padAction(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Action::Use;
    case SDL_CONTROLLER_BUTTON_B:
        return Action::Drop;
    case SDL_CONTROLLER_BUTTON_X:
        return Action::Posture;
    case SDL_CONTROLLER_BUTTON_Y:
        return Action::Hide;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Action::Shoot;
    case SDL_CONTROLLER_BUTTON_START:
        return Action::Pause;
    default:
        return std::nullopt;
    }
}

// Index into the held movement keys (up, down, left, right), or -1.
int moveKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_w:
    case SDLK_UP:
        return 0;
    case SDLK_s:
    case SDLK_DOWN:
        return 1;
    case SDLK_a:
    case SDLK_LEFT:
        return 2;
    case SDLK_d:
    case SDLK_RIGHT:
        return 3;
    default:
        return -1;
    }
}

// Covers only keys that move or press in a menu. Letter keys return nothing and so keep their
// usual actions there.
std::optional<NavCommand> navKey(SDL_Keycode k, bool shift) {
    switch (k) {
    case SDLK_UP:
        return NavCommand::Up;
    case SDLK_DOWN:
        return NavCommand::Down;
    case SDLK_LEFT:
        return NavCommand::Left;
    case SDLK_RIGHT:
        return NavCommand::Right;
    case SDLK_TAB:
        return shift ? NavCommand::Previous : NavCommand::Next;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return NavCommand::Submit;
    default:
        return std::nullopt;
    }
}

std::optional<NavCommand> navButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return NavCommand::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return NavCommand::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return NavCommand::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return NavCommand::Right;
    case SDL_CONTROLLER_BUTTON_A:
        return NavCommand::Submit;
    case SDL_CONTROLLER_BUTTON_B:
        return NavCommand::Cancel;
    default:
        return std::nullopt;
    }
}

// Works on one axis at a time and does not rescale what is left: 0.1 becomes 0, while 0.2 stays
// 0.2.
float deadZone(float v) {
    return std::abs(v) < EventPump::kGamepadDeadZone ? 0.f : v;
}

} // namespace

// controls_ keeps a reference to slots_, so slots_ must stay declared before it in the class.
EventPump::EventPump(Window& window) : window_(window), controls_(slots_) {}

// Closes the controllers still open, so the pump has to be destroyed before SDL shuts down.
EventPump::~EventPump() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
}

// Several presses between two reads count as one.
bool EventPump::takeOverlayToggle() {
    const bool t = overlayToggle_;
    overlayToggle_ = false;
    return t;
}

// Mouse events come in window units from the top left, while the engine wants drawable pixels from
// the bottom left; the two sizes differ on high-density displays. With an 800 by 600 window and a
// 1600 by 1200 drawable, (100, 150) becomes (200, 900).
Vec2 EventPump::toPixels(int x, int y) const {
    int ww, wh, dw, dh;
    window_.windowSize(ww, wh);
    window_.drawableSize(dw, dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(ww);
    const float sy = static_cast<float>(dh) / static_cast<float>(wh);
    return {static_cast<float>(x) * sx, static_cast<float>(wh - y) * sy};
}

void EventPump::handle(const SDL_Event& e, Scene& scene, Input& input) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        window(e);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e, scene, input);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e, input);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        mouse(e, scene, input);
        break;
    // Button releases are not listed because a gamepad button acts as a complete tap when it goes
    // down.
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
        gamepad(e, scene, input);
        break;
    default:
        break;
    }
}

void EventPump::handleWindowOnly(const SDL_Event& e) {
    if (e.type == SDL_QUIT)
        quit_ = true;
    else if (e.type == SDL_WINDOWEVENT)
        window(e);
    else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat)
        overlayToggle_ = true;
}

// Focus changes are only recorded. Held pointers stay down until releaseAll() is called.
void EventPump::window(const SDL_Event& e) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = false;
    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focused_ = true;
    } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
    }
}

void EventPump::key(const SDL_Event& e, Scene& scene, Input& input) {
    const SDL_Keycode k = e.key.keysym.sym;
    const bool down = e.type == SDL_KEYDOWN;
    // Engine keys and movement keys are updated before any early return, so a release is recorded
    // even while a menu claims the presses.
    if (auto engine = engineKey(k))
        input.setKey(*engine, down);
    if (const int m = moveKey(k); m >= 0)
        moveKeys_[static_cast<size_t>(m)] = down;
    if (!down)
        return;
    // menuKey() has to run before the repeat test, since held arrows keep moving the focus in a
    // menu. Everything below reacts to the first press only.
    if (menuKey(e, scene) || e.key.repeat)
        return;
    if (k == SDLK_F1)
        overlayToggle_ = true;
    else if (k == SDLK_TAB)
        controls_.stopLook(input); // frees the cursor for clicking
    else if (auto action = keyAction(k))
        controls_.press(scene, input, *action);
}

// In a menu the arrows (held ones repeat), Tab and Enter move the focus and press; Escape
// closes an open list before it counts as the pause key.
bool EventPump::menuKey(const SDL_Event& e, Scene& scene) {
    UiNavigation* nav = scene.system<UiNavigation>();
    const UiSystem* ui = scene.system<UiSystem>();
    if (!nav || !ui || !DesktopControls::menuMode(scene))
        return false;
    const SDL_Keycode k = e.key.keysym.sym;
    // With no list open, Escape is not a navigation key, so it falls through to key() and becomes
    // the pause action.
    if (k == SDLK_ESCAPE && ui->openDropdown()) {
        nav->push(NavCommand::Cancel);
        return true;
    }
    const auto command = navKey(k, (e.key.keysym.mod & KMOD_SHIFT) != 0);
    // Relies on NavCommand listing the four directions first, with Right as the last of them.
    const bool arrow = command && *command <= NavCommand::Right;
    if (command && (arrow || !e.key.repeat))
        nav->push(*command);
    // A repeated Tab or Enter is claimed although nothing was pushed for it.
    return command.has_value();
}

bool EventPump::menuButton(Uint8 button, Scene& scene) {
    UiNavigation* nav = scene.system<UiNavigation>();
    const auto command = navButton(button);
    // The menu test comes last because it searches the scene and casts a ray; buttons without a
    // command never get that far.
    if (!nav || !command || !DesktopControls::menuMode(scene))
        return false;
    nav->push(*command);
    return true;
}

// SDL gives finger positions as fractions of the window from the top left. On a 1000 by 2000
// drawable, (0.25, 0.1) becomes (250, 1800).
void EventPump::finger(const SDL_Event& e, Input& input) {
    int dw, dh;
    window_.drawableSize(dw, dh);
    const Vec2 p(e.tfinger.x * static_cast<float>(dw),
                 (1.f - e.tfinger.y) * static_cast<float>(dh));
    const int64_t device = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        // The last position is remembered so that releaseAll() can lift the finger there without
        // an event of its own.
        fingers_[device] = p;
        input.pointerDown(slots_.acquire(device), p);
    } else if (e.type == SDL_FINGERMOTION) {
        // A finger that releaseAll() has already lifted has no slot any more. Its later motion and
        // release are ignored until it touches down again.
        if (const int id = slots_.find(device); id >= 0) {
            fingers_[device] = p;
            input.pointerMove(id, p);
        }
    } else if (const int id = slots_.release(device); id >= 0) {
        fingers_.erase(device);
        input.pointerUp(id, p);
    }
}

void EventPump::mouse(const SDL_Event& e, Scene& scene, Input& input) {
    // SDL can also report a touch as a mouse event, and handling both would press twice.
    if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID)
        return; // touches are handled as fingers
    if (e.type == SDL_MOUSEMOTION) {
        // While captured, only relative motion counts and the stored mouse position is left alone.
        // SDL's y grows downwards, hence the minus: a motion of (10, -4) adds (5, 2) pixels of
        // look.
        if (controls_.wantsCapture()) {
            controls_.look(
                Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)) *
                kMouseLookScale);
            return;
        }
        const Vec2 p = toPixels(e.motion.x, e.motion.y);
        input.setMousePosition(p);
        // Moves the pointer only during a drag; otherwise just the hover position changes.
        if (e.motion.state & SDL_BUTTON_LMASK)
            input.pointerMove(Input::kMouseLeft, p);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 p = toPixels(e.button.x, e.button.y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        controls_.mouseDown(scene, input, p);
    else
        controls_.mouseUp(input, p);
}

void EventPump::gamepad(const SDL_Event& e, Scene& scene, Input& input) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device `which` is a device index, but for a removed one it is the instance
        // id. Storing pads under the instance id lets the removal find them.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        // In a menu the button is used up here, so A does not both submit and tap a use button.
        if (menuButton(e.cbutton.button, scene))
            return;
        if (auto action = padAction(e.cbutton.button))
            controls_.press(scene, input, *action);
    } else {
        // Brings the raw value to about -1..1. A reading of 3000 gives 0.09, which falls in the
        // dead zone and becomes 0. SDL reports an axis only when it changes, so the value is kept
        // for update() to apply each frame.
        const float v = deadZone(static_cast<float>(e.caxis.value) / 32767.f);
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's stick y is positive downwards, while the engine's up is positive.
            leftStick_.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_.y = -v;
            break;
        default:
            break;
        }
    }
}

void EventPump::update(Scene& scene, Input& input, float seconds) {
    // Opposite keys cancel out, and with no net key direction the left stick takes over. Two keys
    // give a diagonal such as (1, 1), which updateStick() shortens to length 1.
    Vec2 move(static_cast<float>(moveKeys_[3]) - static_cast<float>(moveKeys_[2]),
              static_cast<float>(moveKeys_[0]) - static_cast<float>(moveKeys_[1]));
    controls_.setMove(move != Vec2(0) ? move : leftStick_);
    // Scaling by the frame time keeps the turning speed the same at any frame rate: full
    // deflection over 0.02 s moves the look pointer 14 pixels.
    if (rightStick_ != Vec2(0))
        controls_.look(rightStick_ * kGamepadLookRate * seconds);
    controls_.update(scene, input);
}

// The release of a key or finger may never arrive once the focus is gone, so held state is dropped
// here instead of waiting for it. Movement then needs a new key press or axis event to start
// again.
void EventPump::releaseAll(Input& input) {
    controls_.releaseAll(input);
    for (auto& [device, position] : fingers_)
        if (const int id = slots_.release(device); id >= 0)
            input.pointerUp(id, position);
    fingers_.clear();
    moveKeys_ = {};
    leftStick_ = rightStick_ = Vec2(0);
}

} // namespace nl
