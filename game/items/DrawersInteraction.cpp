/*
 * Shows the button of the drawer or locker hatch under the player's gaze and passes presses on to
 * it. Each update compares the probed tag with kNames, whose index is shared by buttons, drawers
 * and the numbers given to press and toggle. The two differ only in sound: press ends in
 * toggleAloud, toggle in the plain animation call. start must come before the first probe, since
 * it changes layerMask from ignored layers to probed ones.
 */
#include "game/items/DrawersInteraction.h"

#include "game/items/Drawers.h"
#include "platform/core/SceneObject.h"

namespace nl {

namespace {

constexpr float kProbeLength = 5;

struct DrawerNames {
    const char* button;
    const char* drawer;
    const char* tag;
};

// Row order is fixed by the callers: Drawer1 presses index 0 and Locker1 index 8, so a new drawer
// can't be inserted among the first eight without renumbering the locker presses.
const DrawerNames kNames[DrawersInteraction::kDrawerCount] = {
    {"DrawerButton1", "Drawer1raycasted", "lodaoldinne"},
    {"DrawerButton2", "Drawer2raycasted", "lodaoldinne2"},
    {"DrawerButton3", "Drawer3raycasted", "lodaoldinne3"},
    {"DrawerButton4", "Drawer4raycasted", "lodaoldinne4"},
    {"DrawerButton5", "Drawer5raycasted", "lodaoldinne5"},
    {"DrawerButton6", "Drawer6raycasted", "lodaoldinne6"},
    {"DrawerButton7", "Drawer7raycasted", "lodaoldinne7"},
    {"DrawerButton8", "Drawer8raycasted", "lodaoldinne8"},
    {"LockerButton", "Locker1raycasted", "slock"},
    {"Locker2Button", "Locker2raycasted", "slock1"},
    {"Locker3Button", "Locker3raycasted", "slock2"},
};

} // namespace

DrawersInteraction::DrawersInteraction() = default;
DrawersInteraction::~DrawersInteraction() = default;

void DrawersInteraction::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SeeRay", SeeRay);
    r.field("layerMask", layerMask);
    r.field("playerTaken", playerTaken);
    for (int i = 0; i < kDrawerCount; ++i) {
        r.field(kNames[i].button, buttons[i]);
        r.field(kNames[i].drawer, drawers[i]);
    }
    r.op("Drawer1", &DrawersInteraction::Drawer1);
    r.op("Drawer2", &DrawersInteraction::Drawer2);
    r.op("Drawer3", &DrawersInteraction::Drawer3);
    r.op("Drawer4", &DrawersInteraction::Drawer4);
    r.op("Drawer5", &DrawersInteraction::Drawer5);
    r.op("Drawer6", &DrawersInteraction::Drawer6);
    r.op("Drawer7", &DrawersInteraction::Drawer7);
    r.op("Drawer8", &DrawersInteraction::Drawer8);
    r.op("Locker1", &DrawersInteraction::Locker1);
    r.op("Locker2", &DrawersInteraction::Locker2);
    r.op("Locker3", &DrawersInteraction::Locker3);
}

void DrawersInteraction::start() { layerMask = layerMask.inverted(); }

void DrawersInteraction::update() {
    if (playerTaken)
        return;
    const auto tag = lookprobe::hitTag(*this, *SeeRay, kProbeLength, layerMask);
    if (!tag)
        return;
    for (int i = 0; i < kDrawerCount; ++i) {
        // The whole tag must match: "lodaoldinne2" offers index 1 only, although it begins with
        // the tag of index 0. A hit that matches no row hides all eleven buttons.
        const bool offered = *tag == kNames[i].tag;
        buttons[i]->setActive(offered);
        // Index 8 is the first hatch, so "slock" is labelled LOCKER.
        if (offered)
            lookprobe::labelToggle(*buttons[i], drawers[i]->DrawerOpen, i < 8 ? "DRAWER" : "LOCKER");
    }
}

void DrawersInteraction::toggle(int index) { drawers.at(index)->PlayAnimationDoor(); }

void DrawersInteraction::press(int index) { drawers.at(index)->toggleAloud(); }

const SceneObject* DrawersInteraction::rayEye() const { return SeeRay.get(); }

LayerMask DrawersInteraction::rayLayers() const { return layersOnceStarted(*this, layerMask); }

bool DrawersInteraction::looksFor(std::string_view tag) const {
    return tagAmong(tag, kNames, [](const DrawerNames& drawer) { return drawer.tag; });
}

} // namespace nl
