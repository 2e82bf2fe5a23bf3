#include "game/flow/ObjectiveLine.h"

#include "game/flow/DaysManager.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiText.h"

namespace nl {

namespace {

// One step of the way out, in the order the house asks for them.
struct Step {
    bool done;
    bool toolInHand;    // the player carries what the step needs
    const char* find;   // what to look for, while the tool is not in hand
    const char* use;    // what to do with it
};

} // namespace

ObjectiveLine::ObjectiveLine() = default;
ObjectiveLine::~ObjectiveLine() = default;

void ObjectiveLine::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Inventory", Inventory);
    r.field("PuzzleScript", PuzzleScript);
    r.field("DoorScript", DoorScript);
    r.field("LeverUp", LeverUp);
    r.field("Days", Days);
    r.field("PlayerScript", PlayerScript);
    r.field("Panel", line.Panel);
    r.field("Text", line.Text);
    r.field("PauseText", PauseText);
    r.field("showSeconds", showSeconds);
}

std::string ObjectiveLine::current() const {
    const Interact& hand = *Inventory;
    const Locks& puzzles = *PuzzleScript;
    const bool batteryIn = LeverUp->PlacedBattery->activeSelf();
    const Step steps[] = {
        {!DoorScript->DoorlockedCol->activeSelf(), hand.HasOldKey,
         "The study is locked: find its key", "Unlock the study with the old key"},
        {puzzles.SetLever, hand.HasLever, "The jail cell is shut: find a lever to open it",
         "Mount the lever by the jail bars"},
        {puzzles.CarOnGround, hand.HasChainCutter, "The car hangs on a rope: find something to cut it",
         "Cut the rope that holds the car"},
        {puzzles.RemovedBlocker, hand.HasPadlock, "A padlock holds the garage blocker: find its key",
         "Unlock the padlock in the garage"},
        {batteryIn || LeverUp->GarageOpened, hand.HasBattery,
         "The garage door has no power: find a battery", "Put the battery in the garage holder"},
        {LeverUp->GarageOpened, false, "Pull the garage lever to open the door", ""},
        {hand.HasSecretKey, false, "Find the car key", ""},
    };
    for (const Step& s : steps)
        if (!s.done && s.toolInHand)
            return s.use;
    for (const Step& s : steps)
        if (!s.done)
            return s.find;
    return "Get in the car and drive out";
}

void ObjectiveLine::update() {
    const std::string now = current();
    PauseText->text = now;
    // A change while the player has no control (the night's reset) waits for the morning.
    if (now != shown_ && !shown_.empty() && PlayerScript->canMove)
        line.show(now, showSeconds);
    shown_ = now;
    watchMorning();
    line.tick(time().deltaTime);
}

// Each morning, once the opening camera has given the player control.
void ObjectiveLine::watchMorning() {
    if (Days->DaysCounter != day_) {
        day_ = Days->DaysCounter;
        morning_ = Morning::Waiting;
        line.hide();
    }
    const bool control = PlayerScript->canMove;
    if (morning_ == Morning::Waiting && !control)
        morning_ = Morning::ControlLost;
    else if (morning_ == Morning::ControlLost && control) {
        morning_ = Morning::Shown;
        line.show("Get out of the house.\n" + shown_, showSeconds);
    }
}

} // namespace nl
