/*
 * Polls the Open flag of eleven doors every frame and keeps one collider off while any is set.
 * Re-enabling is left to the Cooldown sequences, which overlap.
 */
#include "game/enemies/DoorOpenCooldown.h"

#include "game/enemies/EnemyOpenDoor.h"
#include "platform/physics/Colliders.h"

namespace nl {

DoorOpenCooldown::DoorOpenCooldown() = default;
DoorOpenCooldown::~DoorOpenCooldown() = default;

void DoorOpenCooldown::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Script", Script);
    r.field("Script2", Script2);
    r.field("Script3", Script3);
    r.field("Script4", Script4);
    r.field("Script5", Script5);
    r.field("Script6", Script6);
    r.field("Script7", Script7);
    r.field("Script8", Script8);
    r.field("Script9", Script9);
    r.field("Script10", Script10);
    r.field("Script11", Script11);
    r.field("Col", Col);
    r.sequence("Cooldown", &DoorOpenCooldown::Cooldown);
}

bool DoorOpenCooldown::anyDoorOpening() const {
    // Stops at the first open door; with none open it reads all eleven, so each slot must be
    // wired.
    for (const Ref<EnemyOpenDoor>* door : {&Script, &Script2, &Script3, &Script4, &Script5, &Script6,
                                           &Script7, &Script8, &Script9, &Script10, &Script11})
        if ((*door)->Open)
            return true;
    return false;
}

void DoorOpenCooldown::update() {
    if (!anyDoorOpening())
        return;
    startSequence("Cooldown");
    Col->setEnabled(false);
}

// For a single door, Open holds from 0 to 1 s: the first frame's Cooldown enables Col at 3 s, and
// the rest, up to 4 s, find it on.
Sequence DoorOpenCooldown::Cooldown() {
    co_await wait(3);
    Col->setEnabled(true);
}

} // namespace nl
