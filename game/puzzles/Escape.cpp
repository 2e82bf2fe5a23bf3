/*
 * Decides whether the car may leave and then either shows a hint or plays the departure.
 * EscapeCar() reads progress flags that the lock, inventory and garage behaviours set, so those
 * puzzles can be solved in any order. The hint relies on the timer in Locks to disappear.
 */
#include "game/puzzles/Escape.h"

#include "game/items/Interact.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterCapsule.h"

namespace nl {

Escape::Escape() = default;
Escape::~Escape() = default;

void Escape::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("LockScript", LockScript);
    r.field("Pickup", Pickup);
    r.field("LeverUp", LeverUp);
    r.field("CantEscapeyet", CantEscapeyet);
    r.field("GoCar", GoCar);
    r.field("SettingsButton", SettingsButton);
    r.field("StartButton", StartButton);
    r.field("CarExitButton", CarExitButton);
    r.field("Chara", Chara);
    r.field("PlatForm", PlatForm);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("Nos", Nos);
    r.field("Wispeth", Wispeth);
    r.op("EscapeCar", &Escape::EscapeCar);
}

// A pure check with no side effects: one false flag out of the four is enough to refuse.
bool Escape::canEscape() const {
    return LockScript->CarOnGround && LockScript->RemovedBlocker && Pickup->HasSecretKey &&
           LeverUp->GarageOpened;
}

void Escape::EscapeCar() {
    if (!canEscape()) {
        CantEscapeyet->setActive(true);
        // Starts the shared countdown in Locks, whose NoText() hides CantEscapeyet again.
        LockScript->textTimerOnOff = true;
        return;
    }
    driveOff();
}

void Escape::driveOff() {
    GoCar->play("CarEscape");
    SettingsButton->setActive(false);
    // Stops the character capsule from colliding before the car moves off.
    Chara->detectCollisions = false;
    StartButton->setActive(false);
    CarExitButton->setActive(false);
    PlatForm->setEnabled(false);
    GoCar->setBool("Escape", true);
    Grandpa->setActive(false);
    Muldra->setActive(false);
    Nos->setActive(false);
    Wispeth->setActive(false);
}

} // namespace nl
