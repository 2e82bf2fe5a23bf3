/*
 * Switches one scene object on when a body tagged "Player" enters the trigger and off when it
 * leaves; other bodies change nothing.
 */
#include "game/player/MapLimits.h"

#include "platform/core/SceneObject.h"

namespace nl {

void MapLimits::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Text", Text);
}

void MapLimits::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("Player"))
        Text->setActive(true);
}

void MapLimits::onTriggerExit(SceneObject& other) {
    if (other.compareTag("Player"))
        Text->setActive(false);
}

} // namespace nl
