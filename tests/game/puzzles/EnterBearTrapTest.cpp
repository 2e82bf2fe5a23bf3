/*
 * Drives a bear trap through simulated frames, pointer presses and falling tools, and checks how
 * it catches, holds and releases the player. The fixture loads the scene; the tests then move
 * objects or press the screen, run frames, and read the results back by object path. A frame lasts
 * 0.02 s, so the frame counts stand for times. A freed trap leaves the scene, which shows as a
 * path that no longer resolves.
 */
#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/player/CharacterControl.h"
#include "game/player/JoyStick.h"
#include "game/puzzles/BearTrap.h"
#include "game/puzzles/EnterBearTrap.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/game/puzzles/TrapScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// Both pointers lead into the loaded scene, so a new load means fetching them again, and trap may
// be read only while trapGone() is false.
struct BearTrapRoom : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    EnterBearTrap* trap = nullptr;

    void SetUp() override {
        s = g.load(trapScene());
        ASSERT_NE(s, nullptr);
        g.frames(1);
        trap = s->findPath("Trap")->get<EnterBearTrap>();
    }
    // Gives null for a path that has left the scene, which trapGone() relies on; shown() needs a
    // path that exists.
    SceneObject* object(const char* path) { return s->findPath(path); }
    bool shown(const char* path) { return s->findPath(path)->activeSelf(); }
    Input& input() { return s->system<InputSystem>()->input(); }
    float controlBar() { return object("TrapUi/Hold")->get<UiImage>()->fillAmount(); }
    bool trapGone() { return object("Trap") == nullptr; }
    void stepIn() {
        object("Player")->setPosition(Vec3(0, 0, 3));
        g.frames(2);
    }
    /// The lower right corner, where the press-and-hold control sits.
    Vec2 control() { return Vec2(input().screenSize().x - 50, 50); }
    /// Where the active camera shows the trap's side part.
    Vec2 trapOnScreen() {
        const RenderWorld& world = *s->system<RenderWorld>();
        // The divide by w gives -1 to 1 on each axis, and adding 1 and halving gives 0 to 1. A
        // part in the middle of the view has 0, so it becomes 0.5 and lands at half the screen
        // size. The y axis is not flipped, since control() also counts y from the bottom.
        const Vec4 clip = world.activeCamera()->viewProjection(world.aspect()) *
                          Vec4(object("Trap/Part1")->position(), 1);
        return (Vec2(clip) / clip.w + 1.f) * 0.5f * input().screenSize();
    }
    // The tool falls at the same x and z where stepIn() puts the player; 60 frames give it 1.2 s
    // to land and take effect.
    void drop(const char* item) {
        object(item)->setPosition(Vec3(0, 1.5f, 3));
        g.frames(60);
    }
};

TEST_F(BearTrapRoom, WalkingInSnapsTheTrapHoldsThePlayerAndLuresMuldraAndNosOnly) {
    object("Player")->get<CharacterControl>()->canMove = true;
    stepIn();
    EXPECT_TRUE(trap->PlayerStucked);
    EXPECT_FALSE(shown("SettingsButton"));
    EXPECT_FALSE(shown("Joystick"));
    EXPECT_TRUE(shown("Blood"));
    EXPECT_TRUE(object("Joystick")->get<JoyStick>()->Idle);
    EXPECT_EQ(object("Player")->get<Animator>()->currentState(), "Idleee");
    EXPECT_TRUE(object("Trap/Jaws")->get<ClipPlayer>()->isPlaying("Beartrap"));
    EXPECT_TRUE(object("Trap/Snap")->get<SoundSource>()->isPlaying());
    for (const char* part : {"Trap/Part1", "Trap/Part2", "Trap/Part3", "Trap/Jaws"})
        EXPECT_EQ(object(part)->tag(), "beartrap") << part;
    EXPECT_TRUE(object("Trap")->get<PhysicsBody>()->isKinematic);
    EXPECT_EQ(object("Handler")->get<UiRect>()->anchoredPosition.x, 0);
    EXPECT_TRUE(object("Muldra")->get<Muldra>()->goitem);
    EXPECT_TRUE(object("Nos")->get<NOS>()->goitem);
    EXPECT_FALSE(object("Grandpa")->get<Grandpa>()->searching);
    // The lure point moves to the jaws, so the two enemies sent after it head for the caught
    // player.
    EXPECT_EQ(object("LurePoint")->position(), object("Trap/Jaws")->position());
    EXPECT_TRUE(object("Trap")->get<BoxCollider>()->enabled())
        << "the catching volume stays on while the player is held";

    // One second after the snap, the catch volume, the jaws' clip player and the sound are
    // switched off, yet the hold goes on.
    g.frames(50);
    EXPECT_FALSE(object("Trap/Catch")->get<BoxCollider>()->enabled());
    EXPECT_FALSE(object("Trap/Jaws")->get<ClipPlayer>()->enabled());
    EXPECT_FALSE(object("Trap/Snap")->get<SoundSource>()->enabled());
    EXPECT_TRUE(trap->PlayerStucked);
}

TEST_F(BearTrapRoom, HoldingTheControlForTwoAndAHalfSecondsFreesThePlayerAndTheTrapIsGone) {
    stepIn();
    input().pointerDown(0, control());
    // The bar gains 0.4 a second, or 0.008 a frame, and the press itself adds 0.02: 120 frames
    // give 0.96 + 0.02 = 0.98, just short of full. Five more bring it to 1.02.
    g.frames(120); // 2.4 s
    EXPECT_TRUE(trap->PlayerStucked);
    EXPECT_LT(controlBar(), 1);
    g.frames(5);
    ASSERT_TRUE(trapGone());
    EXPECT_TRUE(shown("SettingsButton"));
    EXPECT_TRUE(shown("Joystick"));
    EXPECT_FALSE(shown("Blood"));
    EXPECT_TRUE(object("Player")->get<CharacterControl>()->canMove);
    EXPECT_TRUE(object("FreedSound")->get<SoundSource>()->isPlaying());
    input().pointerUp(0, control());
    g.frames(1);
}

TEST_F(BearTrapRoom, LettingGoEarlyDrainsTheBarSlowlyAndAPressResumesFromThere) {
    stepIn();
    input().pointerDown(0, control());
    g.frames(50); // 1 s held: 0.4 and the press's nudge
    input().pointerUp(0, control());
    // This frame lets the release take effect before the bar is read. It may already drain a
    // little, which the tolerance of 0.015 covers.
    g.frames(1);
    const float held = controlBar();
    EXPECT_NEAR(held, 0.4f + 2 * 0.02f, 0.015f) << "the release nudges the bar up too";
    g.frames(100); // 2 s let go
    // Draining takes 0.1 a second, a quarter of the filling rate, so two seconds cost 0.2.
    EXPECT_NEAR(controlBar(), held - 0.2f, 0.005f);
    EXPECT_TRUE(trap->PlayerStucked);
    const float resumed = controlBar();
    input().pointerDown(0, control());
    // Frames still needed after the new press has added its 0.02. From about 0.24 this is 0.74 /
    // 0.008, cut down to 92. The checks at three frames before and three after allow for rounding.
    const int needed = static_cast<int>((1 - resumed - 0.02f) / (0.4f * 0.02f));
    g.frames(needed - 3);
    EXPECT_FALSE(trapGone());
    g.frames(6);
    EXPECT_TRUE(trapGone());
    input().pointerUp(0, control());
    g.frames(1);
}

TEST_F(BearTrapRoom, PressingTheTrapItselfFillsItsOwnBarAndFreesIt) {
    stepIn();
    // A second pointer id presses the trap in the world instead of the control in the corner.
    input().pointerDown(1, trapOnScreen());
    g.frames(1);
    EXPECT_TRUE(trap->PressButton);
    // With the frame above this makes 119 frames, or 2.38 s, still short; the next eight reach
    // 2.54 s.
    g.frames(118);
    EXPECT_TRUE(trap->PlayerStucked);
    g.frames(8);
    EXPECT_TRUE(trapGone());
    EXPECT_EQ(controlBar(), 0) << "the control's bar is its own";
}

TEST_F(BearTrapRoom, ADroppedToolSpringsAnArmedTrapHarmlesslyAndFreesAHeldPlayerAtOnce) {
    drop("Hammer");
    EXPECT_TRUE(trapGone());
    EXPECT_FALSE(object("Muldra")->get<Muldra>()->goitem) << "a sprung trap lures nobody";
    EXPECT_TRUE(shown("Joystick"));
    EXPECT_TRUE(object("Player")->get<CharacterControl>()->canMove);

    // Loads a fresh scene, because the first trap is gone and the old pointers with it. This time
    // the player is caught before the tool falls.
    SetUp();
    stepIn();
    ASSERT_TRUE(trap->PlayerStucked);
    drop("Hammer");
    EXPECT_TRUE(trapGone());
    EXPECT_TRUE(shown("Joystick"));
    EXPECT_FALSE(shown("Blood"));
}

TEST_F(BearTrapRoom, TheLeverSpringsATrapWhichGoesAMinuteLaterAndCatchesNobody) {
    drop("Lever");
    ASSERT_FALSE(trapGone());
    EXPECT_FALSE(object("Trap")->get<BoxCollider>()->enabled());
    for (const char* part : {"Trap/Part1", "Trap/Part2", "Trap/Part3", "Trap/Jaws"})
        EXPECT_FALSE(object(part)->get<BoxCollider>()->enabled()) << part;
    stepIn();
    EXPECT_FALSE(trap->PlayerStucked);
    EXPECT_TRUE(shown("Joystick"));
    // With drop() and stepIn() this comes to 2962 frames, or 59.24 s, since the lever was let go.
    // The next 100 reach 61.24 s, so the minute ends between the checks even though the lever
    // needs part of the first 60 frames to land.
    g.frames(2900);
    EXPECT_FALSE(trapGone());
    g.frames(100);
    EXPECT_TRUE(trapGone());
}

TEST_F(BearTrapRoom, TheLeverLetsAHeldPlayerGoToo) {
    stepIn();
    // With a player in it the trap goes within these 60 frames, not after the minute an empty one
    // takes.
    drop("Lever");
    EXPECT_TRUE(trapGone());
    EXPECT_TRUE(shown("Joystick"));
}

TEST_F(BearTrapRoom, ATrapCatchesOnceAndAFreedTrapIgnoresFurtherRequests) {
    stepIn();
    trap->Unlock();
    // The second call comes before any frame has run, so the trap object is still there to receive
    // it.
    trap->Unlock();
    EXPECT_EQ(g.logged("missing"), 0);
    g.frames(1);
    ASSERT_TRUE(trapGone());
    // Walking out and back in gives the spot a new entry, which must not catch the player again.
    object("Player")->setPosition(Vec3(0, 0, -3));
    g.frames(5);
    object("Player")->setPosition(Vec3(0, 0, 3));
    g.frames(5);
    EXPECT_TRUE(shown("Joystick"));
    EXPECT_TRUE(shown("SettingsButton"));
}

TEST_F(BearTrapRoom, AMissingReferenceEndsTheCatchAtThatStep) {
    s = g.load(withRef(trapScene(), "MuldraAI", "null"));
    ASSERT_NE(s, nullptr);
    g.frames(1);
    // The fixture's trap belonged to the scene just replaced, so it has to be looked up again.
    trap = object("Trap")->get<EnterBearTrap>();
    stepIn();
    EXPECT_FALSE(shown("Joystick")) << "steps before the lure ran";
    EXPECT_FALSE(trap->PlayerStucked) << "steps after it did not";
    EXPECT_EQ(g.logged("reference 'MuldraAI' is not set"), 1);
}

} // namespace
} // namespace nl::test
