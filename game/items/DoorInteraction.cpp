/*
 * Turns what the player looks at into one of twelve door buttons, and turns button presses into
 * door movement. Each update sends a short probe from SeeRay, and the tag it returns selects the
 * button to show. Presses come in through the ops registered in reflect and end in press, while
 * toggle is the silent route to the same doors. Doors, buttons, names and tags share one index,
 * the door number minus one. Door 4 also has a locked state, with its own button, key test and
 * timed text. start must run before the first probe, because it turns the mask round.
 */
#include "game/items/DoorInteraction.h"

#include "game/items/Door.h"
#include "game/items/Interact.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace nl {

namespace {

constexpr float kProbeLength = 3;
constexpr float kLockedTextSeconds = 3;

// Entry i belongs to door i + 1 here and in the two tables below, so "DoorButton4",
// "raycastedDoor4" and "Door4" all sit at index 3. Reordering one table alone would pair a button
// with another door.
const char* const kButtonNames[DoorInteraction::kDoorCount] = {
    "DoorButton1", "DoorButton2", "DoorButton3", "DoorButton4",  "DoorButton5",  "DoorButton6",
    "DoorButton7", "DoorButton8", "DoorButton9", "DoorButton10", "DoorButton11", "DoorButton12"};
const char* const kDoorNames[DoorInteraction::kDoorCount] = {
    "raycastedDoor1", "raycastedDoor2", "raycastedDoor3",  "raycastedDoor4",
    "raycastedDoor5", "raycastedDoor6", "raycastedDoor7",  "raycastedDoor8",
    "raycastedDoor9", "raycastedDoor10", "raycastedDoor11", "raycastedDoor12"};
// The doors' probe tags are their numbers: "Door1" .. "Door12".
const char* const kDoorTags[DoorInteraction::kDoorCount] = {
    "Door1", "Door2", "Door3", "Door4",  "Door5",  "Door6",
    "Door7", "Door8", "Door9", "Door10", "Door11", "Door12"};

} // namespace

DoorInteraction::DoorInteraction() = default;
DoorInteraction::~DoorInteraction() = default;

void DoorInteraction::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SeeRay", SeeRay);
    r.field("layerMask", layerMask);
    r.field("playerTaken", playerTaken);
    for (int i = 0; i < kDoorCount; ++i) {
        r.field(kButtonNames[i], doorButtons[i]);
        r.field(kDoorNames[i], doors[i]);
        if (i == 3)
            r.field("DoorIsLockedText", DoorIsLockedText);
    }
    r.field("Pickup", Pickup);
    r.field("textTimerOnOff", textTimerOnOff);
    r.field("textTimer", textTimer);
    r.field("Locked", Locked);
    r.field("Lockedbut", Lockedbut);
    r.field("DoorlockedCol", DoorlockedCol);
    r.op("Door1", &DoorInteraction::Door1);
    r.op("Door2", &DoorInteraction::Door2);
    r.op("Door3", &DoorInteraction::Door3);
    r.op("Door4", &DoorInteraction::Door4);
    r.op("Door4Normal", &DoorInteraction::Door4Normal);
    r.op("Door5", &DoorInteraction::Door5);
    r.op("Door6", &DoorInteraction::Door6);
    r.op("Door7", &DoorInteraction::Door7);
    r.op("Door8", &DoorInteraction::Door8);
    r.op("Door9", &DoorInteraction::Door9);
    r.op("Door10", &DoorInteraction::Door10);
    r.op("Door11", &DoorInteraction::Door11);
    r.op("Door12", &DoorInteraction::Door12);
}

// Not repeatable: a second inversion would bring back the ignored layers as the probed ones.
void DoorInteraction::start() { layerMask = layerMask.inverted(); }

void DoorInteraction::update() {
    if (playerTaken)
        return;
    if (const auto tag = lookprobe::hitTag(*this, *SeeRay, kProbeLength, layerMask)) {
        showButtons(*tag);
    } else {
        // The locked door's button keeps its state.
        for (Ref<SceneObject>& button : doorButtons)
            button->setActive(false);
    }
    runLockedTextTimer();
}

void DoorInteraction::showButtons(const std::string& tag) {
    for (int i = 0; i < kDoorCount; ++i) {
        const bool offered = tag == kDoorTags[i];
        doorButtons[i]->setActive(offered);
        if (offered)
            lookprobe::labelToggle(*doorButtons[i], doors[i]->doorOpen, "DOOR");
        // Tied to one pass so that it runs once per hit, whatever the tag. "Locked" is not in
        // kDoorTags, so while this button shows, the twelve ordinary ones are off.
        if (i == 3)
            Lockedbut->setActive(tag == "Locked");
    }
}

// Trying the door again while the text shows does not restart its 3 seconds.
void DoorInteraction::runLockedTextTimer() {
    if (!textTimerOnOff)
        return;
    textTimer += time().deltaTime;
    if (textTimer > kLockedTextSeconds) {
        textTimer = 0;
        textTimerOnOff = false;
        DoorIsLockedText->setActive(false);
    }
}

// The array's at() throws for a number outside 1..12; 0 becomes index -1, which wraps to a huge
// value.
void DoorInteraction::toggle(int number) { doors.at(number - 1)->PlayAnimationDoor(); }

void DoorInteraction::press(int number) {
    doors.at(number - 1)->toggleAloud(object().position());
}

void DoorInteraction::Door4() {
    // The key is only tested here, not used up, so it stays in the hand after unlocking.
    if (!Pickup->HasOldKey) {
        DoorIsLockedText->setActive(true);
        textTimerOnOff = true;
        Locked->play();
        return;
    }
    DoorIsLockedText->setActive(false);
    // With the "Locked" volume gone the probe can reach the tag "Door4", and Door4Normal then
    // works without the key.
    DoorlockedCol->setActive(false);
    press(4);
}

const SceneObject* DoorInteraction::rayEye() const { return SeeRay.get(); }

LayerMask DoorInteraction::rayLayers() const { return layersOnceStarted(*this, layerMask); }

bool DoorInteraction::looksFor(std::string_view tag) const {
    return tagAmong(tag, kDoorTags, [](const char* door) { return door; });
}

} // namespace nl
