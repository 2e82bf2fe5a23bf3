#include "game/flow/DayReset.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Drawers.h"
#include "game/items/DrawersInteraction.h"
#include "game/menus/SettingsKeys.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"

namespace nl {

namespace {

// Slot i is registered under the i-th name, so reordering a table ties fields to other slots; an
// entry too few would leave a null name at the end.
const char* const kDoorAnimNames[DayReset::kDoorCount] = {
    "Door1", "Door2", "Door3", "Door4", "Door5", "Door6", "Door7", "Door8", "Door9", "Door10", "Door11"};
const char* const kNavNames[DayReset::kDoorCount] = {
    "Nav1", "Nav2", "Nav3", "Nav4", "Nav5", "Nav6", "Nav7", "Nav8", "Nav9", "Nav10", "Nav11"};
const char* const kDrawerAnimNames[DayReset::kDrawerCount] = {
    "Drawer11", "Drawer22", "Drawer33", "Drawer44", "Drawer55", "Drawer66", "Drawer77", "Drawer88"};
const char* const kDrawerScriptNames[DayReset::kDrawerCount] = {
    "Drawer1Script", "Drawer2Script", "Drawer3Script", "Drawer4Script",
    "Drawer5Script", "Drawer6Script", "Drawer7Script", "Drawer8Script"};
const char* const kLuckaNames[DayReset::kLuckaCount] = {"Lucka1", "Lucka2", "Lucka3"};
const char* const kLuckaAnimNames[DayReset::kLuckaCount] = {"Lucka1Anim", "Lucka2Anim", "Lucka3Anim"};
const char* const kDoorScriptNames[DayReset::kDoorCount] = {
    "Door1Script", "Door2Script", "Door3Script", "Door4Script",  "Door5Script", "Door6Script",
    "Door7Script", "Door8Script", "Door9Script", "Door10Script", "Door11Script"};

constexpr float kSecondHalfDelay = 2;

// N is deduced from both the table and the array, so a pair of different sizes does not compile.
template <class T, size_t N>
void reflectAll(Reflector& r, const char* const (&names)[N], std::array<Ref<T>, N>& refs) {
    for (size_t i = 0; i < N; ++i)
        r.field(names[i], refs[i]);
}

} // namespace

DayReset::DayReset() = default;
DayReset::~DayReset() = default;

void DayReset::reflect(Reflector& r) {
    Behaviour::reflect(r);
    reflectAll(r, kDoorAnimNames, doorAnims);
    reflectAll(r, kNavNames, doorNavs);
    r.field("DoorInteract", DoorInteract);
    reflectAll(r, kDrawerAnimNames, drawerAnims);
    r.field("DrawerInt", DrawerInt);
    reflectAll(r, kDrawerScriptNames, drawerScripts);
    reflectAll(r, kLuckaNames, luckas);
    reflectAll(r, kLuckaAnimNames, luckaAnims);
    reflectAll(r, kDoorScriptNames, doorScripts);
    r.field("MuldraAI", MuldraAI);
    r.field("GranDPAAI", GranDPAAI);
    r.field("nosAI", nosAI);
    r.field("GAI", GAI);
    r.field("GpaAI", GpaAI);
    r.field("NOSAI", NOSAI);
    r.field("NOS", NOS);
    r.op("ResetAll", &DayReset::ResetAll);
    r.sequence("ResetAnim", &DayReset::ResetAnim);
}

// A "Close" played after a toggle's "Open" in the same frame wins, so everything ends closed
// whatever its state was.
void DayReset::ResetAll() {
    toggleFurniture();
    playCloseOnAll();
    clearOpenFlags();
    startSequence("ResetAnim");
    enableAgents();
    clearHidingChecks();
}

// Door 4 goes through its key check (without the old key it shows the locked text); door 10 is
// left as it is. The back door (12) has no "Close" of its own below, so a toggle would open a
// shut one: it is toggled only when open.
void DayReset::toggleFurniture() {
    DoorInteraction& doors = *DoorInteract;
    for (int number : {1, 2, 3})
        doors.toggle(number);
    doors.Door4();
    for (int number : {5, 6, 7, 8, 9, 11})
        doors.toggle(number);
    if (doors.doors.at(11)->doorOpen)
        doors.toggle(12);
    DrawersInteraction& drawers = *DrawerInt;
    for (int i = 0; i < DrawersInteraction::kDrawerCount; ++i)
        drawers.toggle(i);
}

void DayReset::clearOpenFlags() {
    for (Ref<Door>& door : doorScripts)
        door->doorOpen = false;
    for (Ref<Drawers>& drawer : drawerScripts)
        drawer->DrawerOpen = false;
    for (Ref<Drawers>& lucka : luckas)
        lucka->DrawerOpen = false;
}

void DayReset::playCloseOnAll() {
    for (Ref<Animator>& anim : doorAnims)
        anim->play("Close");
    for (Ref<Animator>& anim : drawerAnims)
        anim->play("Close");
    for (Ref<Animator>& anim : luckaAnims)
        anim->play("Close");
}

Sequence DayReset::ResetAnim() {
    co_await wait(kSecondHalfDelay);
    playCloseOnAll();
    // An enemy put back at its spawn point beside a door opens it in these two seconds: the
    // door shuts again here, and a flag left set would make its next press shut a shut door.
    clearOpenFlags();
    MuldraAI->startSequence("ResetAI");
    GranDPAAI->startSequence("ResetAI");
    nosAI->startSequence("ResetAI");
    for (Ref<NavObstacle>& nav : doorNavs)
        nav->setEnabled(false);
    enableAgents();
    const int nos = keys::Nos.read(settings());
    if (nos == 1)
        NOS->setActive(true);
    else if (nos == 0)
        NOS->setActive(false);
    clearHidingChecks();
}

// NOSAI and nosAI are separate fields that differ only in case: NOSAI is enabled here, while
// ResetAI and HidingCheck are reached through nosAI.
void DayReset::enableAgents() {
    NOSAI->setEnabled(true);
    GAI->setEnabled(true);
    GpaAI->setEnabled(true);
}

void DayReset::clearHidingChecks() {
    MuldraAI->HidingCheck = false;
    GranDPAAI->HidingCheck = false;
    nosAI->HidingCheck = false;
}

} // namespace nl
