/*
 * Both ways out of the cutscene, Skip and the end of the timed sequence, meet in backToPlay, which
 * sets every object the sequence switched back to its playing state.
 */
#include "game/flow/CutsceneManager.h"

#include "game/player/handObjectMoves.h"
#include "platform/core/SceneObject.h"

namespace nl {

void CutsceneManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SkipButton", SkipButton);
    r.field("CutSceneCam", CutSceneCam);
    r.field("Player", Player);
    r.field("Canvas", Canvas);
    r.field("Settings", Settings);
    r.field("CrouchStand", CrouchStand);
    r.field("Drops", Drops);
    r.field("Enemies", Enemies);
    r.field("HandItems", HandItems);
    r.op("OnTask", &CutsceneManager::OnTask);
    r.op("Skip", &CutsceneManager::Skip);
    r.sequence("Cutscene", &CutsceneManager::Cutscene);
}

void CutsceneManager::OnTask() { startSequence("Cutscene"); }

void CutsceneManager::Skip() { backToPlay(); }

void CutsceneManager::backToPlay() {
    Enemies->setActive(true);
    SkipButton->setActive(false);
    CutSceneCam->setActive(false);
    Player->setActive(true);
    Canvas->setActive(true);
    Settings->setActive(true);
    CrouchStand->setActive(true);
    Drops->setActive(true);
    HandItems->setEnabled(true);
}

Sequence CutsceneManager::Cutscene() {
    HandItems->setEnabled(false);
    Enemies->setActive(false);
    co_await wait(1);
    Settings->setActive(false);
    CrouchStand->setActive(false);
    Drops->setActive(false);
    // The button appears only after the first wait: Skip does not stop the sequence, so a Skip
    // during that second would be undone by the steps below.
    SkipButton->setActive(true);
    CutSceneCam->setActive(true);
    Player->setActive(false);
    Canvas->setActive(false);
    HandItems->setEnabled(false);
    // Counted from the camera switch, so the whole sequence lasts about 11 s.
    co_await wait(10);
    backToPlay();
}

} // namespace nl
