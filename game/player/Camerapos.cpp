/*
 * Copies Point's position onto Camera in each update, with no smoothing and no offset.
 */
#include "game/player/Camerapos.h"

#include "platform/core/SceneObject.h"

namespace nl {

void Camerapos::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Camera", Camera);
    r.field("Point", Point);
}

void Camerapos::update() {
    Camera->setPosition(Point->position());
}

} // namespace nl
