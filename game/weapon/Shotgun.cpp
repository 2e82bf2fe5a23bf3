/*
 * Fires the gun and times what follows. SHHOOOT launches a bullet, swaps the two buttons and
 * stores two end times, readyAt_ and blockerBackAt_, before starting the sequence that waits for
 * each. Both sequences work out their wait from the stored end time, so onEnable can start them
 * again without a full new wait.
 */
#include "game/weapon/Shotgun.h"

#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

Shotgun::Shotgun() = default;
Shotgun::~Shotgun() = default;

void Shotgun::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("bulletSpawnPoint", bulletSpawnPoint);
    r.field("bulletTemplate", bulletTemplate);
    r.field("bulletSpeed", bulletSpeed);
    r.field("ShootSound", ShootSound);
    r.field("Shotgunanim", Shotgunanim);
    r.field("Player", Player);
    r.field("CanShootButton", CanShootButton);
    r.field("CantShootButton", CantShootButton);
    r.field("Pip", Pip);
    r.field("Blocker", Blocker);
    r.op("SHHOOOT", &Shotgun::SHHOOOT);
    r.sequence("AfterShooting", &Shotgun::AfterShooting);
    r.sequence("BlockerWork", &Shotgun::BlockerWork);
}

void Shotgun::SHHOOOT() {
    launchBullet();
    ShootSound->play();
    Shotgunanim->playFromStart("Shooting");
    Player->play("Shoot");
    CanShootButton->setActive(false);
    CantShootButton->setActive(true);
    // An end time, not a span: a shot at 100 sets 105, and a gun switched back on at 103 waits
    // only 2 more seconds.
    readyAt_ = time().time + 5;
    startSequence("AfterShooting");
    // Requested in the same frame as "Shooting": the later request is the one shown.
    Shotgunanim->playFromStart("Loading");
    Blocker->setActive(false);
    blockerBackAt_ = time().time + 0.5;
    startSequence("BlockerWork");
}

void Shotgun::onEnable() {
    // Restarted, not added: a sequence that survived a mere disable must not run twice.
    if (readyAt_ > 0) {
        stopSequence("AfterShooting");
        startSequence("AfterShooting");
    }
    if (blockerBackAt_ > 0) {
        stopSequence("BlockerWork");
        startSequence("BlockerWork");
    }
}

void Shotgun::launchBullet() {
    const SceneObject& muzzle = *bulletSpawnPoint;
    SceneObject& bullet = scene().spawn(*bulletTemplate, muzzle.position(), muzzle.rotation());
    // A bullet in which no physics body is found still spawns, but gets no launch velocity.
    if (auto* body = bullet.getInChildren<PhysicsBody>())
        body->setVelocity(muzzle.forward() * bulletSpeed);
}

Sequence Shotgun::AfterShooting() {
    co_await wait(static_cast<float>(readyAt_ - time().time));
    // Cleared only after the wait, so a sequence cut short leaves its end time for onEnable to
    // find.
    readyAt_ = 0;
    CanShootButton->setActive(true);
    CantShootButton->setActive(false);
    Pip->play();
}

Sequence Shotgun::BlockerWork() {
    co_await wait(static_cast<float>(blockerBackAt_ - time().time));
    blockerBackAt_ = 0;
    Blocker->setActive(true);
}

} // namespace nl
