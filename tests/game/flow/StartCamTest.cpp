/*
 * Plays StartCam's opening against the enemy scene and checks when each part of the game is handed
 * back to the player. The order is title and black at once, camera move at 4.1 s, control at 8.6
 * s, then enemies, loose items and look limit at 8.8 s. The Opening fixture loads either an
 * opening rig written out here or the one from the content template, and the tests bracket each
 * step by running the clock to just before and just after it. Further cases cover a hiding player,
 * the ghost setting and a later morning.
 */
#include "game/enemies/Muldra.h"
#include "game/flow/DaysManager.h"
#include "game/flow/StartCam.h"
#include "game/items/AddforceItems.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "game/player/HidePlayer.h"
#include "game/player/handObjectMoves.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "tests/support/EnemyScene.h"
#include "tests/support/GameFixture.h"

namespace nl {
namespace {

constexpr float kFrame = 1.f / 50.f;

// The enemy scene with an opening camera rig: titles, a fade, a panel, a look area.
const std::string kOpening = R"(,
  {"name": "Opening", "components": [{"type": "StartCam", "fields": {
     "StartCamera": "Opening/StartCamera", "Day1Text": "Opening/Day1", "Day2Text": "Opening/Day2",
     "Day3Text": "Opening/Day3", "Day4Text": "Opening/Day4", "Day5Text": "Opening/Day5",
     "CameraAnim": "Opening/StartCamera:Animator", "Joystick": "UI/Joystick", "SettingsButton": "UI/Settings",
     "CrouchStandController": "UI/CrouchStand", "Crosshair": "UI/Crosshair", "Panel": "Opening/Panel",
     "MainCam": "Days/MainCam", "Days": "Days:DaysManager", "BlackScreen": "Opening/Black",
     "BlackScreenAnim": "Opening/Black:Animator", "HandItems": "Hands:handObjectMoves", "Player": "Player",
     "PlayerScript": "Player:CharacterControl", "BlackScreenUnderbed": "UI/BlackScreen", "Drops": "UI/Drop",
     "MuldraAI": "Enemies/Muldra:Muldra", "GrandpaAI": "Enemies/Grandpa:Grandpa", "NOSAI": "Enemies/NOS:NOS",
     "TouchSceeen": "Opening/Touch:FixedTouchField", "Addforce1": "Items/1", "Addforce2": "Items/2",
     "Addforce3": "Items/3", "Addforce4": "Items/4", "Addforce5": "Items/5", "Addforce6": "Items/6",
     "Addforce7": "Items/7", "Addforce8": "Items/8", "Addforce9": "Items/9", "Addforce10": "Items/10",
     "FollowPlayerPos": "PlayerCam:CameraFollow", "GAI": "Enemies/Muldra:NavAgent",
     "GRAI": "Enemies/Grandpa:NavAgent", "NOSAaI": "Enemies/NOS:NavAgent", "HideScript1": "Bed1:HidePlayer",
     "HideScript2": "Bed2:HidePlayer", "HideScript3Car": "Car:HidePlayer"}}],
   "children": [
     {"name": "StartCamera", "active": false, "components": [{"type": "Animator", "fields": {
        "states": [{"name": "Still"}, {"name": "StartAnimation"}]}}]},
     {"name": "Day1", "active": false}, {"name": "Day2", "active": false}, {"name": "Day3", "active": false},
     {"name": "Day4", "active": false}, {"name": "Day5", "active": false}, {"name": "Panel"},
     {"name": "Black", "active": false, "components": [{"type": "Animator", "fields": {
        "states": [{"name": "Clear"}, {"name": "black"}]}}]},
     {"name": "Touch", "components": [{"type": "FixedTouchField"}]}]})";

// The same opening from the content template: its camera, fade and titles are its own parts.
const std::string kOpeningTemplate = R"(,
  {"template": "OpeningCamera", "name": "Opening", "overrides": {".": {"fields": {"StartCam": {
     "Joystick": "UI/Joystick", "SettingsButton": "UI/Settings", "CrouchStandController": "UI/CrouchStand",
     "Crosshair": "UI/Crosshair", "Panel": "UI/Drop", "MainCam": "Days/MainCam", "Days": "Days:DaysManager",
     "HandItems": "Hands:handObjectMoves", "Player": "Player", "PlayerScript": "Player:CharacterControl",
     "BlackScreenUnderbed": "UI/BlackScreen", "Drops": "UI/Drop",
     "MuldraAI": "Enemies/Muldra:Muldra", "GrandpaAI": "Enemies/Grandpa:Grandpa", "NOSAI": "Enemies/NOS:NOS",
     "FollowPlayerPos": "PlayerCam:CameraFollow", "GAI": "Enemies/Muldra:NavAgent",
     "GRAI": "Enemies/Grandpa:NavAgent", "NOSAaI": "Enemies/NOS:NavAgent", "HideScript1": "Bed1:HidePlayer",
     "HideScript2": "Bed2:HidePlayer", "HideScript3Car": "Car:HidePlayer", "TouchSceeen": "Touch:FixedTouchField",
     "Addforce1": "Items/1", "Addforce2": "Items/2", "Addforce3": "Items/3", "Addforce4": "Items/4",
     "Addforce5": "Items/5", "Addforce6": "Items/6", "Addforce7": "Items/7", "Addforce8": "Items/8",
     "Addforce9": "Items/9", "Addforce10": "Items/10"}}}}},
  {"name": "Touch", "components": [{"type": "FixedTouchField"}]})";

// Holds one engine and the scene loaded by open(), which each test has to call first because s is
// null until then.
struct Opening : ::testing::Test {
    // Prepares the state the opening is expected to change. It returns void because googletest's
    // fatal assertions can be used only in functions that return nothing.
    void open(int wispeth = 0, bool fromTemplate = false) {
        // Written before the load, so the scene's components already find the ghost choice when
        // they start.
        keys::Wispeth.write(g.engine.settings(), wispeth);
        const std::string scene = test::enemyScene("Muldra", "[-10, 0, -8]", "[17, 0, 19]",
                                                   fromTemplate ? kOpeningTemplate : kOpening);
        s = fromTemplate ? g.load(test::withIncludes(scene, "\"enemies/opening.json\""), test::kTemplateSceneFile)
                         : g.load(scene);
        ASSERT_NE(s, nullptr);
        // The items, Muldra's agent and her script are switched off before the first frame, so
        // finding them on after 8.8 s proves that the opening enabled them.
        for (int n = 1; n <= 10; ++n)
            s->findPath("Items/" + std::to_string(n))->get<AddforceItems>()->setEnabled(false);
        s->findPath("Enemies/Muldra")->get<NavAgent>()->setEnabled(false);
        s->findPath("Enemies/Muldra")->get<Muldra>()->setEnabled(false);
        g.frames(1, kFrame);
    }
    bool on(std::string_view path) const { return s->findPath(path)->activeSelf(); }
    // True as soon as one of the four is shown, so expecting false checks that all four are
    // hidden; expecting true would prove just one.
    bool controlsOn() const {
        return on("UI/Joystick") || on("UI/Settings") || on("UI/Crosshair") || on("UI/CrouchStand");
    }
    CharacterControl& player() const { return *s->findPath("Player")->get<CharacterControl>(); }
    void runTo(double t) {
        // The small tolerance absorbs rounding in the summed frame times; without it a clock a
        // hair short of t would run one frame too many.
        while (s->time().time < t - 1e-6)
            g.frames(1, kFrame);
    }
    test::GameFixture g;
    Scene* s = nullptr;
};

TEST_F(Opening, BlackAndTitleAtOnceTheMoveFromFourPointOneControlAtEightPointSixEnemiesAtEightPointEight) {
    open();
    // Read after the frame that open() runs, and used as the origin for the steps below. Each step
    // is checked one frame before its time and two frames after, for example at t0 + 4.08 and t0 +
    // 4.14 for the camera move.
    const double t0 = s->time().time; // the frame the house started in
    EXPECT_TRUE(on("Opening/Day1") && on("Opening/Black") && on("Opening/StartCamera"));
    EXPECT_FALSE(controlsOn() || on("Opening/Panel") || on("Days/MainCam"));
    EXPECT_FALSE(player().canMove);
    EXPECT_EQ(player().lookXLimit, 0);
    Animator& move = *s->findPath("Opening/StartCamera")->get<Animator>();
    runTo(t0 + 4.1 - kFrame);
    EXPECT_NE(move.currentState(), "StartAnimation");
    runTo(t0 + 4.1 + 2 * kFrame);
    EXPECT_EQ(move.currentState(), "StartAnimation");
    runTo(t0 + 8.6 - kFrame);
    EXPECT_FALSE(player().canMove || controlsOn()) << "no control for the first 8.6 s";
    runTo(t0 + 8.6 + 2 * kFrame);
    EXPECT_TRUE(player().canMove);
    EXPECT_TRUE(on("UI/Joystick") && on("Opening/Panel") && on("Days/MainCam"));
    EXPECT_FALSE(on("Opening/StartCamera") || on("Opening/Black"));
    EXPECT_TRUE(s->findPath("Hands")->get<handObjectMoves>()->enabled());
    // Control returns in two stages: at 8.6 s the player can walk, but the look limit is still 0
    // and Muldra's agent is still off. Both change at 8.8 s.
    EXPECT_EQ(player().lookXLimit, 0);
    EXPECT_FALSE(s->findPath("Enemies/Muldra")->get<NavAgent>()->enabled());
    runTo(t0 + 8.8 + 2 * kFrame);
    EXPECT_EQ(player().lookXLimit, 75) << "the ghost is off";
    EXPECT_TRUE(s->findPath("Enemies/Muldra")->get<NavAgent>()->enabled());
    EXPECT_TRUE(s->findPath("Items/4")->get<AddforceItems>()->enabled());
    EXPECT_TRUE(s->findPath("Enemies/Muldra")->get<Muldra>()->walking);
}

// Hiding switches the Player object off, and the step at 8.6 s does not bring it back. The one at
// 8.8 s has to end the hiding, show the player and clear Muldra's HidingCheck together.
TEST_F(Opening, APlayerHidingWhenTheDayWasLostLeavesTheHidingPlaceAtTheEnd) {
    open();
    s->findPath("Bed1")->get<HidePlayer>()->Hide();
    // These are plain scene times, not offsets from t0. The opening starts within about a frame of
    // zero, so 8.7 and 8.9 still lie on either side of the 8.8 s step.
    runTo(8.7);
    EXPECT_FALSE(on("Player"));
    runTo(8.9);
    EXPECT_TRUE(on("Player"));
    EXPECT_FALSE(s->findPath("Bed1")->get<HidePlayer>()->hiding);
    EXPECT_FALSE(s->findPath("Enemies/Muldra")->get<Muldra>()->HidingCheck);
}

TEST_F(Opening, WithTheGhostInPlayTheLookLimitStaysForTheGhostToSet) {
    open(1);
    runTo(9.5);
    // By 9.5 s the last step is well past; with the ghost off the limit would be 75 by now.
    EXPECT_EQ(player().lookXLimit, 0);
}

TEST_F(Opening, ANewMorningShowsItsOwnTitleAndRunsTheSameTimeline) {
    open();
    // Runs past the first opening so that the controls are on again and start() has something to
    // take away.
    runTo(9);
    s->findPath("Opening")->get<StartCam>()->stopAllSequences();
    s->findPath("Days")->get<DaysManager>()->DaysCounter = 3;
    // Called directly, with no frame before the checks, so the title for day 3 and the loss of
    // control must both happen inside start().
    s->findPath("Opening")->get<StartCam>()->start();
    EXPECT_TRUE(on("Opening/Day3"));
    EXPECT_FALSE(player().canMove || controlsOn());
    const double t0 = s->time().time;
    // Drops whatever start() set running, so that control coming back at 8.6 s is owed to
    // CameraNew alone. No frame runs between reading t0 and starting the sequence, so its timeline
    // counts from t0.
    s->findPath("Opening")->get<StartCam>()->stopAllSequences();
    s->findPath("Opening")->get<StartCam>()->startSequence("CameraNew");
    runTo(t0 + 8.6 - kFrame);
    EXPECT_FALSE(player().canMove);
    runTo(t0 + 8.6 + 2 * kFrame);
    EXPECT_TRUE(player().canMove);
}

// Checks the template's look rather than its switches: at 4.0 s, just before the move, the shades
// are up and the camera is still; at 6.5 s the shades are gone and the camera has travelled more
// than one unit.
TEST_F(Opening, TheContentRigIsBlackUntilTheMoveThenClearsWhileTheCameraMovesAndTheTitleGoes) {
    open(0, true);
    const double t0 = s->time().time;
    const char* shades[] = {"Opening/Overlay/BlackScreen/Shade1", "Opening/Overlay/BlackScreen/Shade4"};
    EXPECT_TRUE(on("Opening/Overlay/Titles/Day1") && on("Opening/StartCamera") && on("Opening/Overlay/BlackScreen"));
    SceneObject& cam = *s->findPath("Opening/StartCamera/Cam");
    const Vec3 from = cam.position();
    runTo(t0 + 4.0);
    // Visibility is asked through the hierarchy, because a shade whose own flag is on is still
    // hidden when a parent is off.
    for (const char* shade : shades)
        EXPECT_TRUE(s->findPath(shade)->activeInHierarchy()) << shade << ": black until the move";
    EXPECT_LT(glm::length(cam.position() - from), 0.01f);
    runTo(t0 + 6.5);
    for (const char* shade : shades)
        EXPECT_FALSE(s->findPath(shade)->activeInHierarchy()) << shade << ": clear while the camera moves";
    EXPECT_GT(glm::length(cam.position() - from), 1.f);
    EXPECT_FALSE(on("Opening/Overlay/Titles/Day1")) << "the title fades with the black";
    runTo(t0 + 8.7);
    EXPECT_FALSE(on("Opening/StartCamera") || on("Opening/Overlay/BlackScreen"));
    EXPECT_TRUE(player().canMove);
}

} // namespace
} // namespace nl
