#include "game/player/CrouchBlock.h"

#include "platform/core/SceneObject.h"

namespace nl {

void CrouchBlock::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("CrouchBlockk", CrouchBlockk);
    r.field("Inhole", Inhole);
}

void CrouchBlock::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("Player"))
        return;
    occupant_.set(&other);
    CrouchBlockk->setActive(false);
    Inhole = true;
}

// The morning untags the player before moving them out of the space they were caught in.
void CrouchBlock::onTriggerExit(SceneObject& other) {
    if (!other.compareTag("Player") && occupant_.get() != &other)
        return;
    occupant_.clear();
    CrouchBlockk->setActive(true);
    Inhole = false;
}

} // namespace nl
