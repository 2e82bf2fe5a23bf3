/*
 * Each frame settles the ghost's state in a fixed order: visibility, the watched step, shelter,
 * the latch, release, then display and catch. WispethRaycast supplies `detected`; a sighting sets
 * DontGoAway, which update writes back into `detected` before deciding on a release. Health,
 * static and sound change in sighting and recover, while showStatic and the slider only display
 * them. Shelter, release, a catch and a shot all start resetVeil, which moves the root to the
 * reset point. The two tokens keep one-off effects from repeating every frame.
 */
#include "game/enemies/WispethAI.h"

#include "game/enemies/WispethRaycast.h"
#include "game/enemies/WispethTeleport.h"
#include "game/player/CameraFollow.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "game/player/Lookat.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"

#include <algorithm>

namespace nl {

WispethAI::WispethAI() = default;
WispethAI::~WispethAI() = default;

void WispethAI::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("ai", ai);
    r.field("veilMesh", veilMesh);
    r.field("m_speed", m_speed);
    r.field("staticIncreaseRate", staticIncreaseRate);
    r.field("staticDecreaseRate", staticDecreaseRate);
    r.field("soundIncreaseRate", soundIncreaseRate);
    r.field("soundDecreaseRate", soundDecreaseRate);
    r.field("healthIncreaseRate", healthIncreaseRate);
    r.field("healthDecreaseRate", healthDecreaseRate);
    r.field("playerHealth", playerHealth);
    r.field("healthSlider", healthSlider);
    r.field("player", player);
    r.field("veilRoot", veilRoot);
    r.field("jumpscareCam", jumpscareCam);
    r.field("dest", dest);
    r.field("token3", token3);
    r.field("token4", token4);
    r.field("usingHealthSlider", usingHealthSlider);
    r.field("staticAmount", staticAmount);
    r.field("staticVolume", staticVolume);
    r.field("teleportDestinations2", teleportDestinations2);
    r.field("raycastScript", raycastScript);
    r.field("staticscreen", staticscreen);
    r.field("staticOpacity", staticOpacity);
    r.field("staticSound", staticSound);
    r.field("jumpscareSound", jumpscareSound);
    reflectRig(r);
    reflectShelters(r);
    r.field("ScreamSound", ScreamSound);
    r.sequence("resetVeil", &WispethAI::resetVeil);
}

void WispethAI::reflectRig(Reflector& r) {
    r.field("playerCam", playerCam);
    r.field("PlayerLook", PlayerLook);
    r.field("PlayerScript", PlayerScript);
    r.field("JSRig", JSRig);
    r.field("JSCam", JSCam);
    r.field("Pos", Pos);
    r.field("CamCol", CamCol);
    r.field("Shake", Shake);
    r.field("DontGoAway", DontGoAway);
}

void WispethAI::reflectShelters(Reflector& r) {
    r.field("HideScript", HideScript);
    r.field("HideScript2", HideScript2);
    r.field("HideScript3", HideScript3);
    r.field("CrouchBlocker1", CrouchBlocker1);
    r.field("CrouchBlocker2", CrouchBlocker2);
    r.field("CrouchBlocker3", CrouchBlocker3);
    r.field("CrouchBlocker4", CrouchBlocker4);
    r.field("CrouchBlocker5", CrouchBlocker5);
    r.field("CrouchBlocker6", CrouchBlocker6);
    r.field("CrouchBlocker7", CrouchBlocker7);
}

void WispethAI::start() {
    if (auto* audio = scene().system<AudioSystem>())
        audio->setPaused(false);
}

// A missing slider is tolerated here, but update writes to it unchecked, so usingHealthSlider
// needs an assigned slider.
void WispethAI::showHealthBar(bool shown) {
    if (usingHealthSlider && healthSlider)
        healthSlider->object().setActive(shown);
}

// Without a render world the ghost counts as unseen, so update goes to releaseStep while health
// remains.
bool WispethAI::visible() const {
    const RenderWorld* world = scene().system<RenderWorld>();
    return world && world->isVisible(veilMesh->worldBounds(), *playerCam);
}

bool WispethAI::anyoneHiding() const { return HideScript->hiding || HideScript2->hiding || HideScript3->hiding; }

bool WispethAI::inCrouchHole() const {
    for (const Ref<CrouchBlock>* hole : {&CrouchBlocker1, &CrouchBlocker2, &CrouchBlocker3, &CrouchBlocker4,
                                         &CrouchBlocker5, &CrouchBlocker6, &CrouchBlocker7})
        if ((*hole)->Inhole)
            return true;
    return false;
}

void WispethAI::update() {
    // Sampled once, so the watched and release steps judge the same view even if the ghost is
    // moved in between.
    const bool seen = visible();
    if (seen && playerHealth > 0)
        watchedStep();
    // Outside a shelter this switches the agent back on after watchedStep switched it off, so the
    // standstill rests on speed 0 and a destination at the ghost's own position.
    shelterStep();
    // The latch replaces the ray's answer: once a sighting has begun, an obstacle crossing the
    // line does not release the ghost while it stays on screen. Before any sighting the latch is
    // false, so a ghost on screen behind a wall still reaches releaseStep and walks on.
    raycastScript->detected = DontGoAway;
    if (playerHealth > 0 && (!seen || !raycastScript->detected))
        releaseStep();
    if (usingHealthSlider)
        healthSlider->setValue(playerHealth);
    showStatic();
    facePlayer();
    // Tested last, so a drain that reaches 0 is answered in the same frame; from then on both
    // health steps are skipped and update no longer raises it.
    if (playerHealth <= 0)
        catchPlayer();
}

void WispethAI::watchedStep() {
    ai->setEnabled(false);
    ai->speed = 0;
    ai->setDestination(object().position());
    if (anyoneHiding()) {
        ai->speed = 0;
        ai->setEnabled(false);
    }
    if (raycastScript->detected)
        sighting();
}

void WispethAI::sighting() {
    token3 = 0;
    // Holds for the first frame of a sighting only; releaseStep sets token4 back to 0 and so
    // permits the next scream.
    if (token4 == 0) {
        jumpscareSound->play();
        token4 = 1;
        PlayerLook->setEnabled(true);
        PlayerScript->lookXLimit = 0;
        Shake->setBool("Shake", true);
        DontGoAway = true;
    }
    const float dt = time().deltaTime;
    // At the default rates, starting from 0, volume reaches 1 after 1.25 s (1 / 0.8) and opacity
    // 0.9 after 1.5 s (0.9 / 0.6); full health lasts 10 s (100 / 10).
    staticVolume += soundIncreaseRate * dt;
    staticAmount += staticIncreaseRate * dt;
    playerHealth -= healthDecreaseRate * dt;
    staticscreen->object().setActive(true);
    staticVolume = std::min(staticVolume, 1.f);
    staticAmount = std::min(staticAmount, 0.9f);
}

void WispethAI::shelterStep() {
    if (inCrouchHole() || anyoneHiding()) {
        startSequence("resetVeil");
        ai->setEnabled(false);
    } else {
        ai->setEnabled(true);
    }
}

void WispethAI::releaseStep() {
    DontGoAway = false;
    PlayerLook->setEnabled(false);
    PlayerScript->lookXLimit = 80;
    Shake->setBool("Shake", false);
    ai->speed = m_speed;
    ai->setEnabled(true);
    // releaseStep runs on every unwatched frame, but this sends the ghost back once per sighting;
    // token3 starts at 0, so the first release does it too.
    if (token3 == 0) {
        startSequence("resetVeil");
        token3 = 1;
    }
    dest = player->position();
    token4 = 0;
    ai->setDestination(dest);
    recover(time().deltaTime);
    staticVolume = std::max(staticVolume, 0.f);
    staticAmount = std::max(staticAmount, 0.f);
    playerHealth = std::min(playerHealth, 100.f);
}

// Sets no bounds; releaseStep clamps afterwards. At the default rate, health 40 is full again
// after 4 s (60 / 15).
void WispethAI::recover(float dt) {
    staticAmount -= staticDecreaseRate * dt;
    staticVolume -= soundDecreaseRate * dt;
    playerHealth += healthIncreaseRate * dt;
}

void WispethAI::showStatic() {
    staticSound->setVolume(staticVolume);
    // The overlay's object is switched on by sighting and not off again here, so the static
    // vanishes only as this alpha falls to 0.
    staticOpacity.a = staticAmount;
    staticscreen->color = staticOpacity;
}

void WispethAI::facePlayer() { WispethTeleport::faceAboutVertical(object(), player->position()); }

void WispethAI::catchPlayer() {
    jumpscareCam->setActive(true);
    PlayerScript->DeadPlayer();
    // A kinematic body ignores forces, so this must come before the impulse below.
    JSRig->isKinematic = false;
    JSCam->setEnabled(true);
    CamCol->setEnabled(true);
    Pos->setEnabled(false);
    PlayerLook->setEnabled(false);
    PlayerScript->lookXLimit = 75;
    raycastScript->detected = false;
    // facePlayer has just run, so forward points from the ghost towards the player and the rig is
    // pushed that way.
    JSRig->addImpulse(object().forward() * 3.f);
    startSequence("resetVeil");
}

void WispethAI::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("bullet") && !other.compareTag("CosmicExplosion"))
        return;
    startSequence("resetVeil");
    ai->speed = 0;
    PlayerLook->setEnabled(false);
    raycastScript->detected = false;
    Shake->setBool("Shake", false);
    PlayerScript->lookXLimit = 75;
    // dest was last written by releaseStep, so after a sighting it holds where the player stood
    // before the ghost was watched.
    ai->setDestination(dest);
    recover(time().deltaTime);
    ScreamSound->play();
}

Sequence WispethAI::resetVeil() {
    ai->setEnabled(false);
    veilRoot->setPosition(teleportDestinations2->position());
    co_await wait(2);
    ai->setEnabled(true);
}

} // namespace nl
