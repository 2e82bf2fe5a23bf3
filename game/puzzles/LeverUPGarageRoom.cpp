/*
 * Offers the battery holder and the lever while the player looks at them, and carries out what
 * those offers lead to. Placing the battery moves it from the player's inventory state to an
 * active object in the holder, and that object's active state is what a later pull tests. The
 * missing-battery hint is only switched on here; the timer in Locks takes it down.
 */
#include "game/puzzles/LeverUPGarageRoom.h"

#include "game/items/Interact.h"
#include "game/puzzles/Locks.h"
#include "game/puzzles/LookRay.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Colliders.h"

namespace nl {

LeverUPGarageRoom::LeverUPGarageRoom() = default;
LeverUPGarageRoom::~LeverUPGarageRoom() = default;

void LeverUPGarageRoom::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Lever", Lever);
    r.field("GarageDoor", GarageDoor);
    r.field("SeeRay", SeeRay);
    r.field("layerMask", layerMask);
    r.field("LeverButton", LeverButton);
    r.field("GarageSound", GarageSound);
    r.field("LeverCol", LeverCol);
    r.field("NeedBatteryText", NeedBatteryText);
    r.field("BatteryButton", BatteryButton);
    r.field("RingBattery", RingBattery);
    r.field("PlacedBattery", PlacedBattery);
    r.field("HandBattery", HandBattery);
    r.field("DropBattery", DropBattery);
    r.field("Pickup", Pickup);
    r.field("PuzzleScript", PuzzleScript);
    r.field("GarageDooooor", GarageDooooor);
    r.field("BatteryTrigger", BatteryTrigger);
    r.field("Obs", Obs);
    r.field("GarageOpened", GarageOpened);
    r.field("PlaceSound", PlaceSound);
    r.op("PlaceBattery", &LeverUPGarageRoom::PlaceBattery);
    r.op("OpenGarage", &LeverUPGarageRoom::OpenGarage);
    r.sequence("LeverReturn", &LeverUPGarageRoom::LeverReturn);
}

void LeverUPGarageRoom::start() {
    LeverCol->setEnabled(true);
    // The field lists the layers to ignore, the ray needs those to hit: 256 is bit 8, so the
    // inverse is every layer but 8. Inverting a second time would undo this.
    layerMask = layerMask.inverted();
}

// A miss keeps both offers as they are.
void LeverUPGarageRoom::update() {
    const SceneObject* hit = lookedAt(*SeeRay, layerMask);
    if (!hit)
        return;
    LeverButton->setActive(hit->compareTag("LeverUP"));
    const bool holder = hit->compareTag("placebattery");
    BatteryButton->setActive(holder);
    RingBattery->setActive(holder);
}

void LeverUPGarageRoom::PlaceBattery() {
    if (!Pickup->HasBattery) {
        // Arms the shared hint timer in Locks, whose NoText hides this text after about 3 seconds.
        PuzzleScript->textTimerOnOff = true;
        NeedBatteryText->setActive(true);
        return;
    }
    PlaceSound->play();
    PlacedBattery->setActive(true);
    HandBattery->setActive(false);
    DropBattery->setActive(false);
    Pickup->HasBattery = false;
    // Without its tag the holder no longer matches in update, so it is not offered again.
    BatteryTrigger->setTag("Untagged");
    Obs->setEnabled(false);
}

// Every pull plays the lever; the door itself needs the battery in its holder.
void LeverUPGarageRoom::OpenGarage() {
    GarageSound->play();
    Lever->playFromStart("LeverUp2");
    GarageDoor->playFromStart("OpenGarageDoor");
    // Hidden by hand because the lever's volume goes off below, and a ray that then misses would
    // leave the button showing.
    LeverButton->setActive(false);
    startSequence("LeverReturn");
    LeverCol->setEnabled(false);
    if (PlacedBattery->activeSelf()) {
        GarageDooooor->play("Garagedoor");
        GarageOpened = true;
    }
}

Sequence LeverUPGarageRoom::LeverReturn() {
    // The volume stays off for these 6 seconds, so the lever cannot be looked at and pulled again
    // meanwhile.
    co_await wait(6);
    LeverCol->setEnabled(true);
}

const SceneObject* LeverUPGarageRoom::rayEye() const { return SeeRay.get(); }

LayerMask LeverUPGarageRoom::rayLayers() const { return layersOnceStarted(*this, layerMask); }

bool LeverUPGarageRoom::looksFor(std::string_view tag) const { return tag == "LeverUP" || tag == "placebattery"; }

} // namespace nl
