/*
 * Copies the camera object's position to the hand rig in each update, with no offset or smoothing.
 */
#include "game/player/HandholdFollowerCam.h"

#include "platform/core/SceneObject.h"

namespace nl {

void HandholdFollowerCam::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("MainCamera", MainCamera);
    r.field("HandHold", HandHold);
}

void HandholdFollowerCam::update() {
    HandHold->setPosition(MainCamera->position());
}

} // namespace nl
