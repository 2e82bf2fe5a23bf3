/*
 * Handles one trigger contact from start to finish: it starts the newDay sequence, then swaps the
 * player object for the jumpscare rig and its camera and pushes that rig.
 */
#include "game/enemies/CEManager.h"

#include "game/flow/DaysManager.h"
#include "game/player/CameraFollow.h"
#include "game/player/CharacterControl.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"

namespace nl {

CEManager::CEManager() = default;
CEManager::~CEManager() = default;

void CEManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("PlayerScript", PlayerScript);
    r.field("JumpscareCamera", JumpscareCamera);
    r.field("JSRig", JSRig);
    r.field("JSCam", JSCam);
    r.field("Player", Player);
    r.field("CamCol", CamCol);
    r.field("Posssss", Posssss);
    r.field("Poss", Poss);
    r.field("ForcePower", ForcePower);
}

void CEManager::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("CosmicExplosion"))
        return;
    PlayerScript->DropAll();
    PlayerScript->DaysScript->startSequence("newDay");
    // Released before the impulse at the end, since a kinematic body does not respond to impulses.
    JSRig->isKinematic = false;
    JumpscareCamera->setActive(true);
    JSCam->setEnabled(true);
    // Looked up by name rather than taken from `other`; finding none skips only the removal, and
    // the steps after it still run.
    if (SceneObject* explosion = scene().find("CosmicExplosion"))
        scene().remove(*explosion);
    Player->setActive(false);
    CamCol->setEnabled(true);
    Posssss->setEnabled(false);
    Poss->setEnabled(false);
    JSRig->addImpulse(ForcePower * object().forward());
}

} // namespace nl
