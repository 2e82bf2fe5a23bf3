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
    CrouchBlockk->setActive(false);
    Inhole = true;
}

void CrouchBlock::onTriggerExit(SceneObject& other) {
    if (!other.compareTag("Player"))
        return;
    CrouchBlockk->setActive(true);
    Inhole = false;
}

} // namespace nl
