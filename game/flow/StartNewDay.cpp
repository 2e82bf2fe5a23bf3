/*
 * Turns the stored settings into scene state. start() applies each choice in turn, with the
 * difficulty level after the enemy choices so that its switches have the last word. On days 1 to 5
 * update() then repeats the switch-offs for the ghost and the Practice level, undoing whatever
 * turned those objects on in between. CheckDays() reapplies part of the setup for days 2 to 5 and
 * leaves the speeds and boards of the other levels alone. The numbers of a level come from one
 * table, kLevels, indexed by the stored value.
 */
#include "game/flow/StartNewDay.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "game/flow/EnemySelection.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiToggle.h"

#include <optional>

namespace nl {

namespace {

// Index i names boards[i], so index 0 is board 1 and index 5 is board 6.
const char* const kBoardNames[StartNewDay::kBoardCount] = {
    "CreackFloor1", "CreackFloor2", "CreackFloor3", "CreackFloor4", "CreackFloor5", "CreackFloor6"};

constexpr float kLookLimitWithoutGhost = 75;

// What one difficulty level sets; nullopt keeps the scene's value.
struct LevelSettings {
    float chaseSpeed;
    // Set in the Practice row alone.
    bool nosOnly; // the speed goes to NOS alone and every chasing enemy is switched off first
    float ghostSpeed;
    float healthDrain;
    bool fogOff;
    // An empty pair of braces in a row leaves all three distances unset, so the scene's own values
    // stay.
    std::optional<float> detection[3]; // Muldra, Grandpa, NOS
    bool extremeLocks;
    bool boardPairs[3]; // 1+6, 2+5, 3+4
};

// By stored level: 0 Easy, 1 Normal, 2 Hard, 3 Extreme, 4 Practice, 5 Nightmare.
const LevelSettings kLevels[6] = {
    {1.5f, false, 2, 10, true, {20.f, 20.f, 25.f}, false, {false, false, false}},
    {2, false, 3, 20, true, {}, false, {true, false, false}},
    {3.5f, false, 3, 30, true, {}, false, {true, true, false}},
    {5, false, 4, 50, false, {}, true, {true, true, true}},
    {2, true, 2, 20, true, {}, false, {true, false, false}},
    {7, false, 5, 60, false, {70.f, 70.f, 70.f}, true, {true, true, true}},
};

// Exact float comparison works here because small whole numbers have exact float values; 0, 6 or
// 2.5 give false.
bool isPlayDay(float counter) {
    return counter == 1.0f || counter == 2.0f || counter == 3.0f || counter == 4.0f || counter == 5.0f;
}

} // namespace

StartNewDay::StartNewDay() = default;
StartNewDay::~StartNewDay() = default;

void StartNewDay::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("NOS", NOS);
    r.field("Wispeth", Wispeth);
    r.field("MuldraAI", MuldraAI);
    r.field("GrandpaAI", GrandpaAI);
    r.field("NosAI", NosAI);
    r.field("WispethAII", WispethAII);
    r.field("ExtremeLocks", ExtremeLocks);
    for (int i = 0; i < kBoardCount; ++i)
        r.field(kBoardNames[i], boards[i]);
    r.field("Music", Music);
    r.field("MusicToggleIngame", MusicToggleIngame);
    r.field("Player", Player);
    r.field("Days", Days);
    r.field("KX", KX);
    r.sequence("CheckDays", &StartNewDay::CheckDays);
}

void StartNewDay::start() {
    RenderWorld* render = scene().system<RenderWorld>();
    if (!render)
        throw MissingReference("RenderWorld");
    render->quality().setVSyncCount(0);
    applyMuldraSelector();
    // Only 1 and 0 act; with another stored value NOS stays as the scene has it.
    const int nos = keys::Nos.read(settings());
    if (nos == 1)
        NOS->setActive(true);
    else if (nos == 0)
        NOS->setActive(false);
    applyMusic();
    const int wispeth = keys::Wispeth.read(settings());
    if (wispeth == 1)
        Wispeth->setActive(true);
    else if (wispeth == 0)
        applyGhostChoice();
    // applyLevel() indexes kLevels without a bounds check, so the value has to pass this test
    // first. It runs after the enemy switches above because Practice must also turn off a NOS that
    // was just turned on.
    const int level = keys::Difficulty.read(settings());
    if (isDifficultyLevel(level))
        applyLevel(level);
    // Interact::KX() stores this 1 when the collectible is taken.
    if (keys::KX.read(settings()) == 1)
        KX->setActive(false);
}

void StartNewDay::update() {
    if (!isPlayDay(Days->DaysCounter))
        return;
    // The key is read again each frame, but only 0 has an effect: storing 1 later does not bring
    // the ghost back from here.
    if (keys::Wispeth.read(settings()) == 0)
        applyGhostChoice();
    if (keys::Difficulty.read(settings()) == static_cast<int>(DifficultyLevel::Practice))
        switchChasersOff();
}

Sequence StartNewDay::CheckDays() {
    const float day = Days->DaysCounter;
    if (day == 2.0f || day == 3.0f || day == 4.0f || day == 5.0f) {
        // These values repeat the Practice row of kLevels, so a change to that row has to be made
        // here as well.
        if (keys::Difficulty.read(settings()) == static_cast<int>(DifficultyLevel::Practice)) {
            switchChasersOff();
            setFog(false);
            WispethAII->healthDecreaseRate = 20;
            WispethAII->m_speed = 2;
            NosAI->chaseSpeed = 2;
            switchBoardPairs(true, false, false);
        }
        // Runs after the Practice switch-off, so it decides last within this call; on Practice, a
        // chaser it turns on goes off again at the next update().
        applyMuldraSelector();
        if (keys::Wispeth.read(settings()) == 0)
            applyGhostChoice();
        // Only the switch-off is repeated; a stored 1 does not turn NOS on here.
        if (keys::Nos.read(settings()) == 0)
            NOS->setActive(false);
    }
    // The work is done by now; the wait only makes the sequence last longer for whoever waits on
    // it.
    co_await wait(1);
}

void StartNewDay::applyMuldraSelector() {
    // The nl:: prefix is needed: without it the name would resolve to this member, which takes no
    // arguments.
    nl::applyMuldraSelector(keys::MuldraSelector.read(settings()), Muldra, Grandpa);
}

void StartNewDay::applyMusic() {
    const int music = keys::Music.read(settings());
    if (music == 1) {
        Music->play();
        MusicToggleIngame->setValue(true);
    } else if (music == 0) {
        Music->stop();
        MusicToggleIngame->setValue(false);
    }
}

// Callers come here only when the ghost key reads 0. Both writes set fixed values, so repeating
// them every frame gives the same result, but it also overrides any other look limit set
// meanwhile.
void StartNewDay::applyGhostChoice() {
    Wispeth->setActive(false);
    Player->lookXLimit = kLookLimitWithoutGhost;
}

// Needs a level from 0 to 5. Level 0, for example, gives all three chasers speed 1.5, the ghost
// speed 2 and drain 10, detection distances 20, 20 and 25, and no creaky boards.
void StartNewDay::applyLevel(int level) {
    const LevelSettings& s = kLevels[level];
    if (s.nosOnly) {
        switchChasersOff();
        NosAI->chaseSpeed = s.chaseSpeed;
    } else {
        MuldraAI->chaseSpeed = s.chaseSpeed;
        GrandpaAI->chaseSpeed = s.chaseSpeed;
        NosAI->chaseSpeed = s.chaseSpeed;
    }
    WispethAII->m_speed = s.ghostSpeed;
    WispethAII->healthDecreaseRate = s.healthDrain;
    // False in the table means the fog is left untouched, not that it is switched on; extremeLocks
    // below works the same way.
    if (s.fogOff)
        setFog(false);
    // The order must match the columns of detection, since one index serves both.
    ChasingEnemy* chasers[3] = {&*MuldraAI, &*GrandpaAI, &*NosAI};
    for (int i = 0; i < 3; ++i)
        if (s.detection[i])
            chasers[i]->detectionDistance = *s.detection[i];
    if (s.extremeLocks)
        ExtremeLocks->setActive(true);
    switchBoardPairs(s.boardPairs[0], s.boardPairs[1], s.boardPairs[2]);
}

void StartNewDay::switchChasersOff() {
    Muldra->setActive(false);
    Grandpa->setActive(false);
    NOS->setActive(false);
}

void StartNewDay::switchBoardPairs(bool first, bool second, bool third) {
    // The list mirrors around its middle: (true, false, false) switches on boards 1 and 6 and
    // switches off 2 to 5.
    const bool on[kBoardCount] = {first, second, third, third, second, first};
    for (int i = 0; i < kBoardCount; ++i)
        boards[i]->setActive(on[i]);
}

void StartNewDay::setFog(bool on) {
    RenderWorld* render = scene().system<RenderWorld>();
    if (!render)
        throw MissingReference("RenderWorld");
    render->setFogEnabled(on);
}

} // namespace nl
