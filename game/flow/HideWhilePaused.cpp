/*
 * Sets Target's active state from the time scale every frame, overriding whatever other code set
 * before.
 */
#include "game/flow/HideWhilePaused.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace nl {

void HideWhilePaused::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Target", Target);
}

void HideWhilePaused::update() { Target->setActive(time().timeScale != 0); }

} // namespace nl
