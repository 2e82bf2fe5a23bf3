// The puzzle yard of the sandbox, built from the content templates: every target is offered by
// its own tag, every offer button reaches its operation, and the chain ends in the car.
#include "game/enemies/Muldra.h"
#include "game/items/Door.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/Locks.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/VectorMath.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiRect.h"
#include "tests/game/puzzles/PuzzleScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// Every test runs on its own instance of this fixture and loads the sandbox again, so a puzzle
// solved in one test is unsolved in the next. The scene belongs to the engine; s and eye only
// point into it.
struct PuzzleYard : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;
    SceneObject* eye = nullptr;

    void SetUp() override {
        SceneLoader loader(g.engine);
        auto scene = loader.load(std::string(NL_SOURCE_DIR) + "/content/sandbox.json");
        // Reported before the null check, so a load that fails also says why. ADD_FAILURE does not
        // stop the test, so the whole list is printed, and a scene that loads with errors still
        // fails.
        for (const auto& e : loader.errors())
            ADD_FAILURE() << e.message();
        ASSERT_NE(scene, nullptr);
        s = &g.engine.setScene(std::move(scene));
        g.frames(1);
        // The player's own eyes follow the look controls; a fixed eye is easier to aim.
        eye = &s->createObject("TestEye");
        // Locks and LeverUPGarageRoom each hold a SeeRay of their own. Both must follow the test
        // eye, or look() would have no effect on the offers of the one left out.
        locks().SeeRay.set(eye);
        s->findPath("PuzzleYard/Garage")->get<LeverUPGarageRoom>()->SeeRay.set(eye);
    }
    Locks& locks() { return *s->findPath("PuzzleYard/Puzzles")->get<Locks>(); }
    Interact& hand() { return *s->findPath("Player")->get<Interact>(); }
    // Null when nothing is at the path, which the trap test uses to see that the trap is gone. The
    // helpers around it dereference the result, so their paths must exist in the sandbox.
    SceneObject* object(const std::string& path) { return s->findPath(path); }
    // Takes the parents into account: a button that is itself active counts as not shown while its
    // parent is off.
    bool shown(const std::string& path) { return object(path)->activeInHierarchy(); }
    SoundSource& sound(const std::string& path) { return *object(path)->get<SoundSource>(); }
    std::string state(const std::string& path) { return object(path)->get<Animator>()->currentState(); }
    /// Looks at `target` from a little above its front (its -z side).
    void look(const std::string& target) {
        const Vec3 at = object(target)->position();
        // For a target at (0, 1, 0) facing +z the eye goes to (0, 1.6, -1.2) and looks along (0,
        // -0.6, 1.2), about 27 degrees downwards.
        const Vec3 from = at + Vec3(0, 0.6f, 0) - object(target)->forward() * 1.2f;
        eye->setPosition(from);
        eye->setRotation(lookRotation(at - from));
        // The offers are decided while a frame runs, so click() has to come after this one.
        g.frames(1);
    }
    // The item is a pointer to one of Interact's flags, such as &Interact::HasLever. solve()
    // passes null for a puzzle that needs no tool.
    void carry(bool Interact::*item) { holdOnly(hand(), item); }
    /// Clicks the centre of an offer button, which must be showing.
    void click(const std::string& button) {
        // A failed ASSERT returns from click() only, not from the test, so one missing button can
        // be followed by further failures.
        ASSERT_TRUE(shown("PuzzleCanvas/" + button)) << button;
        const UiBox box = object("PuzzleCanvas/" + button)->get<UiRect>()->screenBox();
        Input& input = s->system<InputSystem>()->input();
        // A box with min (100, 40) and size (200, 80) is pressed at (200, 80). Down and up are
        // both given before the frame runs, so that frame gets a complete click.
        const Vec2 centre = box.min + box.size * 0.5f;
        input.pointerDown(0, centre);
        input.pointerUp(0, centre);
        g.frames(1);
    }
    // Takes one puzzle from offer to solution. The tool is handed over before look(), because
    // look() runs the frame in which the offer for that tool appears.
    void solve(const std::string& target, const char* button, bool Interact::*tool = nullptr) {
        SCOPED_TRACE(target);
        carry(tool);
        look(target);
        click(button);
        // Looking away and back makes the offer be decided afresh. Without it, a button that
        // merely hides when clicked would pass as a solved puzzle.
        look("PuzzleYard/YardFloor");
        look(target);
        EXPECT_FALSE(shown(std::string("PuzzleCanvas/") + button)) << "offered again once solved";
    }
};

// The steps build on each other within one scene: the cutscene has to be skipped before the next
// puzzle, and the drive at the end relies on the whole chain before it.
TEST_F(PuzzleYard, EveryPuzzleIsSolvedThroughItsOfferButtonAndTheCarReachesTheEnding) {
    solve("PuzzleYard/StartBox/Box", "BoxButt0on");
    solve("PuzzleYard/Jail/LeverPlace", "LeverButton", &Interact::HasLever);
    // Mounting the lever plays the jail's cutscene, which the player skips.
    g.frames(61);
    // The cutscene switches the player object off and its own camera on. Skipping must undo the
    // first and take its button away too.
    EXPECT_FALSE(shown("Player"));
    EXPECT_TRUE(object("PuzzleYard/JailCutscene/Camera")->activeInHierarchy());
    click("SkipButton");
    EXPECT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("PuzzleCanvas/SkipButton"));
    solve("PuzzleYard/BookShelf/Shelf/BookPlace", "BookButton", &Interact::HasTeddy);
    solve("PuzzleYard/Padlock/Lock", "PadlockButton", &Interact::HasPadlock);
    // solve() hands the tool over anew each time, so it does not matter here whether a puzzle uses
    // up the screw.
    solve("PuzzleYard/ScrewPanel/Screw1", "Screw1Button", &Interact::HasScrew);
    solve("PuzzleYard/ScrewPanel/Screw2", "Screw2Button", &Interact::HasScrew);
    solve("PuzzleYard/ChainPlate/Screw11", "ScrewMine1Button", &Interact::HasScrew);
    solve("PuzzleYard/ChainPlate/Screw22", "ScrewMine2Button", &Interact::HasScrew);
    solve("PuzzleYard/ChainPlate/Chain", "ChainnButton", &Interact::HasChainCutter);
    // With i = 1 this pairs Plank1 with HammerButton1. The temporary string behind c_str() lives
    // until the solve() call has returned.
    for (int i = 1; i <= 4; ++i)
        solve("PuzzleYard/Planks/Plank" + std::to_string(i), ("HammerButton" + std::to_string(i)).c_str(),
              &Interact::HasHammer);
    solve("PuzzleYard/Piano/PianoDoor", "PainodoorButton");
    // Clicked directly instead of through solve(), so nothing is claimed about the keys being
    // offered again.
    look("PuzzleYard/Piano/Keys");
    click("PianoButton");
    EXPECT_TRUE(sound("PuzzleYard/Piano/Tune").isPlaying());
    // Playing draws attention: the lure point moves exactly onto the piano.
    EXPECT_EQ(object("Items/LurePoint")->position(), object("PuzzleYard/Piano")->position());
    solve("PuzzleYard/Garage/Rope/Torus", "RopeButton", &Interact::HasChainCutter);
    solve("PuzzleYard/Garage/BatteryHolder", "BatteryButton", &Interact::HasBattery);
    look("PuzzleYard/Garage/GarageLever/Handle");
    click("LeverUPButton");
    g.frames(100);
    // The effects of the earlier puzzles are checked together here, after 100 frames in which the
    // last animations can reach their states.
    EXPECT_EQ(state("PuzzleYard/Jail/Bars"), "Open");
    EXPECT_EQ(state("PuzzleYard/BookShelf/Shelf"), "BookShelfMove");
    // No longer kinematic, so physics now moves the panel that the two screws were for.
    EXPECT_FALSE(object("PuzzleYard/ScrewPanel/Panel")->get<PhysicsBody>()->isKinematic);
    EXPECT_EQ(state("PuzzleYard/ChainPlate/Plate"), "fall");
    EXPECT_EQ(state("PuzzleYard/Garage/GarageDoor"), "Garagedoor");

    // The car is a hiding place: the drive button comes with sitting in it.
    carry(&Interact::HasSecretKey);
    // Holding the key is not enough to be offered the drive, since the player is not in the car
    // yet.
    EXPECT_FALSE(shown("PuzzleCanvas/InCar/EscapeButton"));
    const Vec3 door = object("PuzzleYard/Garage/Platform/Car/HideSpot")->position();
    // Only x and z come from the hiding spot; y stays 0 to keep the player at ground level. A spot
    // at (5, 0.8, 12) gives (5, 0, 12).
    object("Player")->setPosition(Vec3(door.x, 0, door.z));
    g.frames(3);
    click("CarHideButton");
    click("InCar/EscapeButton");
    // The refusal notice must stay hidden, because everything the car needs has been done above.
    EXPECT_FALSE(shown("PuzzleCanvas/CantEscapeyet"));
    g.frames(10);
    // The ending comes in stages counted from the click: the engine is running after 10 frames,
    // the ending canvas is up after 300 and the credits after 700.
    EXPECT_TRUE(sound("PuzzleYard/Garage/Platform/Car/Engine").isPlaying());
    g.frames(290);
    EXPECT_TRUE(shown("EndingCanvas"));
    EXPECT_TRUE(sound("EndingCanvas").isPlaying());
    EXPECT_FALSE(shown("Player"));
    g.frames(400);
    EXPECT_TRUE(shown("EndingCanvas/Credits"));
}

TEST_F(PuzzleYard, EachOfTheSixBoardsAndTheFallingVaseLureAndTheTrapHoldsThePlayer) {
    // Remembered so the player can step off after each board, which makes the next one a fresh
    // entry.
    const Vec3 away = object("Player")->position();
    for (int i = 1; i <= 6; ++i) {
        // The folder and the boards are spelled differently, and both must match the content: i =
        // 3 gives CreakFloors/CreackFloor3.
        const std::string board = "PuzzleYard/CreakFloors/CreackFloor" + std::to_string(i);
        SCOPED_TRACE(board);
        object("Player")->setPosition(object(board)->position());
        g.frames(3);
        EXPECT_EQ(object("Items/LurePoint")->position(), object(board)->position());
        EXPECT_TRUE(sound(board).isPlaying());
        object("Player")->setPosition(away);
        g.frames(3);
    }

    // Knocked off its shelf, the vase is heard where it lands.
    object("PuzzleYard/FallingVase/Vase")->get<PhysicsBody>()->setVelocity(Vec3(0, 0, -1.5f));
    g.frames(120);
    // A tolerance instead of equality, since the vase is a moving body and may shift after the
    // lure point is set. The height check below shows that it really reached the floor.
    EXPECT_LT(glm::distance(object("Items/LurePoint")->position(), object("PuzzleYard/FallingVase/Vase")->position()), 0.5f);
    EXPECT_LT(object("PuzzleYard/FallingVase/Vase")->position().y, 0.3f);

    object("Player")->setPosition(object("PuzzleYard/BearTrap")->position());
    g.frames(3);
    EXPECT_TRUE(shown("PuzzleCanvas/Blood"));
    EXPECT_FALSE(shown("Canvas/Joystick"));
    // Pausing and resuming does not give a held player the stick back.
    CharacterControl& control = *object("Player")->get<CharacterControl>();
    control.Stop();
    control.Visible();
    g.frames(1);
    EXPECT_FALSE(shown("Canvas/Joystick"));

    // Looking down at the trap offers the press-and-hold control; 2.5 s of holding frees.
    // The player's own eyes look down at the trap past the player's capsule.
    g.frames(60);
    const Vec3 jaws = object("PuzzleYard/BearTrap/Jaws")->position();
    SceneObject& eyes = *object("Player/Head/Eyes");
    // Parented first and placed afterwards, so the position and rotation set here are the final
    // ones. From then on the eye moves with the player's head.
    eye->setParent(&eyes);
    eye->setPosition(eyes.position());
    eye->setRotation(lookRotation(jaws - eyes.position()));
    // SetUp() leaves the ray of Interact alone, so it is pointed at the eye here, before the frame
    // that should offer the hold control.
    hand().SeeRay.set(eye);
    g.frames(1);
    ASSERT_TRUE(shown("PuzzleCanvas/Hold"));
    const UiBox box = object("PuzzleCanvas/Hold")->get<UiRect>()->screenBox();
    Input& input = s->system<InputSystem>()->input();
    // Unlike in click(), the pointer stays down while frames run; 155 of them are meant to cover
    // the 2.5 s hold with a little to spare.
    input.pointerDown(0, box.min + box.size * 0.5f);
    g.frames(155);
    input.pointerUp(0, box.min + box.size * 0.5f);
    g.frames(2);
    EXPECT_FALSE(shown("PuzzleCanvas/Blood"));
    EXPECT_TRUE(shown("Canvas/Joystick"));
    // Being freed removes the trap object itself, so its path no longer leads anywhere.
    EXPECT_EQ(object("PuzzleYard/BearTrap"), nullptr);
}

TEST_F(PuzzleYard, AnEnemyOpensTheYardDoorAndAChaseRaisesTheMusic) {
    // An enemy's door-opening volume, carried into the door's own.
    SceneObject& walker = s->createObject("Walker");
    walker.setTag("DoorActivator");
    // Starts 3 m outside the door and is moved in after a frame, so the volumes see an entry
    // instead of an overlap from the start.
    walker.setPosition(object("PuzzleYard/YardDoor")->position() + Vec3(0.45f, 1, -3));
    walker.add<SphereCollider>().radius = 0.3f;
    // Kinematic, so neither gravity nor contacts move it from where the test puts it.
    walker.add<PhysicsBody>().isKinematic = true;
    g.frames(1);
    walker.setPosition(object("PuzzleYard/YardDoor")->position() + Vec3(0.45f, 1, 0));
    g.frames(5);
    EXPECT_EQ(state("PuzzleYard/YardDoor"), "Open");
    EXPECT_TRUE(object("PuzzleYard/YardDoor")->get<Door>()->doorOpen);
    // With the leaf's collider off, the open door does not block the way.
    EXPECT_FALSE(object("PuzzleYard/YardDoor/Hinge/Leaf")->get<BoxCollider>()->enabled());

    SoundSource& music = sound("PuzzleYard/ChaseMusic");
    EXPECT_TRUE(music.isPlaying());
    // The chase music is already running, but silent; a chase changes its volume and does not
    // start it.
    EXPECT_EQ(music.volume(), 0);
    object("Dormant/Muldra")->get<Muldra>()->chasing = true;
    g.frames(2);
    EXPECT_GE(music.volume(), 0.7f);
    object("Dormant/Muldra")->get<Muldra>()->chasing = false;
    // The rise is checked after 2 frames, the return to silence only after 360, which leaves room
    // for a slow fade.
    g.frames(360);
    EXPECT_EQ(music.volume(), 0);
}

TEST_F(PuzzleYard, TheItemPanelGivesItsHintUntilAShotKnocksItOff) {
    const std::string panel = "PuzzleYard/ItemPanel/Panel";
    look(panel);
    click("PanelButton");
    // Clicking the panel only brings up the hint; it takes the shot below to loosen it.
    EXPECT_TRUE(shown("PuzzleCanvas/NeedShotButton"));

    SceneObject& bullet = s->createObject("Shot");
    bullet.setTag("bullet");
    // Starts 2 m in front of the panel and flies at 30 m/s, so it arrives in about 0.07 s. Gravity
    // is off to keep the path straight.
    bullet.setPosition(object(panel)->position() - object(panel)->forward() * 2.f);
    bullet.add<SphereCollider>().radius = 0.05f;
    PhysicsBody& body = bullet.add<PhysicsBody>();
    body.useGravity = false;
    g.frames(1);
    body.setVelocity(object(panel)->forward() * 30.f);
    g.frames(20);
    EXPECT_FALSE(object(panel)->get<PhysicsBody>()->isKinematic);
    // Offers go by tag, so losing it stops the panel from being a target.
    EXPECT_EQ(object(panel)->tag(), "Untagged");
}

} // namespace
} // namespace nl::test
