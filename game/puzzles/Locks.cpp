/*
 * Runs the house's look-and-use puzzles from two tables and a set of operations. Each frame one
 * look ray decides which button and ring are shown; an operation then checks the inventory for its
 * item and either shows a hint or changes the puzzle's state. Flags such as SetLever and the screw
 * flags carry that result to later frames, where update acts on them. Other puzzles share the hint
 * timer kept here, so hints from several classes are taken down together.
 */
#include "game/puzzles/Locks.h"

#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "game/puzzles/Escape.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/LookRay.h"
#include "game/puzzles/Planks.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

namespace {
/// Seconds a puzzle hint stays up.
constexpr float kHintSeconds = 3;
} // namespace

/// A look-ray target: its tag, its offer button and its highlight ring (none for some).
struct Locks::Offer {
    // Compared with the tag of the object the ray hits; an operation retires an offer by setting
    // that object's tag to "Untagged".
    const char* tag;
    Ref<SceneObject> Locks::*button;
    // Null where the target has no ring, as for "piano"; updateOffers tests for it before use.
    Ref<SceneObject> Locks::*ring;
};

// In the order they are evaluated.
const Locks::Offer Locks::kOffers[] = {
    {"LeverPlace", &Locks::LeverButton, &Locks::RingLever},
    {"BookPlace", &Locks::BookButton, &Locks::RingBook},
    {"plank", &Locks::HammerButton1, &Locks::RingPlank1},
    {"plank2", &Locks::HammerButton2, &Locks::RingPlank2},
    {"plank3", &Locks::HammerButton3, &Locks::RingPlank3},
    {"plank4", &Locks::HammerButton4, &Locks::RingPlank4},
    {"lock", &Locks::PadlockButton, &Locks::RingLock},
    {"torus", &Locks::RopeButton, &Locks::RingRope},
    {"piano", &Locks::PianoButton, nullptr},
    {"pianodoor", &Locks::PainodoorButton, nullptr},
    {"startbox", &Locks::BoxButt0on, nullptr},
    {"itempanel", &Locks::PanelButton, nullptr},
    {"screw1", &Locks::Screw1Button, &Locks::Ring1},
    {"screw2", &Locks::Screw2Button, &Locks::Ring2},
    {"screw11", &Locks::ScrewMine1Button, &Locks::RingMine1},
    {"screw22", &Locks::ScrewMine2Button, &Locks::RingMine2},
    {"trig", &Locks::ChainnButton, &Locks::RingChainn},
};

/// One screw: the names its operation differs in.
struct Locks::Screw {
    const char* state;
    Ref<Animator> Locks::*anim;
    // Set as soon as the screw starts turning, and read by checkScrews.
    bool Locks::*removed;
    // Has to equal a name registered with r.sequence in reflect, since the sequence is started by
    // this string.
    const char* sequence;
};

// The order matters: Screw1, Screw2, Screw1Mine and Screw2Mine pick their row by index, 0 to 3.
const Locks::Screw Locks::kScrews[] = {
    {"Screw1", &Locks::Screw1Anim, &Locks::Screw1Removed, "Screwdriver1"},
    {"Screw2", &Locks::Screw2Anim, &Locks::Screw2Removed, "Screwdriver2"},
    {"Screw1Mine", &Locks::Screw1MineAnim, &Locks::Screw1MineRemoved, "Screwdriver11"},
    {"Screw2Mine", &Locks::Screw2MineAnim, &Locks::Screw2MineRemoved, "Screwdriver22"},
};

Locks::Locks() = default;
Locks::~Locks() = default;

void Locks::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SeeRay", SeeRay);
    r.field("layerMask", layerMask);
    r.field("textTimerOnOff", textTimerOnOff);
    r.field("textTimer", textTimer);
    r.field("Inventory", Inventory);
    r.field("EscapeScript", EscapeScript);
    r.field("PlankScript", PlankScript);
    r.field("LeverUp", LeverUp);
    r.field("Cutsceme", Cutsceme);
    r.field("Dust", Dust);
    r.field("CantOpenLeverText", CantOpenLeverText);
    r.field("LeverButton", LeverButton);
    r.field("AnimatedLever", AnimatedLever);
    r.field("RingLever", RingLever);
    r.field("HandLever", HandLever);
    r.field("DropLever", DropLever);
    r.field("PanelCol", PanelCol);
    r.field("Jail", Jail);
    r.field("SetLever", SetLever);
    r.field("NeedBookText", NeedBookText);
    r.field("BookButton", BookButton);
    r.field("PlacedBook", PlacedBook);
    r.field("RingBook", RingBook);
    r.field("HandBook", HandBook);
    r.field("DropBook", DropBook);
    r.field("PlacedBookTrigger", PlacedBookTrigger);
    r.field("BookShelfAnim", BookShelfAnim);
    r.field("SetBook", SetBook);
    r.field("NOSPARENT", NOSPARENT);
    r.field("nospos", nospos);
    r.field("NeedPadlockText", NeedPadlockText);
    r.field("PadlockButton", PadlockButton);
    r.field("RingLock", RingLock);
    r.field("LockRig", LockRig);
    r.field("BlockerRig", BlockerRig);
    r.field("Navv", Navv);
    r.field("RemovedBlocker", RemovedBlocker);
    r.field("NeedRopeText", NeedRopeText);
    r.field("RopeButton", RopeButton);
    r.field("RingRope", RingRope);
    r.field("PlatformAnim", PlatformAnim);
    r.field("Carel", Carel);
    r.field("RopeRig", RopeRig);
    r.field("TagBro", TagBro);
    r.field("Cut", Cut);
    r.field("CarOnGround", CarOnGround);
    r.field("PainodoorButton", PainodoorButton);
    r.field("PianoButton", PianoButton);
    r.field("PianodoorAnim", PianodoorAnim);
    r.field("PianoSound", PianoSound);
    r.field("PlayPianoCol", PlayPianoCol);
    r.field("BoxButt0on", BoxButt0on);
    r.field("BoxAnim", BoxAnim);
    r.field("PanelButton", PanelButton);
    r.field("NeedShotButton", NeedShotButton);
    r.field("HammerButton1", HammerButton1);
    r.field("HammerButton2", HammerButton2);
    r.field("HammerButton3", HammerButton3);
    r.field("HammerButton4", HammerButton4);
    r.field("RingPlank1", RingPlank1);
    r.field("RingPlank2", RingPlank2);
    r.field("RingPlank3", RingPlank3);
    r.field("RingPlank4", RingPlank4);
    r.field("NeedScrewdriverButton", NeedScrewdriverButton);
    r.field("Screwing", Screwing);
    r.field("Screw1Button", Screw1Button);
    r.field("Screw2Button", Screw2Button);
    r.field("Ring1", Ring1);
    r.field("Ring2", Ring2);
    r.field("Screw1Anim", Screw1Anim);
    r.field("Screw2Anim", Screw2Anim);
    r.field("Screws1", Screws1);
    r.field("Screws2", Screws2);
    r.field("Screw1Removed", Screw1Removed);
    r.field("Screw2Removed", Screw2Removed);
    r.field("Panel", Panel);
    r.field("ScrewMine1Button", ScrewMine1Button);
    r.field("ScrewMine2Button", ScrewMine2Button);
    r.field("RingMine1", RingMine1);
    r.field("RingMine2", RingMine2);
    r.field("Screw1MineAnim", Screw1MineAnim);
    r.field("Screw2MineAnim", Screw2MineAnim);
    r.field("Screws1Mine", Screws1Mine);
    r.field("Screws2Mine", Screws2Mine);
    r.field("Screw1MineRemoved", Screw1MineRemoved);
    r.field("Screw2MineRemoved", Screw2MineRemoved);
    r.field("Plate", Plate);
    r.field("ChainnButton", ChainnButton);
    r.field("RingChainn", RingChainn);
    r.field("RopeTrigger", RopeTrigger);
    r.field("ChainCutted", ChainCutted);
    r.field("RH1", RH1);
    r.field("RH2", RH2);
    r.op("NoText", &Locks::NoText);
    r.op("ActivateLever", &Locks::ActivateLever);
    r.op("PlaceBook", &Locks::PlaceBook);
    r.op("Padlock", &Locks::Padlock);
    r.op("Rope", &Locks::Rope);
    r.op("PianoDoor", &Locks::PianoDoor);
    r.op("Pianooo", &Locks::Pianooo);
    r.op("Box", &Locks::Box);
    r.op("panel", &Locks::panel);
    r.op("Screw1", &Locks::Screw1);
    r.op("Screw2", &Locks::Screw2);
    r.op("Screw1Mine", &Locks::Screw1Mine);
    r.op("Screw2Mine", &Locks::Screw2Mine);
    r.op("ERopeChain", &Locks::ERopeChain);
    // The first four names are also the last column of kScrews, and the other two are started by
    // checkScrews; a rename has to be made in both places.
    r.sequence("Screwdriver1", &Locks::Screwdriver1);
    r.sequence("Screwdriver2", &Locks::Screwdriver2);
    r.sequence("Screwdriver11", &Locks::Screwdriver11);
    r.sequence("Screwdriver22", &Locks::Screwdriver22);
    r.sequence("BothFalled", &Locks::BothFalled);
    r.sequence("BothFalledMine", &Locks::BothFalledMine);
}

void Locks::start() {
    // These four flags drive update, so a value of true left in them by the fields would open the
    // jail or the shelf, or count a screw as out, from the first frame.
    SetLever = false;
    SetBook = false;
    Screw1Removed = false;
    Screw2Removed = false;
    // Turns the ignored layers into the layers the ray can hit. This must happen once only, as a
    // second inversion restores the ignored set.
    layerMask = layerMask.inverted();
}

void Locks::update() {
    runHintTimer();
    updateOffers();
    checkScrews();
    // Set again on every frame while the flag holds; no operation here clears it, so the jail
    // stays open.
    if (SetLever)
        Jail->setBool("JAIL", true);
    if (SetBook)
        BookShelfAnim->play("BookShelfMove");
}

void Locks::runHintTimer() {
    if (!textTimerOnOff)
        return;
    // One count serves every hint and a new hint does not restart it: a hint shown 2 seconds into
    // the count goes down with the earlier one, about 1 second later.
    textTimer += time().deltaTime;
    if (textTimer > kHintSeconds) {
        // Cleared so that the next hint starts from zero and gets its full time.
        textTimer = 0;
        textTimerOnOff = false;
        NoText();
    }
}

// A miss keeps every offer as it is: turning to open space does not take an offer away.
void Locks::updateOffers() {
    const SceneObject* hit = lookedAt(*SeeRay, layerMask);
    if (!hit)
        return;
    // Every row is written on each hit, so at most the matching one stays on: a hit tagged
    // "plank2" shows HammerButton2 and RingPlank2 and hides the other 16 offers. A hit on
    // something with none of these tags, such as a plain wall, hides them all.
    for (const Offer& offer : kOffers) {
        const bool show = hit->compareTag(offer.tag);
        (this->*offer.button)->setActive(show);
        if (offer.ring)
            (this->*offer.ring)->setActive(show);
    }
}

// Each release follows the last of its conditions, whatever their order.
void Locks::checkScrews() {
    // The screw flags stay true, so panelReleased_ is what keeps the sequence from starting again
    // on every frame.
    if (Screw1Removed && Screw2Removed && !panelReleased_) {
        panelReleased_ = true;
        startSequence("BothFalled");
    }
    // The plate needs three things: both of its screws out and the chain cut by ERopeChain. With
    // the screws out first, cutting the chain releases it at the next check.
    if (Screw1MineRemoved && Screw2MineRemoved && ChainCutted && !plateReleased_) {
        plateReleased_ = true;
        startSequence("BothFalledMine");
    }
}

// Only shows the text and arms the timer; runHintTimer hides it later through NoText. A hint that
// NoText does not list would stay up.
void Locks::showHint(const Ref<SceneObject>& hint) {
    hint->setActive(true);
    textTimerOnOff = true;
}

// Hides every hint without asking which is showing, including those belonging to the planks, the
// garage lever and the escape, because they rely on the same timer.
void Locks::NoText() {
    NeedBookText->setActive(false);
    PlankScript->NeedHammerText->setActive(false);
    CantOpenLeverText->setActive(false);
    LeverUp->NeedBatteryText->setActive(false);
    NeedPadlockText->setActive(false);
    NeedRopeText->setActive(false);
    NeedShotButton->setActive(false);
    NeedScrewdriverButton->setActive(false);
    EscapeScript->CantEscapeyet->setActive(false);
}

void Locks::ActivateLever() {
    if (!Inventory->HasLever) {
        showHint(CantOpenLeverText);
        return;
    }
    AnimatedLever->setActive(true);
    // Takes down a hint left from an earlier try at once. The timer may still be running; when it
    // ends, NoText just hides the texts again.
    CantOpenLeverText->setActive(false);
    HandLever->setActive(false);
    DropLever->setActive(false);
    // The lever is used up here: the carried object, its drop control and the inventory flag go
    // together, so the inventory does not claim an item that is no longer in hand.
    Inventory->HasLever = false;
    PanelCol->setEnabled(false);
    // The jail is not opened here; update sees the flag and sets the animator's "JAIL".
    SetLever = true;
    Cutsceme->invoke("OnTask");
}

void Locks::PlaceBook() {
    if (!Inventory->HasTeddy) {
        showHint(NeedBookText);
        return;
    }
    NeedBookText->setActive(false);
    HandBook->setActive(false);
    DropBook->setActive(false);
    Inventory->HasTeddy = false;
    PlacedBookTrigger->setEnabled(false);
    PlacedBook->setActive(true);
    // Makes update play the shelf's move from now on.
    SetBook = true;
    placeNos();
}

// The book wakes the third enemy behind the shelf when it takes part, and hides it otherwise.
void Locks::placeNos() {
    // Only 1 and 0 are acted on; with another value NOSPARENT keeps the state and place it has.
    const int nos = keys::Nos.read(settings());
    if (nos == 1) {
        NOSPARENT->setActive(true);
        NOSPARENT->setPosition(nospos->position());
    } else if (nos == 0) {
        NOSPARENT->setActive(false);
    }
}

// Unlike the lever and the book, the item is not used up: HasPadlock stays true after the lock is
// off.
void Locks::Padlock() {
    if (!Inventory->HasPadlock) {
        showHint(NeedPadlockText);
        return;
    }
    NeedPadlockText->setActive(false);
    // A kinematic body is not moved by physics; clearing this on the blocker and the lock lets
    // both fall.
    BlockerRig->isKinematic = false;
    LockRig->isKinematic = false;
    LockRig->object().setTag("Untagged");
    // One of the conditions Escape needs before the car can leave.
    RemovedBlocker = true;
    Navv->setEnabled(false);
}

// Shares its tool and its hint with ERopeChain, and both release RopeRig, but only this one lowers
// the car.
void Locks::Rope() {
    if (!Inventory->HasChainCutter) {
        showHint(NeedRopeText);
        return;
    }
    NeedRopeText->setActive(false);
    PlatformAnim->play("Platform");
    RopeRig->isKinematic = false;
    // Set as the animations start, not when they end, so the car counts as lowered straight away.
    CarOnGround = true;
    TagBro->setTag("Untagged");
    Cut->play();
    Dust->setActive(true);
    Carel->play("PlatFormer");
}

void Locks::PianoDoor() {
    PianodoorAnim->play("Piano");
    // Once untagged the door is not offered again, so it opens a single time.
    PianodoorAnim->object().setTag("Untagged");
    PlayPianoCol->setActive(true);
}

void Locks::Pianooo() {
    PianoSound->play();
}

void Locks::Box() {
    BoxAnim->play("Box");
    BoxAnim->object().setTag("Untagged");
}

// No tool opens the item panel: a shot knocks it off.
void Locks::panel() {
    showHint(NeedShotButton);
}

void Locks::turnOutScrew(const Screw& screw) {
    if (!Inventory->HasScrew) {
        showHint(NeedScrewdriverButton);
        return;
    }
    NeedScrewdriverButton->setActive(false);
    const Ref<Animator>& anim = this->*screw.anim;
    anim->playFromStart(screw.state);
    // The tag goes before the screw itself does, so it is not offered again during the 0.8 seconds
    // it is still there.
    anim->object().setTag("Untagged");
    // Set now rather than on removal, so the waits in BothFalled and BothFalledMine run alongside
    // the last screw's own.
    this->*screw.removed = true;
    startSequence(screw.sequence);
    Screwing->play();
}

void Locks::Screw1() {
    turnOutScrew(kScrews[0]);
}

void Locks::Screw2() {
    turnOutScrew(kScrews[1]);
}

void Locks::Screw1Mine() {
    turnOutScrew(kScrews[2]);
}

void Locks::Screw2Mine() {
    turnOutScrew(kScrews[3]);
}

void Locks::ERopeChain() {
    if (!Inventory->HasChainCutter) {
        showHint(NeedRopeText);
        return;
    }
    NeedRopeText->setActive(false);
    RopeRig->isKinematic = false;
    RopeTrigger->setTag("Untagged");
    // The third condition for the plate, next to its two screws; checkScrews picks it up.
    ChainCutted = true;
    Cut->play();
    RH1->play("R1H");
    RH2->play("R2H");
}

// Removes at once when called; the delay lies in the waits of the sequences that call it.
void Locks::removeLater(const Ref<SceneObject>& object) {
    scene().remove(*object);
}

Sequence Locks::Screwdriver1() {
    // Leaves the turning animation, started in the same call, time to be seen before the screw
    // goes.
    co_await wait(0.8f);
    removeLater(Screws1);
}

Sequence Locks::Screwdriver2() {
    co_await wait(0.8f);
    removeLater(Screws2);
}

Sequence Locks::Screwdriver11() {
    co_await wait(0.8f);
    removeLater(Screws1Mine);
}

Sequence Locks::Screwdriver22() {
    co_await wait(0.8f);
    removeLater(Screws2Mine);
}

Sequence Locks::BothFalled() {
    // Longer than the 0.8 seconds a screw takes to go: the panel drops about 0.2 seconds after the
    // last screw has vanished.
    co_await wait(1);
    Panel->isKinematic = false;
}

Sequence Locks::BothFalledMine() {
    // Counted from the last of the three conditions. If that is a screw, the plate starts to fall
    // about 0.3 seconds before the screw is removed. The plate falls by animation, while the panel
    // is handed to physics.
    co_await wait(0.5f);
    Plate->play("fall");
}

const SceneObject* Locks::rayEye() const { return SeeRay.get(); }

// The mask changes meaning in start, from ignored layers to hit layers, so it is passed on
// together with this object rather than returned as it stands.
LayerMask Locks::rayLayers() const { return layersOnceStarted(*this, layerMask); }

bool Locks::looksFor(std::string_view tag) const {
    // Reads the same table as updateOffers, so a new row there is answered for here as well.
    return tagAmong(tag, kOffers, [](const Offer& offer) { return offer.tag; });
}

} // namespace nl
