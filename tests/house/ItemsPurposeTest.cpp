// The house's things as a player handles them: one item in the hand, every tool of the layout
// offered, picked and dropped through its own buttons, every door and drawer opened by looking
// at it, and the loose things pushed away once when the first morning begins. No chaser takes
// part (Practice), so nothing but the player moves a door or an item.
#include "game/items/Door.h"
#include "game/items/Drawers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavObstacle.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

using test::HouseRun;

constexpr test::Choices kAlone{4, 0, 0, 0};

class ItemsPurpose : public ::testing::Test {
  protected:
    void SetUp() override { house.wake(); }

    int carried() {
        const Interact& h = house.hand();
        return h.HasSecretKey + h.HasBattery + h.HasChainCutter + h.HasOldKey + h.HasScrew + h.HasPadlock +
               h.HasTeddy + h.HasHammer + h.HasShootgun + h.HasLever;
    }
    int copies(const std::string& name) {
        int n = 0;
        for (const SceneObject* root : house.current().roots())
            n += root->name() == name + "(Clone)" && root->activeInHierarchy();
        return n;
    }

    HouseRun house{kAlone};
};

// Looking at an item shows its pick button, prompt and ring; a second pick swaps the first out
// at the drop point, and the drop button puts the carried one down.
TEST_F(ItemsPurpose, TheHandHoldsOneItemAndSwapsOrDropsIt) {
    house.lookAt(house.lying("KeyObj"), {0.7f, 0});
    EXPECT_TRUE(house.shown("Canvas/HandButtons/Items/OldKeyButton"));
    EXPECT_TRUE(house.shown("Canvas/NeedTexts/Items/OldKeyText"));
    EXPECT_TRUE(house.shown("Canvas/Rings/Items/RingOldKey"));
    house.press("Canvas/HandButtons/Items/OldKeyButton");
    EXPECT_TRUE(house.hand().HasOldKey);
    EXPECT_TRUE(house.shown("Player/Head/Eyes/Camera/KeyObjHand"));
    EXPECT_TRUE(house.shown("Canvas/DropButtons/Items/OldkeyDropButton"));
    EXPECT_FALSE(house.shown(house.lying("KeyObj")));

    house.pickUp("ScrewdriverObj", "screwbutton", {0, -0.7f});
    EXPECT_TRUE(house.hand().HasScrew);
    EXPECT_EQ(carried(), 1);
    EXPECT_FALSE(house.shown("Player/Head/Eyes/Camera/KeyObjHand"));
    EXPECT_FALSE(house.shown("Canvas/DropButtons/Items/OldkeyDropButton"));
    EXPECT_EQ(copies("KeyObj"), 1) << "the key lands at the drop point";

    house.press("Canvas/DropButtons/Items/screwdrop");
    EXPECT_EQ(carried(), 0);
    EXPECT_FALSE(house.shown("Player/Head/Eyes/Camera/ScrewdriverObjHand"));
    EXPECT_FALSE(house.shown("Canvas/DropButtons/Items/screwdrop"));
    EXPECT_EQ(copies("ScrewdriverObj"), 1);
    house.run(2);
    const SceneObject* dropped = house.current().find("ScrewdriverObj(Clone)");
    ASSERT_NE(dropped, nullptr);
    EXPECT_GT(dropped->position().y, 0.f) << "it comes to rest on the floor";
    EXPECT_LT(glm::distance(dropped->position(), house.at("Player").position()), 1.5f);
}

// Every tool of the layout, looked at where it lies, is offered by its own button, shown in the
// hand when picked and put down again by its own drop button.
TEST_F(ItemsPurpose, EveryToolOfTheLayoutIsOfferedPickedAndDroppedThroughItsButtons) {
    const struct {
        const char* item;
        const char* pick;
        const char* drop;
        const char* hand;
        Vec2 from; // where the eye looks from, relative to the item
    } rows[] = {
        {"BatteryObj", "BatteryButton", "BatteryDropButton", "BatteryObjHand", {-0.8f, 0}},
        {"ChainCutterObj", "ChainCutterButton", "ChainCutterDropButton", "ChainCutterObjHand", {-0.8f, 0}},
        {"KeyObj", "OldKeyButton", "OldkeyDropButton", "KeyObjHand", {0.7f, 0}},
        {"SecretkeyObj", "SecretKeyButton", "SecretkeyDropButton", "SecretkeyObjHand", {0.7f, 0}},
        {"ScrewdriverObj", "screwbutton", "screwdrop", "ScrewdriverObjHand", {0, -0.7f}},
        {"PadlockKeyObj", "PadlockButton", "droppadlock", "PadlockKeyObjHand", {0, -0.8f}},
        {"BookObj", "TeddyButton", "DropTeddy", "BookObjHand", {0.8f, 0}},
        {"HammerObj", "HammerButton", "DropHammer", "HammerObjHand", {2, 0}}, // on top of a crate
        {"GunObj", "ShotgunButton", "DropShotgun", "Shotgun", {-0.8f, 0}},
        {"LeverObj", "LeverButton", "DropLever", "LeverObjHand", {0.7f, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        house.lookAt(house.lying(r.item), r.from);
        ASSERT_TRUE(house.shown(std::string("Canvas/HandButtons/Items/") + r.pick));
        house.press(std::string("Canvas/HandButtons/Items/") + r.pick);
        EXPECT_EQ(carried(), 1);
        EXPECT_TRUE(house.shown(std::string("Player/Head/Eyes/Camera/") + r.hand));
        EXPECT_FALSE(house.shown(house.lying(r.item)));
        house.press(std::string("Canvas/DropButtons/Items/") + r.drop);
        EXPECT_EQ(carried(), 0);
        EXPECT_FALSE(house.shown(std::string("Player/Head/Eyes/Camera/") + r.hand));
        EXPECT_EQ(copies(r.item), 1);
    }
}

// The three other things the look offers: the microwave door, the toilet and the collectible.
TEST_F(ItemsPurpose, TheMicrowaveTheToiletAndTheCollectibleAnswerTheLook) {
    house.lookAt("Items/Microwave/MicroDoor", {0, 0.9f});
    ASSERT_TRUE(house.shown("Canvas/HandButtons/Items/Microdoorbutton"));
    house.press("Canvas/HandButtons/Items/Microdoorbutton");
    EXPECT_TRUE(house.get<ClipPlayer>("Items/Microwave/MicroDoor").isPlaying());

    house.lookAt("Items/Toilet/Bowl", {0.9f, 0});
    ASSERT_TRUE(house.shown("Canvas/HandButtons/Items/SKIBIDIDOPDOPYESYES"));
    house.press("Canvas/HandButtons/Items/SKIBIDIDOPDOPYESYES");
    EXPECT_TRUE(house.get<SoundSource>("Items/Toilet").isPlaying());

    house.lookAt("Items/Doll", {0, -2}); // on top of the storage room's shelf
    ASSERT_TRUE(house.shown("Canvas/HandButtons/Items/KXButton"));
    house.press("Canvas/HandButtons/Items/KXButton");
    house.frames(1, HouseRun::kFrame);
    EXPECT_EQ(house.current().findPath("Items/Doll"), nullptr);
    EXPECT_EQ(keys::KX.read(house.engine.settings()), 1) << "found for good";
}

// Every door of the house opens from its own button when looked at and shuts again; door 4
// only with the old key in hand. An open door's obstacle keeps the enemies' paths out.
TEST_F(ItemsPurpose, EveryDoorOpensFromItsButtonAndShutsAgainDoorFourOnlyWithTheKey) {
    const Vec2 northSouth{0, -1.2f}, eastWest{1.2f, 0};
    const Vec2 from[12] = {northSouth, northSouth, eastWest, northSouth, northSouth, northSouth,
                           northSouth, northSouth, northSouth, eastWest,  -eastWest, eastWest};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::string door = "Doors/Door" + std::to_string(n);
        const std::string button = "Canvas/DoorsButtons/Items/" + (n == 4 ? std::string("Lockedbut")
                                                                           : "DoorButton" + std::to_string(n));
        const Quat shut = house.at(door + "/Hinge").rotation();
        const Vec3 doorway = house.at(door + "/Hinge/Leaf").position();
        house.lookAt(door + "/Hinge/Leaf", from[n - 1]);
        ASSERT_TRUE(house.shown(button));
        if (n == 4) {
            house.press(button);
            EXPECT_TRUE(house.shown("Canvas/DoorsButtons/Items/DoorIsLockedText"));
            EXPECT_FALSE(house.get<Door>(door).doorOpen);
            house.hand().HasOldKey = true;
        }
        house.press(button);
        house.run(1.5f);
        EXPECT_TRUE(house.get<Door>(door).doorOpen);
        EXPECT_GT(glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(house.at(door + "/Hinge").rotation(), shut))))), 60.f);
        EXPECT_TRUE(house.get<NavObstacle>(door).enabled());
        // Half a step from the doorway, facing the open leaf.
        const Vec3 back = doorway + Vec3(from[n - 1].x, 0, from[n - 1].y) * 0.5f;
        house.lookAt(house.at(door + "/Hinge/Leaf").position(), {back.x, HouseRun::kEyeHeight, back.z});
        ASSERT_TRUE(house.shown("Canvas/DoorsButtons/Items/DoorButton" + std::to_string(n)));
        house.press("Canvas/DoorsButtons/Items/DoorButton" + std::to_string(n));
        house.run(1.5f);
        EXPECT_FALSE(house.get<Door>(door).doorOpen);
        EXPECT_FALSE(house.get<NavObstacle>(door).enabled());
    }
}

TEST_F(ItemsPurpose, EveryDrawerAndLockerFlapOpensFromItsButtonWhenLookedAt) {
    const struct {
        const char* drawer;
        const char* target;
        const char* button;
        Vec2 from;
    } rows[] = {
        {"Drawer1", "Box/Handle", "DrawerButton1", {0, -1}},  {"Drawer2", "Box/Handle", "DrawerButton2", {0, -1}},
        {"Drawer3", "Box/Handle", "DrawerButton3", {0, -1}},  {"Drawer4", "Box/Handle", "DrawerButton4", {1, 0}},
        {"Drawer5", "Box/Handle", "DrawerButton5", {1, 0}},   {"Drawer6", "Box/Handle", "DrawerButton6", {0, 1}},
        {"Drawer7", "Box/Handle", "DrawerButton7", {0, 1}},   {"Drawer8", "Box/Handle", "DrawerButton8", {0, -1}},
        {"Locker1", "Hinge/Flap", "LockerButton", {-1, 0}},
        {"Locker2", "Hinge/Flap", "Locker2Button", {-1, 0}},
        {"Locker3", "Hinge/Flap", "Locker3Button", {-1, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.drawer);
        const std::string drawer = std::string("Drawers/") + r.drawer;
        house.lookAt(drawer + "/" + r.target, r.from);
        const std::string button = std::string("Canvas/DoorsButtons/Items/") + r.button;
        EXPECT_TRUE(house.shown(button));
        house.press(button);
        house.run(1);
        EXPECT_TRUE(house.get<Drawers>(drawer).DrawerOpen);
        EXPECT_EQ(house.get<Animator>(drawer).currentState(), "Open");
    }
}

// The loose things are pushed away from the player once, when the first morning hands over;
// later mornings leave them where they lie.
TEST(ItemsPurposeOnce, TheLooseThingsArePushedAwayOnceWhenTheFirstMorningBegins) {
    HouseRun house{kAlone};
    house.open(scenes::House);
    std::vector<SceneObject*> loose = house.at("Props").children();
    ASSERT_EQ(loose.size(), 10u);
    std::vector<float> before;
    for (SceneObject* o : loose)
        before.push_back(glm::distance(o->position(), house.at("Player").position()));
    house.run(11);
    int pushed = 0;
    for (size_t i = 0; i < loose.size(); ++i) {
        const float now = glm::distance(loose[i]->position(), house.at("Player").position());
        EXPECT_GE(now, before[i] - 0.01f) << loose[i]->name() << " never comes nearer";
        pushed += now > before[i] + 0.05f;
    }
    EXPECT_GT(pushed, 0);

    std::vector<Vec3> settled;
    for (SceneObject* o : loose)
        settled.push_back(o->position());
    house.controller().DeadPlayer(); // what every catch calls
    house.run(21);
    ASSERT_EQ(house.days().DaysCounter, 2.f);
    for (size_t i = 0; i < loose.size(); ++i)
        EXPECT_LT(glm::distance(loose[i]->position(), settled[i]), 0.01f) << loose[i]->name();
}

} // namespace
} // namespace nl
