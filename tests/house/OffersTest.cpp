// What the look ray offers in the real house: every drawer and hatch can be looked at from where
// a player stands in front of it, and every item of every layout from floor a player can reach.
#include "game/enemies/EnemyOpenDoor.h"
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/items/LookProbe.h"
#include "platform/core/VectorMath.h"
#include "platform/ui/UiText.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/HouseRun.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class OffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        house = &game.loadHouse();
        game.frames(1);
        physics = house->system<PhysicsWorld>();
        eyeHeight = house->findPath("Player/Head/Eyes/Camera")->position().y -
                    house->findPath("Player")->position().y;
    }
    // What the probe sees from a standing player `away` metres in front of `aim`, looking at it.
    std::string seenFrom(Vec3 aim, Vec3 facing, float away) const {
        Vec3 eye = aim + facing * away;
        eye.y = eyeHeight;
        const auto hit = physics->raycast(eye, aim - eye, 5, lookprobe::kInitialMask.inverted());
        return hit ? hit->object->tag() + " (" + hit->object->path() + ")" : "nothing";
    }

    test::GameFixture game;
    Scene* house = nullptr;
    PhysicsWorld* physics = nullptr;
    float eyeHeight = 0;
};

TEST_F(OffersTest, EveryDrawerIsSeenByTheProbeFromInFrontOfIt) {
    for (const SceneObject* drawer : house->findPath("Drawers")->children()) {
        const SceneObject* box = drawer->findChild("Box");
        if (!box)
            continue;
        const Vec3 handle = box->findChild("Handle")->position();
        for (float away : {0.8f, 1.4f})
            EXPECT_EQ(seenFrom(handle, drawer->forward(), away), box->tag() + " (" + box->path() + ")") << drawer->path() << " from " << away;
    }
}

// The player's own probe in front of the bedroom door, while an enemy opens the study door: the
// bedroom door glows, its button is offered and says what a press does now.
TEST_F(OffersTest, TheBedroomDoorGlowsAndItsButtonSaysWhetherItOpensOrCloses) {
    SceneObject* activator = house->findAllWithTag("DoorActivator").front();
    house->findPath("Puzzles/DoorOpeners/Door4Opener")->get<EnemyOpenDoor>()->onTriggerEnter(*activator);
    SceneObject& player = *house->findPath("Player");
    const Vec3 door = house->findPath("Doors/Door1")->position();
    player.setPosition({door.x + 0.45f, player.position().y, door.z + 1.6f});
    player.setRotation(lookRotation({0, 0, -1}));
    game.frames(2);
    SceneObject& button = *house->findPath("Canvas/DoorsButtons/Items/DoorButton1");
    const UiText& label = *button.findChild("Label")->get<UiText>();
    ASSERT_TRUE(button.activeSelf());
    EXPECT_EQ(label.text, "OPEN DOOR");
    const auto glow = [&](const char* part) {
        return house->findPath(std::string("Doors/Door1/Hinge/Leaf") + part)->get<MeshRenderer>()->highlight;
    };
    EXPECT_GT(glow(""), 0);
    EXPECT_GT(glow("/Knob"), 0);
    house->findPath("Player")->get<DoorInteraction>()->Door1();
    game.frames(2);
    EXPECT_TRUE(house->findPath("Doors/Door1")->get<Door>()->doorOpen);
    EXPECT_EQ(label.text, "CLOSE DOOR");

    player.setRotation(lookRotation({0, 0, 1}));
    game.frames(2);
    EXPECT_EQ(glow(""), 0) << "looking away";
}

// An item glows only within the reach of the probe that offers it (held up before the eyes).
TEST_F(OffersTest, AnItemGlowsWithinReachOnly) {
    SceneObject* key = nullptr;
    for (SceneObject* o : house->findAllWithTag("oldkey"))
        if (o->activeInHierarchy())
            key = o;
    ASSERT_NE(key, nullptr);
    const MeshRenderer& part = *key->getInChildren<MeshRenderer>();
    const SceneObject& eye = *house->findPath("Player/Head/Eyes/Camera");
    for (const float away : {1.5f, 4.f}) {
        key->setPosition(eye.position() + eye.forward() * away);
        game.frames(1);
        EXPECT_EQ(part.highlight > 0, away < 3) << away;
    }
}

// Every item of every layout lies where the look ray reaches it (3 m, the item probe's reach)
// from floor the player fits on, standing or crouched, from a good few places round it: two
// layouts once put an item under the head of bedroom 1's bed, where no look could reach it.
TEST(ItemsInReach, EveryItemOfEveryLayoutIsSeenFromFloorThePlayerStandsOn) {
    constexpr float kReach = 3, kStandingEye = test::HouseRun::kEyeHeight, kCrouchedEye = 0.64f;
    for (int layout = 1; layout <= 4; ++layout) {
        test::Choices choices;
        choices.layout = layout;
        choices.difficulty = 4; // Practice: nobody comes
        test::HouseRun house(choices);
        house.wake();
        const PhysicsWorld& physics = *house.current().system<PhysicsWorld>();
        const SceneObject& player = house.at("Player");
        const auto fits = [&](Vec3 at) {
            for (float height : {0.35f, 0.9f})
                for (SceneObject* o :
                     physics.overlapSphere(Vec3(at.x, height, at.z), 0.32f, kDefaultRaycastLayers,
                                           TriggerQuery::Ignore))
                    if (o != &player)
                        return false;
            return true;
        };
        for (const SceneObject* item :
             house.at("Items/Layouts/Layout" + std::to_string(layout)).children()) {
            if (!item->get<PhysicsBody>())
                continue; // the layout's fall-back volume
            const Vec3 lies = item->position();
            int sightlines = 0;
            for (float r : {0.5f, 0.8f, 1.2f, 1.7f, 2.3f})
                for (int step = 0; step < 24; ++step) {
                    const float angle = glm::radians(15.f * step);
                    const Vec3 at(lies.x + r * std::cos(angle), 0, lies.z + r * std::sin(angle));
                    if (!fits(at))
                        continue;
                    for (float eyeHeight : {kStandingEye, kCrouchedEye}) {
                        const Vec3 eye(at.x, eyeHeight, at.z);
                        const auto hit = physics.raycast(eye, lies - eye, kReach,
                                                         lookprobe::kInitialMask.inverted());
                        bool seen = false;
                        for (const SceneObject* o = hit ? hit->object : nullptr; o && !seen;
                             o = o->parent())
                            seen = o == item;
                        sightlines += seen;
                    }
                }
            EXPECT_GE(sightlines, 5) << "layout " << layout << ": " << item->name() << " at "
                                     << lies.x << "," << lies.y << "," << lies.z;
        }
    }
}

} // namespace
} // namespace nl
