// The sandbox's inventory, locked door and drawer, played through their on-screen buttons.
#include "game/items/Door.h"
#include "game/items/Drawers.h"
#include "game/items/Interact.h"
#include "game/player/CharacterControl.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/VectorMath.h"
#include "platform/ui/UiButton.h"
#include "tests/support/GameFixture.h"

namespace nl::test {
namespace {

// Fifty steps make one second, so the frame counts below read as time: 5 frames are 0.1 s, 50 are
// 1 s and 60 are 1.2 s.
constexpr float kFrame = 1.f / 50.f;

class SandboxItems : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = g.engine.loadSceneFile(NL_SOURCE_DIR "/content/sandbox.json");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // `scene` without checking it again.
        ASSERT_NE(scene, nullptr);
        g.frames(5, kFrame);
        // The test holds the view itself.
        at("Player").get<CharacterControl>()->setEnabled(false);
        inventory = at("Player").get<Interact>();
    }
    // Throws instead of returning null, so calls can be chained straight onto the result; a
    // misspelt path fails the test with the path in the message.
    SceneObject& at(const std::string& path) const {
        SceneObject* o = scene->findPath(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    // Puts the eye at `from` and, once the moved player has settled on the floor and the physics
    // has taken its capsule out of the way, aims it at `target` for a frame of the probes.
    void lookAt(Vec3 target, Vec3 from) {
        SceneObject& eye = at("Player/Head/Eyes/Camera");
        // Moves the whole player by the offset the eye is missing, because the eye hangs below it:
        // an eye at x = 2 wanted at x = 3 shifts the player by +1 in x.
        at("Player").setPosition(at("Player").position() + (from - eye.position()));
        g.frames(2, kFrame);
        // The direction is worked out from the eye's position after the two frames, since settling
        // may have moved it; aiming before them could miss a small target.
        eye.setRotation(lookRotation(target - eye.position()));
        // The buttons follow what the probes hit, so shown() is only meaningful after this frame.
        g.frames(1, kFrame);
    }
    bool shown(const std::string& path) const { return at(path).activeInHierarchy(); }
    // Goes straight to the button component and does not check that it is on screen, which is why
    // the tests assert shown() before most presses.
    void press(const std::string& button) { at(button).get<UiButton>()->press(); }

    // `scene` and `inventory` are borrowed pointers into what this fixture's engine loaded, and
    // stay usable only while `g` and the scene live.
    GameFixture g;
    Scene* scene = nullptr;
    Interact* inventory = nullptr;
};

// One continuous playthrough in which each step needs the one before: the door must first refuse a
// player without the key, and the key must be taken while the battery is in hand to show the swap.
TEST_F(SandboxItems, TakeTheKeyOpenTheBedroomDoorAndTheDrawer) {
    const Vec3 battery = at("Items/BatteryObj").position();
    lookAt(battery, battery + Vec3(1.0f, 0.6f, 0));
    ASSERT_TRUE(shown("Canvas/HandButtons/Items/BatteryButton"));
    press("Canvas/HandButtons/Items/BatteryButton");
    EXPECT_TRUE(inventory->HasBattery);
    EXPECT_TRUE(shown("Player/Head/Eyes/Camera/BatteryObjHand"));
    EXPECT_TRUE(at("Player/ItemSounds/BatterySound").get<SoundSource>()->isPlaying());

    // Read while the door is still shut and kept, because it serves again as the aim for the
    // second try and as the reference for the open leaf.
    const Vec3 door = at("Items/BedroomDoorLock/Volume").position();
    lookAt(door, door + Vec3(0.2f, 0.3f, -1.2f));
    ASSERT_TRUE(shown("Canvas/DoorsButtons/Items/Lockedbut"));
    press("Canvas/DoorsButtons/Items/Lockedbut");
    EXPECT_TRUE(shown("Canvas/DoorsButtons/Items/DoorIsLockedText"));
    EXPECT_FALSE(at("Items/BedroomDoor").get<Door>()->doorOpen);

    const Vec3 key = at("Items/KeyObj").position();
    lookAt(key, key + Vec3(-0.9f, 0.7f, 0.1f));
    ASSERT_TRUE(shown("Canvas/HandButtons/Items/OldKeyButton"));
    press("Canvas/HandButtons/Items/OldKeyButton");
    EXPECT_TRUE(inventory->HasOldKey);
    EXPECT_FALSE(inventory->HasBattery);
    // Looked up by the name a spawned copy carries, since what lands in the room is a new object
    // and not the one placed under Items.
    SceneObject* dropped = scene->find("BatteryObj(Clone)");
    ASSERT_NE(dropped, nullptr);
    // Taken before the physics runs: a second later the battery must lie lower than this, yet
    // above y = 0, so it fell and something caught it.
    const float dropHeight = dropped->position().y;
    g.frames(50, kFrame);
    EXPECT_GT(dropped->position().y, 0.f) << "the swapped-out battery comes to rest in the room";
    EXPECT_LT(dropped->position().y, dropHeight);

    lookAt(door, door + Vec3(0.2f, 0.3f, -1.2f));
    // The same button that showed the locked text now opens the door, as the key is in the
    // inventory.
    press("Canvas/DoorsButtons/Items/Lockedbut");
    EXPECT_TRUE(at("Items/BedroomDoor").get<Door>()->doorOpen);
    // `doorOpen` is already true at the press, but the leaf needs time to turn, so its position is
    // checked only after 1.2 s.
    g.frames(60, kFrame);
    const Vec3 leaf = at("Items/BedroomDoor/Hinge/Leaf").position();
    // The player stands 1.2 on the negative z side of the lock, so a leaf more than 0.3 on the
    // positive side has swung away from the player.
    EXPECT_GT(leaf.z, door.z + 0.3f) << "the leaf swings into the corridor";

    const Vec3 drawer = at("Items/NightstandDrawer/Box").position();
    lookAt(drawer, drawer + Vec3(-1.5f, 0.6f, 0));
    ASSERT_TRUE(shown("Canvas/DoorsButtons/Items/DrawerButton1"));
    press("Canvas/DoorsButtons/Items/DrawerButton1");
    EXPECT_TRUE(at("Items/NightstandDrawer").get<Drawers>()->DrawerOpen);
    EXPECT_EQ(g.logged("Interact on 'Player'"), 0) << "the player's probes are wired";
}

// Every item template, lying where the battery lies, is offered, picked into the hand and dropped
// again through the sandbox's buttons.
TEST_F(SandboxItems, EveryItemTemplateIsOfferedPickedAndDroppedThroughTheHud) {
    struct Row {
        const char* tmpl;
        const char* pick;
        const char* drop;
        const char* hand = nullptr; // the hand model, when it is not the template's "…Hand"
    };
    // The row order must match Interact::Item, because the loop index is cast to that enum. A row
    // left out would not stop the build; the last entry would simply hold null names.
    const Row rows[Interact::kItemCount] = {
        {"BatteryObj", "BatteryButton", "BatteryDropButton"},
        {"ChainCutterObj", "ChainCutterButton", "ChainCutterDropButton"},
        {"KeyObj", "OldKeyButton", "OldkeyDropButton"},
        {"SecretkeyObj", "SecretKeyButton", "SecretkeyDropButton"},
        {"ScrewdriverObj", "screwbutton", "screwdrop"},
        {"PadlockKeyObj", "PadlockButton", "droppadlock"},
        {"BookObj", "TeddyButton", "DropTeddy"},
        {"HammerObj", "HammerButton", "DropHammer"},
        {"GunObj", "ShotgunButton", "DropShotgun", "Shotgun"}, // the gun in hand is the weapon itself
        {"LeverObj", "LeverButton", "DropLever"},
    };
    const Vec3 spot = at("Items/BatteryObj").position();
    // Clears the spot, so that the button offered in each round can only come from the copy
    // spawned there.
    at("Items/BatteryObj").setActive(false);
    for (int i = 0; i < Interact::kItemCount; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.tmpl);
        // "KeyObj" gives ".../Camera/KeyObjHand", while the gun's row names its own model and
        // gives ".../Camera/Shotgun".
        const std::string hand = std::string("Player/Head/Eyes/Camera/") + (r.hand ? r.hand : std::string(r.tmpl) + "Hand");
        const SceneObject* tmpl = scene->findTemplate(r.tmpl);
        ASSERT_NE(tmpl, nullptr);
        SceneObject& lying = scene->spawn(*tmpl, spot, Quat(1, 0, 0, 0));
        g.frames(30, kFrame); // it settles on the table
        // Aims at where the copy came to rest, not at `spot`. The reference must not be used after
        // the pick, which takes the copy out of the scene.
        lookAt(lying.position(), lying.position() + Vec3(1.0f, 0.6f, 0));
        ASSERT_TRUE(shown(std::string("Canvas/HandButtons/Items/") + r.pick));
        press(std::string("Canvas/HandButtons/Items/") + r.pick);
        EXPECT_TRUE(inventory->has(static_cast<Interact::Item>(i)));
        EXPECT_TRUE(shown(hand));
        g.frames(1, kFrame);
        EXPECT_EQ(scene->find(std::string(r.tmpl) + "(Clone)"), nullptr) << "the picked copy is gone";

        press(std::string("Canvas/DropButtons/Items/") + r.drop);
        EXPECT_FALSE(inventory->has(static_cast<Interact::Item>(i)));
        EXPECT_FALSE(shown(hand));
        // The name was checked to be gone after the pick, so a match here must be the copy made by
        // the drop.
        SceneObject* dropped = scene->find(std::string(r.tmpl) + "(Clone)");
        ASSERT_NE(dropped, nullptr);
        // Without this the dropped copy would stay in the room and could be hit by the probes in
        // the next round.
        scene->remove(*dropped);
        g.frames(1, kFrame);
    }
    EXPECT_EQ(g.logged("Interact on 'Player'"), 0) << "every part of the inventory is wired";
}

// The toilet and microwave templates, brought out into the room: the toilet flushes as often as
// it is asked, the microwave door opens once.
TEST_F(SandboxItems, TheToiletFlushesAgainAndAgainAndTheMicrowaveOpensOnce) {
    // Both templates sit under this object, so it has to be active before either can be seen or
    // pressed.
    at("Items/Elsewhere").setActive(true);
    const Vec3 table = at("Items/BatteryObj").position();
    at("Items/BatteryObj").setActive(false);
    at("Items/Elsewhere/Toilet").setPosition({0.6f, 0, 0});
    at("Items/Elsewhere/Microwave").setPosition(table + Vec3(0, 0.05f, 0));
    g.frames(1, kFrame);

    const Vec3 cistern = at("Items/Elsewhere/Toilet/Cistern").position();
    lookAt(cistern, cistern + Vec3(0, 0.5f, 1.3f));
    ASSERT_TRUE(shown("Canvas/HandButtons/Items/SKIBIDIDOPDOPYESYES"));
    SoundSource& flush = *at("Items/Elsewhere/Toilet").get<SoundSource>();
    for (int press = 0; press < 2; ++press) {
        // The loop counter hides the fixture's press(), hence the explicit `this`.
        this->press("Canvas/HandButtons/Items/SKIBIDIDOPDOPYESYES");
        EXPECT_TRUE(flush.isPlaying());
        // Silences the first flush, so that isPlaying() in the second round can only be true
        // because of the new press.
        flush.stop();
        g.frames(1, kFrame);
        EXPECT_TRUE(shown("Canvas/HandButtons/Items/SKIBIDIDOPDOPYESYES"));
    }

    const Vec3 door = at("Items/Elsewhere/Microwave/MicroDoor/Glass").position();
    lookAt(door, door + Vec3(0, 0.4f, 1.0f));
    ASSERT_TRUE(shown("Canvas/HandButtons/Items/Microdoorbutton"));
    press("Canvas/HandButtons/Items/Microdoorbutton");
    EXPECT_TRUE(at("Items/Elsewhere/Microwave/MicroDoor").get<ClipPlayer>()->isPlaying("MicroDoorOpen"));
    g.frames(40, kFrame);
    EXPECT_FALSE(shown("Canvas/HandButtons/Items/Microdoorbutton")) << "the open door offers nothing more";
}

} // namespace
} // namespace nl::test
