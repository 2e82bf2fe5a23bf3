/*
 * Polls two touch controls each frame and overwrites the movement and look axes of the
 * CharacterControl on the same object.
 */
#include "game/player/MobileInput.h"

#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/JoyStick.h"
#include "platform/core/SceneObject.h"

namespace nl {

MobileInput::MobileInput() = default;
MobileInput::~MobileInput() = default;

void MobileInput::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("joyStick", joyStick);
    r.field("TouchField", TouchField);
}

void MobileInput::update() {
    CharacterControl* controller = object().get<CharacterControl>();
    // The controller is looked up anew each frame, and a missing one throws before either axis is
    // written.
    if (!controller)
        throw MissingReference("CharacterControl");
    controller->RunAxis = Vec2(joyStick->InputDirection.x, joyStick->InputDirection.y);
    controller->LookAxis = TouchField->TouchDist;
}

} // namespace nl
