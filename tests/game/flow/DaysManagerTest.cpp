/*
 * Follows the newDay sequence through a whole transition and checks what has changed at each
 * stage. At once it raises the day counter and takes the controls away; at 10 s it places everyone
 * and starts the opening, and at 13 s it hands over to the day checks. A counter that reaches 6
 * leads to game over instead. Tests disturb the scene, start the sequence, run to a time measured
 * from t0 and compare. Two probe behaviours take the places of the opening and the checks and note
 * when they were started.
 */
#include "game/flow/DaysManager.h"
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/WispethAI.h"
#include "game/enemies/WispethRaycast.h"
#include "game/flow/StartCam.h"
#include "game/flow/StartNewDay.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CameraFollow.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/JoyStick.h"
#include "game/player/MobileInput.h"
#include "game/player/handObjectMoves.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <sstream>

namespace nl {
namespace {

// A sixteenth of a second is exact in binary, so summed frame times reach whole seconds without
// error. The tests rely on this when they compare start times with 10.0 or 13.0 for equality; a
// step such as 1/50 would break them.
constexpr float kFrame = 1.f / 16.f;

// Stand-ins for the opening camera and the day checks that record when the day cycle starts
// their sequences (the real ones are other behaviours' work).
struct OpeningProbe : StartCam {
    std::vector<double> starts;
    // Calls the reflect of Behaviour and not that of StartCam, so the fields StartCam reflects are
    // not registered here. The name CameraNew is bound to the probe's own coroutine.
    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.sequence("CameraNew", &OpeningProbe::CameraNew);
    }
    // Notes the scene time and finishes without waiting, so each start adds exactly one entry.
    Sequence CameraNew() {
        starts.push_back(scene().time().time);
        co_return;
    }
};

struct DayCheckProbe : StartNewDay {
    std::vector<double> starts;
    void reflect(Reflector& r) override {
        Behaviour::reflect(r);
        r.sequence("CheckDays", &DayCheckProbe::CheckDays);
    }
    Sequence CheckDays() {
        starts.push_back(scene().time().time);
        co_return;
    }
};

// Reads the whole file into one string. If the file can't be opened the result is an empty string,
// with no error raised here.
std::string fixtureText() {
    std::ifstream file(NL_SOURCE_DIR "/tests/data/day-cycle.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Cases fill this by position, so the order of the fields matters: {0, 1, 1, 4} means difficulty
// 4.
struct Selection {
    int muldraSelector, nos, wispeth, difficulty;
};

class DayCycle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The probes must be registered before the load, since the scene text names its components
        // by type.
        g.engine.registry().add<OpeningProbe>("OpeningProbe");
        g.engine.registry().add<DayCheckProbe>("DayCheckProbe");
        scene = g.load(fixtureText(), NL_SOURCE_DIR "/tests/data/day-cycle.json");
        ASSERT_NE(scene, nullptr);
        days = at("Days").get<DaysManager>();
        opening = at("Flow").get<OpeningProbe>();
        checks = at("Flow").get<DayCheckProbe>();
        g.frames(16, kFrame);
        // The day cycle gives 75 at 13 s. Starting from 0 shows when that happens, and that
        // nothing sets it earlier.
        player().lookXLimit = 0;
    }

    SceneObject& at(std::string_view path) const {
        SceneObject* o = scene->findPath(path);
        // Throwing ends the test with the missing path in the message, where a null pointer would
        // crash it.
        if (!o)
            throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    // Reads the object's own switch and ignores its parents, so a child can count as on while its
    // parent is off.
    bool on(std::string_view path) const { return at(path).activeSelf(); }
    CharacterControl& player() const { return *at("Player").get<CharacterControl>(); }
    double now() const { return scene->time().time; }

    // Writes to the stored settings and leaves the scene alone; newDay reads them later, when the
    // morning comes.
    void select(Selection s) {
        keys::MuldraSelector.write(g.engine.settings(), s.muldraSelector);
        keys::Nos.write(g.engine.settings(), s.nos);
        keys::Wispeth.write(g.engine.settings(), s.wispeth);
        keys::Difficulty.write(g.engine.settings(), s.difficulty);
    }
    // t0 is taken first because newDay runs up to its first wait inside startSequence. The tests
    // can therefore check the first changes without running a frame.
    void startNewDay() {
        t0 = now();
        days->startSequence("newDay");
    }
    // Runs frames until `seconds` after the (first) start of newDay.
    void runTo(double seconds) {
        // Stops on the first frame at or after the target. A target already passed runs no frame
        // at all.
        while (now() < t0 + seconds)
            g.frames(1, kFrame);
    }
    std::vector<double> sinceStart(const std::vector<double>& times) const {
        std::vector<double> out;
        for (double t : times)
            out.push_back(t - t0);
        return out;
    }
    void expectPlacedAt(std::string_view object, std::string_view placement, bool rotation) {
        // Agents stand within a few centimetres of the floor they are put on.
        EXPECT_LT(glm::distance(at(object).position(), at(placement).position()), 0.05f) << object;
        if (rotation) {
            // A quaternion and its negative describe the same rotation, hence the absolute value.
            // A dot product of 0.9999 allows a difference of about 1.6 degrees.
            EXPECT_GT(std::abs(glm::dot(at(object).rotation(), at(placement).rotation())), 0.9999f)
                << object;
        }
    }

    test::GameFixture g;
    Scene* scene = nullptr;
    DaysManager* days = nullptr;
    OpeningProbe* opening = nullptr;
    DayCheckProbe* checks = nullptr;
    double t0 = 0;
};

TEST_F(DayCycle, StartSetsDayOneAndKeepsTheCounter) {
    EXPECT_EQ(days->DaysCounter, 1.0f);
    EXPECT_TRUE(days->Day1);
    EXPECT_FALSE(days->Day2 || days->Day3 || days->Day4 || days->Day5 || days->GameOver);
}

TEST_F(DayCycle, AtOnceTheCounterRisesAndEveryControlGoesAway) {
    // Set beforehand so that the check below shows the transition clearing it.
    days->RayWispeth->detected = true;
    startNewDay();
    EXPECT_EQ(days->DaysCounter, 2.0f);
    EXPECT_TRUE(on("Overlay"));
    for (const char* off : {"Player/FootSteps", "Cam", "Canvas/StartButton", "MainCamRig",
                            "Canvas/JoystickOB", "Canvas/Touch", "Canvas/Settings",
                            "Canvas/CrouchStand", "Canvas/HideButton", "Canvas/UnhideButton2"})
        EXPECT_FALSE(on(off)) << off;
    EXPECT_EQ(at("Player").tag(), "Untagged");
    // The explicit element type turns the different behaviours into Component pointers, so one
    // loop can check them all.
    for (Component* c : std::initializer_list<Component*>{
             days->HandItems.get(), days->MuldraAI.get(), days->GrandpaAI.get(), days->NOSAI.get(),
             days->WispethAIScript.get(), days->RayWispeth.get(), days->Joystick.get(),
             days->MobileInputScript.get(), days->PlayerAnim1.get(), days->PlayerAnim2.get()})
        EXPECT_FALSE(c->enabled()) << c->className();
    EXPECT_FALSE(days->RayWispeth->detected);
    EXPECT_TRUE(days->Day2);
    EXPECT_FALSE(days->Day1);
}

TEST_F(DayCycle, AtTenSecondsThePlayerWakesAndTheOpeningStarts) {
    select({0, 1, 1, 0});
    // From here to the start, each value is put where the morning must change it: low health, a
    // shaking view, a joystick knob off centre, camera and script off.
    days->RayWispeth->detected = true;
    days->Shake->setBool("Shake", true);
    days->WispethAIScript->playerHealth = 12;
    player().Handler->anchoredPosition = UiVec2{30, -20};
    at("PlayerCamera").setActive(false);
    days->Posss->setEnabled(false);
    startNewDay();
    // Stops one frame early, at 9.9375 s, to show that the morning has not begun.
    runTo(10 - kFrame);
    EXPECT_TRUE(on("Overlay")) << "nothing of the morning before 10 s";
    EXPECT_TRUE(opening->starts.empty());
    runTo(10);
    EXPECT_EQ(sinceStart(opening->starts), std::vector<double>{10.0});
    EXPECT_FALSE(on("Overlay"));
    EXPECT_TRUE(on("Canvas/Day2Text"));
    EXPECT_TRUE(on("FloorBlood") && on("StartCamera") && on("Canvas/BlackScreen"));
    EXPECT_TRUE(on("PlayerCamera"));
    EXPECT_FALSE(on("MainCamRig"));
    EXPECT_FALSE(on("Canvas/JoystickOB"));
    expectPlacedAt("Player", "Start", true);
    EXPECT_EQ(at("Player").tag(), "Player");
    for (int i = 1; i <= 4; ++i) {
        const std::string cam = "JumpscareCam" + std::to_string(i);
        expectPlacedAt(cam, "JsTrans" + std::to_string(i), true);
        EXPECT_FALSE(on(cam));
        EXPECT_TRUE(at(cam).get<PhysicsBody>()->isKinematic);
    }
    EXPECT_TRUE(days->PlayerRig->isKinematic && days->CamRig->isKinematic);
    EXPECT_FALSE(days->CamCol->enabled() || days->WispethCam->enabled());
    for (Component* c : std::initializer_list<Component*>{
             days->Player.get(), days->Joystick.get(), days->MobileInputScript.get(),
             days->TouchScreen.get(), days->PlayerAnim1.get(), days->MuldraAI.get(),
             days->RayWispeth.get(), days->WispethAIScript.get(), days->Posss.get()})
        EXPECT_TRUE(c->enabled()) << c->className();
    EXPECT_TRUE(days->Joystick->Idle);
    EXPECT_EQ(Vec2(player().Handler->anchoredPosition), Vec2(0));
    // Enemies are checked for position only; their rotation is left open.
    for (const char* enemy : {"Muldra", "Grandpa", "NOS", "Wispeth"})
        expectPlacedAt(std::string("Enemies/") + enemy, std::string("Respawn/") + enemy, false);
    EXPECT_EQ(days->WispethAIScript->playerHealth, 100.0f);
    EXPECT_EQ(days->WispethSound->volume(), 0.0f);
    EXPECT_FALSE(days->Shake->getBool("Shake"));
    EXPECT_FALSE(on("Canvas/WispethBlood"));
    EXPECT_EQ(scene->time().timeScale, 1.0f);
    EXPECT_TRUE(checks->starts.empty());
    // Still the 0 from SetUp: the player is in place but can't look up or down until 13 s.
    EXPECT_EQ(player().lookXLimit, 0.0f);
    // The flag was cleared in the frame before; the animator needs one more to get back to Idle.
    g.frames(1, kFrame);
    EXPECT_EQ(days->Shake->currentState(), "Idle");
}

TEST_F(DayCycle, AtThirteenSecondsTheDayChecksTakeOver) {
    startNewDay();
    runTo(13 - kFrame);
    EXPECT_TRUE(checks->starts.empty());
    EXPECT_TRUE(on("HideCam1"));
    runTo(13);
    EXPECT_EQ(sinceStart(checks->starts), std::vector<double>{13.0});
    EXPECT_FALSE(on("HideCam1") || on("HideCam2"));
    EXPECT_EQ(player().lookXLimit, 75.0f);
    // Runs well beyond the last step, so a second start of either sequence would show up in the
    // counts.
    runTo(30);
    EXPECT_EQ(opening->starts.size(), 1u);
    EXPECT_EQ(checks->starts.size(), 1u) << "the sequence has ended";
}

struct DayCase {
    float counterBefore;
    const char* title; // null: no title at all
    bool day4BloodAfter;
};

TEST_F(DayCycle, DayFlagsTitlesAndBloodMarksFollowTheCounter) {
    const DayCase cases[] = {{1, "Canvas/Day2Text", false},
                             {2, "Canvas/Day3Text", false},
                             {3, "Canvas/Day4Text", true},
                             {4, "Canvas/Day5Text", true},
                             {5, nullptr, false}};
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.counterBefore);
        for (int d = 2; d <= 5; ++d)
            at("Canvas/Day" + std::to_string(d) + "Text").setActive(false);
        // Starts from the opposite of the expected result, so the day itself has to switch the
        // marks.
        at("Day4Blood").setActive(!c.day4BloodAfter);
        at("FloorBlood").setActive(false);
        at("Player").setActive(true);
        days->DaysCounter = c.counterBefore;
        startNewDay();
        // 14 s is past the last step of an ordinary day, so the next pass doesn't overlap this
        // one. Only the final case, game over, still has something to come.
        runTo(14);
        // The counter rises by one as the day starts: 3 becomes day 4, and 5 becomes 6, which
        // matches GameOver, the sixth flag.
        const int day = static_cast<int>(c.counterBefore) + 1;
        const bool flags[] = {days->Day1, days->Day2, days->Day3,
                              days->Day4, days->Day5, days->GameOver};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(flags[i], i + 1 == day) << "flag of day " << i + 1;
        for (int d = 2; d <= 5; ++d) {
            const std::string title = "Canvas/Day" + std::to_string(d) + "Text";
            // The null test comes first because a string must not be compared with a null pointer.
            // Without a title, all four texts have to be off.
            EXPECT_EQ(on(title), c.title && title == c.title) << title;
        }
        EXPECT_EQ(on("Day4Blood"), c.day4BloodAfter);
        EXPECT_EQ(on("FloorBlood"), day <= 5);
    }
}

TEST_F(DayCycle, TheFifthLostDayIsGameOver) {
    days->DaysCounter = 5;
    // The enemies are caught in mid-chase, so the checks below show game over calling it off.
    for (auto* chasing :
         {&days->MuldraAI->chasing, &days->GrandpaAI->chasing, &days->NOSAI->chasing})
        *chasing = true;
    startNewDay();
    EXPECT_TRUE(days->GameOver);
    EXPECT_FALSE(on("Canvas") || on("Player") || on("Canvas/HideButton1"));
    EXPECT_EQ(at("Player").tag(), "Untagged");
    EXPECT_FALSE(days->MuldraAI->chasing || days->GrandpaAI->chasing || days->NOSAI->chasing);
    EXPECT_FALSE(days->MuldraAI->enabled() || days->WispethAIScript->enabled());
    for (PhysicsBody* rig : {days->MuldraRig.get(), days->GrandpaRig.get(), days->NOSRig.get(),
                             days->WispethRig.get()})
        EXPECT_TRUE(rig->isKinematic);
    runTo(10);
    EXPECT_TRUE(days->Box->enabled());
    EXPECT_TRUE(on("GameOverCam") && on("GameOverEnemies"));
    EXPECT_FALSE(on("Enemies") || on("Overlay") || on("Canvas"));
    EXPECT_FALSE(days->Player->enabled());
    for (const char* enemy : {"Muldra", "Grandpa", "NOS", "Wispeth"}) {
        // The enemies are moved to their game-over places and also switched off, so what the shot
        // shows is GameOverEnemies.
        expectPlacedAt(std::string("Enemies/") + enemy, std::string("GameOverPos/") + enemy, true);
        EXPECT_FALSE(on(std::string("Enemies/") + enemy));
    }
    runTo(13);
    EXPECT_FALSE(on("HideCam1") || on("HideCam2"));
    runTo(30);
    EXPECT_TRUE(opening->starts.empty() && checks->starts.empty());
    EXPECT_EQ(days->DaysCounter, 6.0f);
}

TEST_F(DayCycle, CountersOfSevenOrMoreOnlyRaiseTheCounterAndShowTheOverlay) {
    // The counter goes from 6 to 7 and from 9 to 10, values for which newDay has no day to play.
    for (float before : {6.0f, 9.0f}) {
        at("Cam").setActive(true);
        at("Overlay").setActive(false);
        days->DaysCounter = before;
        // A marker: an ordinary day would clear Day3 and switch Cam off, so both being on at the
        // end shows that neither happened.
        days->Day3 = true;
        startNewDay();
        runTo(30);
        EXPECT_EQ(days->DaysCounter, before + 1);
        EXPECT_TRUE(on("Overlay"));
        EXPECT_FALSE(on("Player/FootSteps"));
        EXPECT_TRUE(on("Cam") && days->Day3) << "no block ran";
        EXPECT_TRUE(opening->starts.empty());
    }
}

TEST_F(DayCycle, ASecondCatchInsideATransitionRaisesTheCounterTwice) {
    startNewDay();
    runTo(5);
    // Started directly and not through startNewDay, so t0 stays at the first start and all times
    // below count from there.
    days->startSequence("newDay");
    EXPECT_EQ(days->DaysCounter, 3.0f);
    EXPECT_TRUE(days->Day3);
    runTo(10);
    EXPECT_TRUE(on("Canvas/Day2Text")) << "the first run wakes the player into day 2";
    runTo(40);
    // The first run goes on with the block of day 3 after its own, so day 3 opens twice.
    EXPECT_EQ(sinceStart(opening->starts), (std::vector<double>{10, 15, 23}));
    // The first run opens at 10 s and checks at 13 s, then begins day 3 and does so again at 23 s
    // and 26 s. The second run, begun at 5 s, gives 15 s and 18 s.
    EXPECT_EQ(sinceStart(checks->starts), (std::vector<double>{13, 18, 26}));
    EXPECT_EQ(days->DaysCounter, 3.0f);
    EXPECT_TRUE(days->Day3 && on("Canvas/Day3Text"));
}

struct SelectionCase {
    Selection stored;
    bool muldra, grandpa, nos, ghostWalks;
};

TEST_F(DayCycle, TheMorningAppliesTheStoredEnemySelection) {
    // In these cases selector 0 keeps Muldra and Grandpa, 1 only Muldra, 2 only Grandpa and 7
    // neither. Difficulty 4 removes both of them and NOS whatever else is stored, but leaves the
    // ghost to its own setting.
    const SelectionCase cases[] = {
        {{0, 1, 1, 0}, true, true, true, true},    {{1, 0, 1, 1}, true, false, false, true},
        {{2, 1, 1, 2}, false, true, true, true},   {{7, 0, 1, 0}, false, false, false, true},
        {{0, 1, 0, 0}, true, true, true, false},   {{0, 1, 1, 4}, false, false, false, true},
        {{2, 1, 0, 4}, false, false, false, false}};
    for (const SelectionCase& c : cases) {
        const Selection& s = c.stored;
        SCOPED_TRACE(testing::Message() << s.muldraSelector << s.nos << s.wispeth << s.difficulty);
        select(s);
        // A pass with the ghost deselected leaves its agent off at speed 0, so both are restored
        // here. The 3 also shows that a selected ghost keeps its speed.
        days->WispethAIn->setEnabled(true);
        days->WispethAIn->speed = 3;
        days->DaysCounter = 1;
        startNewDay();
        runTo(10);
        EXPECT_EQ(on("Enemies/Muldra"), c.muldra);
        EXPECT_EQ(on("Enemies/Grandpa"), c.grandpa);
        EXPECT_EQ(on("Enemies/NOS"), c.nos);
        EXPECT_TRUE(on("Enemies/Wispeth")) << "the ghost's object is on either way";
        EXPECT_EQ(days->WispethAIn->enabled(), c.ghostWalks);
        EXPECT_EQ(days->WispethAIn->speed, c.ghostWalks ? 3.0f : 0.0f);
        // Lets the sequence finish at 13 s; starting the next pass sooner would leave two runs
        // active together.
        runTo(14);
    }
}

TEST_F(DayCycle, AMissingHouseResetEndsTheMorningAtThatStep) {
    scene->remove(at("HouseReset"));
    g.frames(1, kFrame);
    startNewDay();
    runTo(10);
    // Steps before the reset call ran ...
    expectPlacedAt("Player", "Start", false);
    EXPECT_TRUE(on("FloorBlood"));
    expectPlacedAt("Enemies/Muldra", "Respawn/Muldra", false);
    // ... the rest of the morning did not.
    EXPECT_FALSE(days->Jumpscare1Rig->isKinematic);
    EXPECT_FALSE(on("Canvas/Day2Text"));
    EXPECT_TRUE(on("Overlay"));
    EXPECT_FALSE(days->PlayerAnim1->enabled());
    // Logged exactly once: the sequence stops at the missing reference and doesn't try again.
    EXPECT_EQ(g.logged("reference 'Reset' is not set (in newDay)"), 1);
    runTo(20);
    EXPECT_TRUE(opening->starts.empty() && checks->starts.empty());
    EXPECT_EQ(player().lookXLimit, 0.0f);
    // The counter was raised at the very start and is not taken back when the sequence breaks off.
    EXPECT_EQ(days->DaysCounter, 2.0f);
}

// The game-over shot comes at 10 s, the final jumpscare at 23 s.
TEST_F(DayCycle, AtTheFifthLostDayTheFinalJumpscareComesThirteenSecondsAfterTheShot) {
    // Made movable first, so that finding it kinematic at 10 s is the work of game over.
    days->PlayerRig->isKinematic = false;
    days->DaysCounter = 5;
    startNewDay();
    runTo(10);
    EXPECT_TRUE(days->PlayerRig->isKinematic);
    Animator& jumper = *at("GameOverEnemies/Muldra").get<Animator>();
    // The last frame before the jumpscare, at 22.9375 s; the run after it goes one frame past 23
    // s.
    runTo(23 - kFrame);
    EXPECT_FALSE(jumper.getBool("Jumpscare"));
    EXPECT_TRUE(days->PlayerRig->isKinematic) << "nothing but the idle poses until then";
    runTo(23 + kFrame);
    EXPECT_TRUE(jumper.getBool("Jumpscare"));
    EXPECT_FALSE(days->PlayerRig->isKinematic) << "the player's body falls";
}

} // namespace
} // namespace nl
