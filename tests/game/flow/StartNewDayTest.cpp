/*
 * Checks how StartNewDay turns stored settings into the state of the house: enemy speeds and
 * detection, ghost, fog, locks, boards, music and the doll. The fixture writes the settings first,
 * then loads the setup scene and runs one frame, so the choices are in place when the components
 * start. Tables cover the difficulty levels and the enemy selection. The last two tests change the
 * scene by hand, to show which choices are enforced on each frame and which are applied again when
 * the CheckDays sequence runs on a new morning.
 */
#include "game/flow/StartNewDay.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiToggle.h"
#include "tests/support/GameFixture.h"

#include <optional>

namespace nl::test {
namespace {

constexpr float kFrame = 1.f / 50.f;
// Scene values that no level sets stay as they are.
constexpr float kSceneSpeed = 9, kSceneDetection = 11, kSceneGhostSpeed = 8, kSceneDrain = 7;

// The starting values are picked to make changes visible. The boards alternate on and off, fog is
// on, the locks are off, and speeds and ranges differ from the ones the levels set, so a level
// that leaves something alone can be told from one that writes it. The include path is relative to
// the file name given to load.
const std::string kSetupScene = R"({"include": ["../../content/items/house-reset.json"], "objects": [
  {"name": "Render", "components": [{"type": "RenderSettings", "fields": {"fog": {"enabled": true}}}]},
  {"template": "SceneSetup", "name": "Setup"},
  {"name": "Enemies", "children": [
    {"name": "Muldra", "components": [{"type": "Muldra", "fields": {"chaseSpeed": 9, "detectionDistance": 11}}]},
    {"name": "Grandpa", "components": [{"type": "Grandpa", "fields": {"chaseSpeed": 9, "detectionDistance": 11}}]},
    {"name": "NOS", "components": [{"type": "NOS", "fields": {"chaseSpeed": 9, "detectionDistance": 11}}]}]},
  {"name": "Wispeth", "components": [{"type": "WispethAI", "fields": {"m_speed": 8, "healthDecreaseRate": 7}}]},
  {"name": "Puzzles", "children": [{"name": "ExtremeLocks", "active": false}, {"name": "CreakBoard"}, {"name": "CreakBoard2", "active": false},
    {"name": "CreakBoard3"}, {"name": "CreakBoard4", "active": false}, {"name": "CreakBoard5"},
    {"name": "CreakBoard6", "active": false}]},
  {"name": "HouseMusic", "components": [{"type": "SoundSource", "fields": {"synth": {"preset": "chaseMusic"}}}]},
  {"name": "Canvas", "components": [{"type": "UiRect"}], "children": [{"name": "PauseMenu", "components": [{"type": "UiRect"}],
    "children": [{"name": "Music", "components": [{"type": "UiRect"}, {"type": "UiToggle", "fields": {"isOn": false}}]}]}]},
  {"name": "Player", "components": [{"type": "CharacterControl"}]},
  {"name": "Days", "components": [{"type": "DaysManager"}]},
  {"name": "Items", "children": [{"name": "Doll"}]}
]})";

// A value of -1 means the setting is not written, so 0 remains a real choice. The engine lives as
// long as the test, so a setting left at -1 keeps what an earlier load in the same test wrote.
struct Stored {
    int difficulty = -1, muldraSelector = -1, nos = -1, wispeth = -1, music = -1, kx = -1;
};

class StartNewDayTest : public ::testing::Test {
  protected:
    // Can be called repeatedly in one test; scene then points to the newest load, and at() and the
    // other helpers search that one. References taken from an earlier load should not be carried
    // over.
    void load(const Stored& s) {
        SettingsStore& store = g.engine.settings();
        const std::pair<const IntKey*, int> values[] = {
            {&keys::Difficulty, s.difficulty}, {&keys::MuldraSelector, s.muldraSelector},
            {&keys::Nos, s.nos},               {&keys::Wispeth, s.wispeth},
            {&keys::Music, s.music},           {&keys::KX, s.kx}};
        for (const auto& [key, value] : values)
            if (value >= 0)
                key->write(store, value);
        scene = g.load(kSetupScene, NL_SOURCE_DIR "/tests/data/setup.json");
        ASSERT_NE(scene, nullptr);
        g.frames(1, kFrame);
    }
    SceneObject& at(const std::string& path) const { return *scene->findPath(path); }
    // The house's creaky boards: "Puzzles/CreakBoard", then "Puzzles/CreakBoard2" .. 6.
    static std::string board(int n) { return "Puzzles/CreakBoard" + (n == 1 ? "" : std::to_string(n)); }
    bool on(const std::string& path) const { return at(path).activeSelf(); }
    // Fetches the enemy through its base type, so one loop can check Muldra, Grandpa and NOS
    // alike.
    ChasingEnemy& chaser(const std::string& name) const { return *at(name).get<ChasingEnemy>(); }
    WispethAI& ghost() const { return *at("Wispeth").get<WispethAI>(); }
    bool fog() const { return scene->system<RenderWorld>()->fogEnabled(); }

    GameFixture g;
    Scene* scene = nullptr;
};

TEST_F(StartNewDayTest, EachLevelSetsItsSpeedsDetectionGhostFogLocksAndBoards) {
    struct Level {
        int stored;
        std::optional<float> speed; // Muldra and Grandpa; NOS gets nosSpeed
        float nosSpeed, ghostSpeed, drain;
        bool fog;
        float detection[3];
        bool locks;
        bool boards[6];
        bool chasersOn;
    };
    // Marks a detection distance the level leaves at the scene's value. Reading level 2 as an
    // example: all three chasers run at 3.5 and still detect at 11, the ghost drains 30, fog goes
    // off, board 2 is switched on and board 3 off.
    const float u = kSceneDetection;
    const Level levels[] = {
        {0, 1.5f, 1.5f, 2, 10, false, {20, 20, 25}, false, {0, 0, 0, 0, 0, 0}, true},
        {1, 2, 2, 3, 20, false, {u, u, u}, false, {1, 0, 0, 0, 0, 1}, true},
        {2, 3.5f, 3.5f, 3, 30, false, {u, u, u}, false, {1, 1, 0, 0, 1, 1}, true},
        {3, 5, 5, 4, 50, true, {u, u, u}, true, {1, 1, 1, 1, 1, 1}, true},
        {4, std::nullopt, 2, 2, 20, false, {u, u, u}, false, {1, 0, 0, 0, 0, 1}, false},
        {5, 7, 7, 5, 60, true, {70, 70, 70}, true, {1, 1, 1, 1, 1, 1}, true},
        // A stored number that names no level changes none of them.
        {9, kSceneSpeed, kSceneSpeed, kSceneGhostSpeed, kSceneDrain, true, {u, u, u}, false, {1, 0, 1, 0, 1, 0}, true},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.stored));
        // Selector 0 with NOS and ghost chosen keeps everyone in play, so a chaser found off is
        // the work of the level itself, as in level 4.
        load({.difficulty = l.stored, .muldraSelector = 0, .nos = 1, .wispeth = 1});
        const char* names[3] = {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS"};
        for (int i = 0; i < 3; ++i) {
            // Index 2 is NOS, which has its own column. Level 4 gives no speed for the other two,
            // so they are expected to keep 9 while NOS gets 2.
            const float speed = i == 2 ? l.nosSpeed : l.speed.value_or(kSceneSpeed);
            EXPECT_EQ(chaser(names[i]).chaseSpeed, speed) << names[i];
            EXPECT_EQ(chaser(names[i]).detectionDistance, l.detection[i]) << names[i];
            EXPECT_EQ(on(names[i]), l.chasersOn) << names[i];
        }
        EXPECT_EQ(ghost().m_speed, l.ghostSpeed);
        EXPECT_EQ(ghost().healthDecreaseRate, l.drain);
        EXPECT_EQ(fog(), l.fog);
        EXPECT_EQ(on("Puzzles/ExtremeLocks"), l.locks);
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(on(board(b + 1)), l.boards[b]) << "board " << b + 1;
    }
}

TEST_F(StartNewDayTest, TheEnemySelectionDecidesWhoIsOn) {
    struct Case {
        int muldraSelector, nos;
        bool muldra, grandpa, nosOn;
    };
    // Selector 1 leaves Muldra, 2 leaves Grandpa, and 0 or an unlisted number such as 7 keeps
    // both; NOS depends on its own setting.
    const Case cases[] = {{0, 1, true, true, true},   {1, 0, true, false, false},
                          {2, 1, false, true, true},  {7, 0, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.muldraSelector) + "/" + std::to_string(c.nos));
        // Level 1 is used because level 4 would switch the chasers off whatever the selection
        // says.
        load({.difficulty = 1, .muldraSelector = c.muldraSelector, .nos = c.nos, .wispeth = 1});
        EXPECT_EQ(on("Enemies/Muldra"), c.muldra);
        EXPECT_EQ(on("Enemies/Grandpa"), c.grandpa);
        EXPECT_EQ(on("Enemies/NOS"), c.nosOn);
    }
}

TEST_F(StartNewDayTest, MusicGhostAndCollectibleFollowTheStoredChoices) {
    // With the ghost off the look limit must be 75, and a stored KX of 1 removes the doll. The
    // second load reverses the choices; the toggle is off in the scene, so finding it on there
    // must come from the stored music setting.
    load({.wispeth = 0, .music = 0, .kx = 1});
    EXPECT_FALSE(at("HouseMusic").get<SoundSource>()->isPlaying());
    EXPECT_FALSE(at("Canvas/PauseMenu/Music").get<UiToggle>()->isOn());
    EXPECT_FALSE(on("Wispeth"));
    EXPECT_EQ(at("Player").get<CharacterControl>()->lookXLimit, 75);
    EXPECT_FALSE(on("Items/Doll"));

    load({.wispeth = 1, .music = 1, .kx = 0});
    EXPECT_TRUE(at("HouseMusic").get<SoundSource>()->isPlaying());
    EXPECT_TRUE(at("Canvas/PauseMenu/Music").get<UiToggle>()->isOn());
    EXPECT_TRUE(on("Wispeth"));
    EXPECT_TRUE(on("Items/Doll"));
}

TEST_F(StartNewDayTest, TheGhostAndPracticeChoicesAreEnforcedEveryFrameUntilGameOver) {
    load({.difficulty = 4, .wispeth = 0});
    CharacterControl& player = *at("Player").get<CharacterControl>();
    // Undoes the choices by hand; a single frame must put all four back off and restore the look
    // limit.
    for (const char* name : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS", "Wispeth"})
        at(name).setActive(true);
    player.lookXLimit = 0;
    g.frames(1, kFrame);
    for (const char* name : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS", "Wispeth"})
        EXPECT_FALSE(on(name)) << name;
    EXPECT_EQ(player.lookXLimit, 75);

    // A day count of 6 stands for game over here. The same objects are switched on again and must
    // now survive two frames, which shows that the enforcement has ended.
    at("Days").get<DaysManager>()->DaysCounter = 6;
    for (const char* name : {"Enemies/Muldra", "Wispeth"})
        at(name).setActive(true);
    g.frames(2, kFrame);
    EXPECT_TRUE(on("Enemies/Muldra") && on("Wispeth"));
}

TEST_F(StartNewDayTest, EachNewMorningReappliesTheSelection) {
    load({.difficulty = 1, .muldraSelector = 2, .nos = 1, .wispeth = 1});
    DaysManager& days = *at("Days").get<DaysManager>();
    // Selector 2 excludes Muldra, so having her on is a marker: she stays on if CheckDays does
    // nothing and goes off if it applies the selection.
    at("Enemies/Muldra").setActive(true);
    days.DaysCounter = 1;
    at("Setup").get<StartNewDay>()->startSequence("CheckDays");
    EXPECT_TRUE(on("Enemies/Muldra")); // day 1 is no new morning

    days.DaysCounter = 2;
    // No frame runs before the checks, so the sequence must do this work as soon as it is started,
    // before its first wait.
    at("Setup").get<StartNewDay>()->startSequence("CheckDays");
    EXPECT_FALSE(on("Enemies/Muldra"));
    EXPECT_TRUE(on("Enemies/Grandpa") && on("Enemies/NOS"));

    // The settings change while the scene is running, so the next morning has to read the store
    // again instead of reusing what it read at the load.
    keys::Difficulty.write(g.engine.settings(), 4);
    keys::Nos.write(g.engine.settings(), 0);
    // All boards and the fog are switched on first, so level 4 has something to undo: boards 2 to
    // 5 and the fog must go off, while 1 and 6 stay.
    for (int b = 1; b <= 6; ++b)
        at(board(b)).setActive(true);
    scene->system<RenderWorld>()->setFogEnabled(true);
    days.DaysCounter = 3;
    at("Setup").get<StartNewDay>()->startSequence("CheckDays");
    EXPECT_FALSE(fog());
    EXPECT_EQ(ghost().healthDecreaseRate, 20);
    EXPECT_EQ(ghost().m_speed, 2);
    EXPECT_EQ(chaser("Enemies/NOS").chaseSpeed, 2);
    EXPECT_FALSE(on("Enemies/NOS"));
    const bool boards[6] = {true, false, false, false, false, true};
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(on(board(b + 1)), boards[b]) << b + 1;
}

} // namespace
} // namespace nl::test
