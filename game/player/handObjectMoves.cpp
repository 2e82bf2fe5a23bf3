/*
 * Moves an object rigidly with a target's position while easing its rotation.
 */
#include "game/player/handObjectMoves.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"

namespace nl {

void handObjectMoves::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("goFollow", goFollow);
}

void handObjectMoves::start() {
    vectOffset = object().position() - goFollow->position();
}

void handObjectMoves::update() {
    object().setPosition(goFollow->position() + vectOffset);
    // The blend fraction is speed times frame time: at 0.02 seconds, 3 * 0.02 turns 6% of the
    // remaining angle.
    object().setRotation(
        slerp(object().rotation(), goFollow->rotation(), speed * time().deltaTime));
}

} // namespace nl
