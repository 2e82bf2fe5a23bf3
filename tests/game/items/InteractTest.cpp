/*
 * Checks the inventory component: which prompts a look brings up, and how picking and dropping
 * change flags, hand objects, buttons and copies in the world. The fixture builds the scene from
 * generated text, places the player before a row position and runs one frame so the probe can
 * react. Picks and drops act at once when called, but removed objects leave the scene only as
 * frames run, so tests step a frame before counting what is left. One test compares the component
 * with a simple model over a long random sequence.
 */
#include "game/items/Interact.h"
#include "game/menus/SettingsKeys.h"
#include "game/puzzles/BearTrap.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/items/ItemScene.h"
#include "tests/support/GameFixture.h"

#include <random>

namespace nl::test {
namespace {

constexpr float kFrame = 1.f / 50.f;

class InteractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = g.load(itemSceneText(), "items.json");
        ASSERT_NE(scene, nullptr);
        inv = scene->findPath("Player")->get<Interact>();
        lookAway();
    }
    // The row ends at x = 56, so at x = 200 the probe hits nothing.
    void lookAway() {
        aimAt(*scene, 200, 2);
        g.frames(1, kFrame);
    }
    void look(float x, float distance = 2) {
        aimAt(*scene, x, distance);
        g.frames(1, kFrame);
    }
    bool shown(const std::string& uiName) const { return scene->findPath("UI/" + uiName)->activeSelf(); }
    // Looks under "UI", so it suits only the roles that live there: PickButton, PromptText,
    // DropButton, Hand and Ring. Rigs and sounds are under "World".
    bool part(int item, Part p) const {
        const std::string name = kFixtureItems[item].parts[p];
        return scene->findPath("UI/" + name)->activeSelf();
    }
    // True only when button, text and ring are all on.
    bool offered(int item) const {
        return part(item, PickButton) && part(item, PromptText) && part(item, Ring);
    }
    // Counts active root objects with exactly this name. Spawned copies are roots; the placed
    // originals sit under "World" and are not counted.
    int copies(const std::string& name) const {
        int n = 0;
        for (SceneObject* root : scene->roots())
            n += root->name() == name && root->activeSelf();
        return n;
    }
    int flagsSet() const {
        int n = 0;
        for (int i = 0; i < Interact::kItemCount; ++i)
            n += inv->has(static_cast<Interact::Item>(i));
        return n;
    }

    GameFixture g;
    Scene* scene = nullptr;
    Interact* inv = nullptr;
};

TEST_F(InteractTest, LookingAtAnItemOffersItsPromptsAndAMissKeepsThem) {
    for (int i = 0; i < Interact::kItemCount; ++i) {
        look(4.f * i);
        for (int j = 0; j < Interact::kItemCount; ++j)
            EXPECT_EQ(offered(j), i == j) << kFixtureItems[i].tag << " / " << kFixtureItems[j].tag;
        // Empty space, and an item just beyond reach, leave the prompts as they were.
        lookAway();
        EXPECT_TRUE(offered(i)) << kFixtureItems[i].tag;
        // The modulo gives the last item a neighbour too, item 0. At 3.5 units that neighbour is
        // out of reach, so it must not replace the prompts.
        look(4.f * ((i + 1) % Interact::kItemCount), 3.5f);
        EXPECT_TRUE(offered(i)) << kFixtureItems[i].tag;
    }
    // The button left on screen still picks its item.
    inv->invoke("PickUpLever");
    EXPECT_TRUE(inv->HasLever);
}

TEST_F(InteractTest, TheOtherTargetsShowTheirControls) {
    look(kToiletX);
    EXPECT_TRUE(shown("SKIBIDIDOPDOPYESYES") && shown("RINGSKIBIDSIBIDOP"));
    // Each new hit clears the controls of the target before it, so the order of these looks
    // matters to the negative checks below.
    look(kTrapX);
    EXPECT_TRUE(shown("Fill") && shown("Hold"));
    EXPECT_TRUE(scene->findPath("World/Trap")->get<BearTrap>()->seeTrap);
    EXPECT_FALSE(shown("SKIBIDIDOPDOPYESYES"));
    look(kMicrowaveX);
    EXPECT_TRUE(shown("Microdoorbutton"));
    // The trap's own flag must fall together with its two controls once the probe hits something
    // else.
    EXPECT_FALSE(shown("Fill") || scene->findPath("World/Trap")->get<BearTrap>()->seeTrap);
    look(kKxX);
    EXPECT_TRUE(shown("KXButton"));
    EXPECT_FALSE(shown("Microdoorbutton"));
}

TEST_F(InteractTest, LayerEightNeitherBlocksNorOffers) {
    // The eye is at z = -2, the layer-8 screen at -0.5 and the hammer box at 0.5, so the ray has
    // to pass through the screen to reach the box.
    look(kScreenX);
    EXPECT_TRUE(offered(Interact::Hammer)); // the box behind the screen
    EXPECT_FALSE(offered(Interact::Lever)); // the screen's own tag
}

TEST_F(InteractTest, PickingWhileCarryingDropsTheOldItemAtTheDropPoint) {
    inv->PickBattery();
    EXPECT_TRUE(inv->HasBattery);
    EXPECT_TRUE(part(Interact::Battery, Hand) && part(Interact::Battery, DropButton));
    EXPECT_FALSE(scene->findPath("World/BatteryObj")->activeSelf());
    // The fixture creates every rig kinematic, so false here shows that the pick released it.
    EXPECT_FALSE(scene->findPath("World/BatteryRig")->get<PhysicsBody>()->isKinematic);
    EXPECT_TRUE(scene->findPath("World/BatterySound")->get<SoundSource>()->isPlaying());

    // No drop is called: the pick itself must put the battery down first.
    inv->PickHammer();
    EXPECT_FALSE(inv->HasBattery);
    EXPECT_TRUE(inv->HasHammer);
    EXPECT_FALSE(part(Interact::Battery, Hand) || part(Interact::Battery, DropButton));
    EXPECT_TRUE(part(Interact::Hammer, Hand) && part(Interact::Hammer, DropButton));
    // Fatal on failure, because the next check dereferences the copy it finds.
    ASSERT_EQ(copies("BatteryObj(Clone)"), 1);
    EXPECT_LT(glm::distance(scene->find("BatteryObj(Clone)")->position(),
                            scene->findPath("Player/DropPoint")->position()),
              1e-4f);
}

TEST_F(InteractTest, AtMostOneItemIsCarriedThroughAnySequenceOfPicksAndDrops) {
    // A fixed seed with a plain modulo gives the same sequence on every run and platform, so a
    // failing step number can be reproduced.
    std::mt19937 rng(7);
    // The model's state: the index of the carried item, or -1, which equals no item and so makes
    // every comparison below expect false.
    int carried = -1;
    for (int step = 0; step < 300; ++step) {
        const int item = static_cast<int>(rng() % Interact::kItemCount);
        const auto it = static_cast<Interact::Item>(item);
        // Half the steps pick, possibly the item already carried. The others drop only if the
        // drawn item is held, otherwise nothing happens.
        if (rng() % 2) {
            inv->pick(it);
            carried = item;
        } else if (inv->has(it)) {
            inv->drop(it);
            carried = -1;
        }
        if (step % 10 == 0)
            g.frames(1, kFrame); // let removed copies go
        ASSERT_LE(flagsSet(), 1) << "step " << step;
        for (int i = 0; i < Interact::kItemCount; ++i) {
            ASSERT_EQ(inv->has(static_cast<Interact::Item>(i)), i == carried) << "step " << step;
            ASSERT_EQ(part(i, Hand), i == carried) << "step " << step;
            ASSERT_EQ(part(i, DropButton), i == carried) << "step " << step;
        }
        ASSERT_EQ(shown("ShootButton"), carried == Interact::Shotgun) << "step " << step;
    }
}

TEST_F(InteractTest, ADropPlacesACopyAndMovesTheLurePointToTheTemplate) {
    inv->PickOldKey();
    inv->DropOldKey();
    EXPECT_FALSE(inv->HasOldKey);
    EXPECT_FALSE(part(Interact::OldKey, Hand) || part(Interact::OldKey, DropButton));
    EXPECT_EQ(copies("KeyObj(Clone)"), 1);
    // The lure starts at z = -20 and must end at the key template, (8, 0, 3), not at the copy
    // lying by the player.
    const Vec3 lure = scene->findPath("Lure")->position();
    EXPECT_LT(glm::distance(lure, scene->findTemplate("KeyObj")->position()), 1e-4f);
    // A copy lying in the world offers the item like the original.
    scene->findPath("Player")->setPosition(scene->find("KeyObj(Clone)")->position() -
                                           Vec3(0, kEyeHeight, 1.5f));
    g.frames(1, kFrame);
    EXPECT_TRUE(offered(Interact::OldKey));
}

TEST_F(InteractTest, APickTakesAwayUpToTwoCopiesByName) {
    for (int i = 0; i < 3; ++i) {
        inv->PickBattery();
        inv->DropBattery();
        g.frames(1, kFrame);
    }
    // Each pick above removed the copy of the drop before it: one copy lies there now.
    ASSERT_EQ(copies("BatteryObj(Clone)"), 1);
    // With these two there are three copies. The pick takes two, so one must remain. The rotation
    // is the identity quaternion, w first.
    scene->spawn(*scene->findTemplate("BatteryObj"), {0, 0, 5}, {1, 0, 0, 0});
    scene->spawn(*scene->findTemplate("BatteryObj"), {0, 0, 6}, {1, 0, 0, 0});
    inv->PickBattery();
    g.frames(1, kFrame);
    EXPECT_EQ(copies("BatteryObj(Clone)"), 1);
}

TEST_F(InteractTest, TheTeddysPickTakesAwayABookCopy) {
    // Renamed because the teddy's pick looks for this name, while a spawned template is called
    // "BookObj(Clone)". Of the three copies it takes one of each name, leaving one.
    scene->spawn(*scene->findTemplate("BookObj"), {0, 0, 5}, {1, 0, 0, 0}).setName("Book(Clone)");
    scene->spawn(*scene->findTemplate("BookObj"), {0, 0, 6}, {1, 0, 0, 0});
    scene->spawn(*scene->findTemplate("BookObj"), {0, 0, 7}, {1, 0, 0, 0});
    inv->PickTeddy();
    g.frames(1, kFrame);
    EXPECT_EQ(copies("Book(Clone)"), 0);
    EXPECT_EQ(copies("BookObj(Clone)"), 1);
}

TEST_F(InteractTest, TheShootControlShowsOnlyWhileTheShotgunIsCarried) {
    inv->PickShotgun();
    EXPECT_TRUE(shown("ShootButton") && shown("ShootButtonX"));
    // Picking another item drops the shotgun, which hides ShootButton but leaves ShootButtonX on.
    inv->PickBattery();
    EXPECT_FALSE(shown("ShootButton"));
    EXPECT_TRUE(shown("ShootButtonX"));
    inv->PickShotgun();
    inv->DropshooootGun();
    EXPECT_FALSE(shown("ShootButton"));
}

TEST_F(InteractTest, TheCollectibleIsTakenOnceAndRemembered) {
    look(kKxX);
    inv->invoke("KX");
    EXPECT_TRUE(shown("KXPanel"));
    EXPECT_EQ(keys::KX.read(g.engine.settings()), 1);
    g.frames(2, kFrame);
    // The object is gone from the scene, not merely switched off, since a path lookup no longer
    // finds it.
    EXPECT_EQ(scene->findPath("World/KX"), nullptr);
    EXPECT_TRUE(shown("KXButton")); // nothing hit since
}

TEST_F(InteractTest, TheMicrowaveOpensOnceAndTheToiletFlushesAgain) {
    look(kMicrowaveX);
    inv->invoke("Microdooor");
    EXPECT_TRUE(scene->findPath("World/Microwave")->get<ClipPlayer>()->isPlaying("MicroDoorOpen"));
    // The eye still faces the microwave, so this frame would bring the button back if the opened
    // door were still offered.
    g.frames(1, kFrame);
    EXPECT_FALSE(shown("Microdoorbutton"));

    SoundSource& flush = *scene->findPath("World/Toilet")->get<SoundSource>();
    look(kToiletX);
    inv->invoke("Toilet");
    EXPECT_TRUE(flush.isPlaying());
    // Stopped by hand so that playing again can only come from the second flush.
    flush.stop();
    inv->invoke("Toilet");
    EXPECT_TRUE(flush.isPlaying());
    EXPECT_TRUE(shown("SKIBIDIDOPDOPYESYES"));
}

} // namespace
} // namespace nl::test
