/*
 * Polls the house's state each frame for five first encounters and queues a hint the first time
 * each one holds. The queue then drains through one ScreenLine, a hint at a time, so no hint cuts
 * another short. An encounter is marked as met when its hint is queued, not when it shows, and
 * nothing here clears the mark.
 */
#include "game/flow/FirstHints.h"

#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/EnterBearTrap.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiText.h"

namespace nl {

FirstHints::FirstHints() = default;
FirstHints::~FirstHints() = default;

void FirstHints::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Ghost", Ghost);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("NOS", NOS);
    r.field("DoorScript", DoorScript);
    r.field("PlayerScript", PlayerScript);
    r.field("Trap", Trap);
    r.field("Inventory", Inventory);
    // The line is a plain struct with no reflect of its own, so its panel and text are reflected
    // as fields of this behaviour.
    r.field("Panel", line.Panel);
    r.field("Text", line.Text);
    r.field("showSeconds", showSeconds);
}

const char* FirstHints::text(Encounter e) {
    switch (e) {
    case GhostSeen:
        return "Don't look at it: look away, hide, or crawl into a gap.";
    case Chase:
        return "You have been seen. Run: hide under a bed, or crawl into a gap it cannot follow.";
    case LockedDoor:
        return "Locked. Its key is somewhere in the house. Pause (II) to see what to do next.";
    case Trapped:
        return "A trap! Press and hold the button to pry it open. They heard it snap.";
    case CarryOne:
        return "You carry one thing at a time: picking up another drops this one.";
    case kEncounterCount:
        break;
    }
    return "";
}

void FirstHints::update() {
    // The locked text coming on while the player has control: the night's reset also tries the
    // study door, with the screen dark, and its text may still be on when control comes back.
    const bool lockedText = DoorScript->DoorIsLockedText->activeSelf();
    // True only in the frame the text comes on, which is enough because the loop below reads it in
    // the same update. The previous state is stored even without control, so a text already on
    // when control returns does not count.
    lockedDoorTried_ = lockedText && !lockedTextBefore_ && PlayerScript->canMove;
    lockedTextBefore_ = lockedText;
    for (int i = 0; i < kEncounterCount; ++i) {
        const auto e = static_cast<Encounter>(i);
        if (!met_[i] && happening(e)) {
            met_[i] = true;
            // Encounters that begin in the same frame queue in enum order: if a chase and a first
            // pickup coincide, the chase hint shows for the default 6 seconds, then the carry
            // hint.
            waiting_.push_back(e);
        }
    }
    // Ticking before the check lets the next hint take over in the very frame the old one runs
    // out.
    line.tick(time().deltaTime);
    if (!line.showing() && !waiting_.empty()) {
        line.show(text(waiting_.front()), showSeconds);
        waiting_.pop_front();
    }
}

// An enemy left out of the game (switched off) is not chasing.
bool FirstHints::chased() const {
    for (const Ref<ChasingEnemy>* enemy : {&Muldra, &Grandpa, &NOS})
        if ((*enemy)->isActiveAndEnabled() && (*enemy)->chasing)
            return true;
    return false;
}

bool FirstHints::happening(Encounter e) const {
    switch (e) {
    case GhostSeen:
        return Ghost->isActiveAndEnabled() && Ghost->DontGoAway;
    case Chase:
        return chased();
    case LockedDoor:
        return lockedDoorTried_;
    case Trapped: // a trap that let go is removed
        return Trap.get() && Trap->PlayerStucked;
    case CarryOne: {
        const Interact& hand = *Inventory;
        // One held item is enough, so the hint comes at the first pickup, before a second could
        // replace it.
        for (bool held : {hand.HasSecretKey, hand.HasBattery, hand.HasChainCutter, hand.HasOldKey,
                          hand.HasScrew, hand.HasPadlock, hand.HasTeddy, hand.HasHammer,
                          hand.HasShootgun, hand.HasLever})
            if (held)
                return true;
        return false;
    }
    case kEncounterCount:
        break;
    }
    return false;
}

} // namespace nl
