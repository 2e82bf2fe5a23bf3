/*
 * Moves a capsule and its camera from the stored input axes by handing this object's own state to
 * the shared motion helpers. start must fetch the capsule from the same object before the first
 * update uses it. Velocity and pitch are passed by reference, so each frame continues from the
 * values the last one left.
 */
#include "game/player/CharacterControllerHidePlayer.h"

#include "game/player/FirstPersonMotion.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/render/Camera.h"

namespace nl {

CharacterControllerHidePlayer::CharacterControllerHidePlayer() {
    characterController.setFieldName("characterController");
}

CharacterControllerHidePlayer::~CharacterControllerHidePlayer() = default;

void CharacterControllerHidePlayer::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("walkingSpeed", walkingSpeed);
    r.field("runningSpeed", runningSpeed);
    r.field("gravity", gravity);
    r.field("playerCamera", playerCamera);
    r.field("lookSpeed", lookSpeed);
    r.field("lookXLimit", lookXLimit);
    r.field("jumpheight", jumpheight);
    r.field("RunAxis", RunAxis);
    r.field("LookAxis", LookAxis);
    r.field("moveDirection", moveDirection);
    r.field("rotationX", rotationX);
    r.field("canMove", canMove);
}

void CharacterControllerHidePlayer::start() {
    characterController.set(object().get<CharacterCapsule>());
}

void CharacterControllerHidePlayer::update() {
    const float speed = FirstPersonMotion::chooseSpeed(scene(), walkingSpeed, runningSpeed);
    // Locking movement zeroes only the level amount. The move below still runs, so gravity keeps
    // acting on the capsule.
    const Vec2 amount = canMove ? Vec2(RunAxis) * speed : Vec2(0);
    FirstPersonMotion::move(object(), characterController, moveDirection, amount, gravity,
                            time().deltaTime);
    if (canMove)
        FirstPersonMotion::look(object(), playerCamera, rotationX, LookAxis, lookSpeed, lookXLimit);
}

} // namespace nl
