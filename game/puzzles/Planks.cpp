/*
 * Each of the four operations passes its own plank to one shared routine, which either frees that
 * plank's body or shows the hammer hint. Planks keeps no clock: it raises the hint flag on Locks,
 * whose timer does the hiding.
 */
#include "game/puzzles/Planks.h"

#include "game/items/Interact.h"
#include "game/puzzles/Locks.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

Planks::Planks() = default;
Planks::~Planks() = default;

void Planks::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Plank1", Plank1);
    r.field("Plank2", Plank2);
    r.field("Plank3", Plank3);
    r.field("Plank4", Plank4);
    r.field("NeedHammerText", NeedHammerText);
    r.field("Pickup", Pickup);
    r.field("Inventory", Inventory);
    r.field("BreakS", BreakS);
    r.op("REMOVE1", &Planks::REMOVE1);
    r.op("REMOVE2", &Planks::REMOVE2);
    r.op("REMOVE3", &Planks::REMOVE3);
    r.op("REMOVE4", &Planks::REMOVE4);
}

// The hammer is not used up: each plank needs its own press.
void Planks::knockOff(const Ref<PhysicsBody>& plank) {
    if (Pickup->HasHammer) {
        plank->isKinematic = false;
        // Puzzle targets are picked by tag, so a plank without one is not offered again.
        plank->object().setTag("Untagged");
        BreakS->play();
        return;
    }
    NeedHammerText->setActive(true);
    // Raising the flag starts the timer; without it nothing here would hide the hint.
    Inventory->textTimerOnOff = true;
}

void Planks::REMOVE1() {
    knockOff(Plank1);
}

void Planks::REMOVE2() {
    knockOff(Plank2);
}

void Planks::REMOVE3() {
    knockOff(Plank3);
}

void Planks::REMOVE4() {
    knockOff(Plank4);
}

} // namespace nl
