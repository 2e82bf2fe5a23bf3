/*
 * Runs the player's one-item inventory and the prompts for things within reach. update probes
 * along SeeRay and gives the tag to showOffers, which switches the prompts; the pick and drop ops
 * then all lead to pick or drop with an Item. That value indexes both kCatalogue, which holds
 * tags, flags and scene names, and items, which holds the bound scene parts. pick empties the hand
 * of other items through swapOut before it ends, which keeps at most one flag true. Dropped items
 * are fresh copies, found again later by name, not by a kept reference.
 */
#include "game/items/Interact.h"

#include "game/menus/SettingsKeys.h"
#include "game/puzzles/BearTrap.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

namespace {

constexpr float kProbeLength = 3;

// What ties each item to the scene: its probe tag, its flag, the names of its parts, and the
// names of its placed object and of the copies a pick takes away.
struct ItemNames {
    // Compared exactly and with case, so "hammer" matches but "Hammer" does not.
    const char* tag;
    // A pointer to member, so one piece of code can read and write ten separately named flags.
    bool Interact::*flag;
    const char* parts[10]; // in ItemParts order
    const char* placedName;
    const char* lastCopyName; // the second copy a pick removes
};

// Rows must stay in the order of the Item enum, because has, pick and showOffers index this table
// by item: Shotgun is 8, and row 8 holds "shotgun" and HasShootgun. The spelling of the part names
// varies from row to row and serves as the field key in reflect, so it can't be tidied here alone.
const ItemNames kCatalogue[Interact::kItemCount] = {
    {"Battery", &Interact::HasBattery,
     {"Battery", "BatteryButton", "BatteryText", "BatteryDropButton", "BatteryHand", "BatteryRig",
      "newBattery", "newBatteryOG", "RingBattery", "BatterySound"},
     "BatteryObj", "BatteryObj(Clone)"},
    {"chaincutter", &Interact::HasChainCutter,
     {"ChainCutter", "ChainCutterButton", "ChainCutterText", "ChainCutterDropButton",
      "ChainCutterHand", "ChainCutterRig", "newChainCutter", "newChainCutterOG", "RingChain",
      "ChainCutterSound"},
     "ChainCutterObj", "ChainCutterObj(Clone)"},
    {"oldkey", &Interact::HasOldKey,
     {"OldKey", "OldKeyButton", "OldKeyText", "OldkeyDropButton", "OldKeyHand", "OldKeyRig",
      "newOldKey", "newOldKeyOG", "RingOldKey", "OldKeySound"},
     "KeyObj", "KeyObj(Clone)"},
    {"secretkey", &Interact::HasSecretKey,
     {"SecretKey", "SecretKeyButton", "SecretKeyText", "SecretkeyDropButton", "SecretKeyHand",
      "SecretKeyRig", "newSecretKey", "newSecretKeyOG", "RingSecretKey", "SecretKeySound"},
     "SecretkeyObj", "SecretkeyObj(Clone)"},
    {"screwdriver", &Interact::HasScrew,
     {"screw", "screwbutton", "screwtext", "screwdrop", "screwhand", "screwrig", "newScrew",
      "newScrewOG", "Screwring", "screwsound"},
     "ScrewdriverObj", "ScrewdriverObj(Clone)"},
    {"padlock", &Interact::HasPadlock,
     {"Padlock", "PadlockButton", "padlocktext", "droppadlock", "handpadlock", "rigpadlock",
      "newPadlock", "newPadlockOG", "ringpadlock", "padlocksound"},
     "PadlockKeyObj", "PadlockKeyObj(Clone)"},
    {"teddy", &Interact::HasTeddy,
     {"Teddy", "TeddyButton", "TeddyText", "DropTeddy", "HandTeddy", "rigTeddy", "newTeddy",
      "newTeddyOG", "ringTeddy", "TeddySound"},
     "BookObj", "Book(Clone)"},
    {"hammer", &Interact::HasHammer,
     {"Hammer", "HammerButton", "HammerText", "DropHammer", "HandHammer", "rigHammer",
      "newHammer", "newHammerOG", "ringHammer", "HammerSound"},
     "HammerObj", "HammerObj(Clone)"},
    {"shotgun", &Interact::HasShootgun,
     {"Shotgun", "ShotgunButton", "ShotgunText", "DropShotgun", "HandShotgun", "rigShotgun",
      "newShotgun", "newShotgunOG", "ringShotgun", "ShotgunSound"},
     "GunObj", "GunObj(Clone)"},
    {"lever", &Interact::HasLever,
     {"Lever", "LeverButton", "LeverText", "DropLever", "HandLever", "RigLever", "newLever",
      "newLeverOG", "RingLevel", "LeverSound"},
     "LeverObj", "LeverObj(Clone)"},
};

// Does no range check; the loops that use it stay within 0..9.
Interact::Item itemAt(int index) { return static_cast<Interact::Item>(index); }

} // namespace

Interact::Interact() = default;
Interact::~Interact() = default;

void Interact::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SeeRay", SeeRay);
    r.field("dropPoint", dropPoint);
    r.field("layerMask", layerMask);
    r.field("playerTaken", playerTaken);
    r.field("ItemLastSeen", ItemLastSeen);
    r.field("SKIBIDIDOPDOPYESYES", SKIBIDIDOPDOPYESYES);
    r.field("RINGSKIBIDSIBIDOP", RINGSKIBIDSIBIDOP);
    r.field("ToiletSound", ToiletSound);
    r.field("KXButton", KXButton);
    r.field("KXPanel", KXPanel);
    r.field("KXItem", KXItem);
    r.field("HasSecretKey", HasSecretKey);
    r.field("HasBattery", HasBattery);
    r.field("HasChainCutter", HasChainCutter);
    r.field("HasOldKey", HasOldKey);
    r.field("HasScrew", HasScrew);
    r.field("HasPadlock", HasPadlock);
    r.field("HasTeddy", HasTeddy);
    r.field("HasHammer", HasHammer);
    r.field("HasShootgun", HasShootgun);
    r.field("HasLever", HasLever);
    r.field("Trap", Trap);
    for (int i = 0; i < kItemCount; ++i) {
        ItemParts& p = items[i];
        // n[0] to n[9] follow the member order of ItemParts. The names are plain strings, so the
        // compiler can't notice two swapped entries; they would simply bind a scene object to the
        // wrong part.
        const char* const* n = kCatalogue[i].parts;
        r.field(n[0], p.world);
        r.field(n[1], p.pickButton);
        r.field(n[2], p.promptText);
        r.field(n[3], p.dropButton);
        r.field(n[4], p.hand);
        r.field(n[5], p.rig);
        r.field(n[6], p.copySource);
        r.field(n[7], p.secondWorld);
        r.field(n[8], p.ring);
        if (i == Shotgun)
            r.field("ShootButton", ShootButton);
        r.field(n[9], p.sound);
        if (i == Shotgun)
            r.field("ShootButtonX", ShootButtonX);
    }
    r.field("Microdoor", Microdoor);
    r.field("Microdoorbutton", Microdoorbutton);
    r.field("Fill", Fill);
    r.field("Hold", Hold);
    r.op("PickBattery", &Interact::PickBattery);
    r.op("PickChainCutter", &Interact::PickChainCutter);
    r.op("PickOldKey", &Interact::PickOldKey);
    r.op("PickSecretKey", &Interact::PickSecretKey);
    r.op("PickUpScrewdriver", &Interact::PickUpScrewdriver);
    r.op("PickUpPadlock", &Interact::PickUpPadlock);
    r.op("PickTeddy", &Interact::PickTeddy);
    r.op("PickHammer", &Interact::PickHammer);
    r.op("PickShotgun", &Interact::PickShotgun);
    r.op("PickUpLever", &Interact::PickUpLever);
    r.op("DropBattery", &Interact::DropBattery);
    r.op("DropChainCutter", &Interact::DropChainCutter);
    r.op("DropOldKey", &Interact::DropOldKey);
    r.op("DropSecretKey", &Interact::DropSecretKey);
    r.op("DropScrewdriver", &Interact::DropScrewdriver);
    r.op("DropPadlock", &Interact::DropPadlock);
    r.op("Dropteddy", &Interact::Dropteddy);
    r.op("DroppHammmmmerrr", &Interact::DroppHammmmmerrr);
    r.op("DropshooootGun", &Interact::DropshooootGun);
    r.op("DropppLever", &Interact::DropppLever);
    r.op("KX", &Interact::KX);
    r.op("Microdooor", &Interact::Microdooor);
    r.op("Toilet", &Interact::Toilet);
}

void Interact::start() {
    HasBattery = false;
    HasChainCutter = false;
    // From here on the mask holds the layers to probe instead of those to ignore, so this must
    // happen exactly once.
    layerMask = layerMask.inverted();
}

// Returns a reference, so callers can also assign: has(Shotgun) = true sets HasShootgun.
bool& Interact::has(Item item) { return this->*kCatalogue[item].flag; }

void Interact::update() {
    const SceneObject& ray = *SeeRay;
    if (playerTaken)
        return;
    // A miss keeps the prompts of the last object hit on screen.
    if (const auto tag = lookprobe::hitTag(*this, ray, kProbeLength, layerMask))
        showOffers(*tag);
}

void Interact::showOffers(const std::string& tag) {
    // Every prompt is written on every hit, not just the matching one. With "hammer", index 7 is
    // switched on and the other nine off; a tag that matches nothing clears them all.
    for (int i = 0; i < kItemCount; ++i) {
        const bool hit = tag == kCatalogue[i].tag;
        items[i].pickButton->setActive(hit);
        items[i].promptText->setActive(hit);
        items[i].ring->setActive(hit);
    }
    Microdoorbutton->setActive(tag == "microdoor");
    const bool trap = tag == "beartrap";
    Fill->setActive(trap);
    Hold->setActive(trap);
    // The trap is told on each hit whether it is the thing looked at. A miss does not reach this
    // line, so the last value stays.
    Trap->seeTrap = trap;
    SKIBIDIDOPDOPYESYES->setActive(tag == "toilet");
    RINGSKIBIDSIBIDOP->setActive(tag == "toilet");
    KXButton->setActive(tag == "kx");
}

// Picking first puts the new item in the hand, then clears its objects out of the house, then
// empties the hand of the other items. The carried item is skipped in that loop, so picking it
// again does not drop it.
void Interact::pick(Item item) {
    ItemParts& p = items[item];
    if (item == Shotgun)
        ShootButtonX->setActive(true);
    p.pickButton->setActive(false);
    p.promptText->setActive(false);
    p.ring->setActive(false);
    p.hand->setActive(true);
    // Two flags can be true from here until swapOut has cleared the old one in the loop below.
    has(item) = true;
    p.dropButton->setActive(true);
    p.sound->play();
    p.rig->isKinematic = false;
    p.world->setActive(false);
    // Up to three objects leave the scene in one pick: the placed one here, one "(Clone)" copy in
    // the loop, and one under lastCopyName at the end. For most rows the last two names are equal;
    // for the teddy they are "BookObj(Clone)" and "Book(Clone)".
    removeFirstActive(kCatalogue[item].placedName);
    // Limits the copy search to the first pass that handles another item: index 0, or index 1 when
    // the battery is picked.
    bool firstCopyGone = false;
    for (int other = 0; other < kItemCount; ++other) {
        if (other == item)
            continue;
        // Does nothing for items not in the hand. Picking the hammer while holding the old key
        // spawns a key copy at dropPoint and clears HasOldKey.
        swapOut(itemAt(other));
        hideOtherParts(itemAt(other));
        if (!firstCopyGone)
            removeFirstActive(std::string(kCatalogue[item].placedName) + "(Clone)");
        firstCopyGone = true;
    }
    removeFirstActive(kCatalogue[item].lastCopyName);
    // swapOut leaves the drop button of the item it puts down showing, so the other nine are
    // switched off here.
    hideDropButtons(item);
    // Also covers a shotgun that was just swapped away, since swapOut does not touch this control.
    ShootButton->setActive(item == Shotgun);
}

// The swap: a carried item lands at the drop point.
void Interact::swapOut(Item carried) {
    if (!has(carried))
        return;
    ItemParts& p = items[carried];
    p.hand->setActive(false);
    has(carried) = false;
    scene().spawn(*p.copySource, dropPoint->position(), dropPoint->rotation());
    // The original stays hidden, and the spawned copy takes its place in the house.
    p.world->setActive(false);
}

void Interact::hideOtherParts(Item other) {
    ItemParts& p = items[other];
    if (!p.hand->activeSelf())
        return;
    p.world->setActive(false);
    p.secondWorld->setActive(false);
}

// Does not test has(item), so callers must name the item in the hand; for another item a copy
// would still be spawned.
void Interact::drop(Item item) {
    ItemParts& p = items[item];
    scene().spawn(*p.copySource, dropPoint->position(), dropPoint->rotation());
    has(item) = false;
    p.hand->setActive(false);
    // No index equals -1, so all ten drop buttons go off.
    hideDropButtons(-1);
    // Needs no test for the shotgun: after a drop the hand is empty, whatever was in it.
    ShootButton->setActive(false);
    ItemLastSeen->setPosition(p.copySource->position());
}

void Interact::hideDropButtons(int except) {
    for (int i = 0; i < kItemCount; ++i)
        if (i != except)
            items[i].dropButton->setActive(false);
}

// Switched off at once so a second search in the same call finds the next copy, not this one.
void Interact::removeFirstActive(const std::string& name) {
    // No match is a normal outcome, for instance when pick looks for a copy of an item that was
    // never dropped.
    if (SceneObject* found = scene().find(name)) {
        found->setActive(false);
        scene().remove(*found);
    }
}

void Interact::KX() {
    scene().remove(*KXItem);
    KXPanel->setActive(true);
    keys::KX.write(settings(), 1);
}

void Interact::Microdooor() {
    Microdoor->play("MicroDoorOpen");
    // The door no longer answers to "microdoor", so the next probe hit on it hides the button and
    // the door can't be offered again.
    Microdoor->object().setTag("Untagged");
}

void Interact::Toilet() { ToiletSound->play(); }

const SceneObject* Interact::rayEye() const { return SeeRay.get(); }

LayerMask Interact::rayLayers() const { return layersOnceStarted(*this, layerMask); }

// The ten items and the four other things showOffers answers to.
bool Interact::looksFor(std::string_view tag) const {
    // Must list the same tags as showOffers; a new prompt there needs its tag added here too.
    return tagAmong(tag, kCatalogue, [](const ItemNames& item) { return item.tag; }) || tag == "microdoor" ||
           tag == "beartrap" || tag == "toilet" || tag == "kx";
}

} // namespace nl
