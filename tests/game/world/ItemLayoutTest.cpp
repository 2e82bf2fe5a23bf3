// Item layouts rotating between games, random prop places, the recovery volume and knocked props.
#include "game/menus/SettingsKeys.h"
#include "game/world/Presets.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// None of the five groups says it is off, so a single group left on is the work of Presets, which
// has to switch off the other four.
const char* kLayouts = R"({"objects": [
  {"name": "L1"}, {"name": "L2"}, {"name": "L3"}, {"name": "L4"}, {"name": "L5"},
  {"name": "Layouts", "components": [{"type": "Presets", "fields": {
    "Preset11": "L1", "Preset22": "L2", "Preset33": "L3", "Preset44": "L4", "Preset55": "L5"}}]}]})";

// Starts the house once, as a new game does, and returns the layout switched on (0: none or
// several).
int startGame(test::GameFixture& g) {
    // Loading again on the same fixture keeps its settings, so the number one game stores is what
    // the next game reads.
    Scene* scene = g.load(kLayouts);
    g.frames(1);
    int on = 0, count = 0;
    // `on` keeps the last group found on, so `count` is needed to tell one group from several:
    // with all five on, `on` ends at 5 and the result is still 0.
    for (int i = 1; i <= 5; ++i)
        if (scene->findPath("L" + std::to_string(i))->activeSelf())
            on = i, ++count;
    return count == 1 ? on : 0;
}

TEST(PresetsTest, AFreshStoreRepeatsTheDrawnLayoutOnceThenRotates) {
    test::GameFixture g(7);
    const int first = startGame(g);
    ASSERT_GE(first, 1);
    // The first game stores the number it drew unadvanced, the second uses it and stores the next
    // one, and the third uses that. A first draw of 3 gives 3, 3, 4; a first draw of 5 gives 5, 5,
    // 1, since 5 % 5 + 1 is 1.
    EXPECT_EQ(keys::randomNR.read(g.engine.settings()), first);
    EXPECT_EQ(startGame(g), first);
    EXPECT_EQ(startGame(g), first % 5 + 1);
}

TEST(PresetsTest, StoredLayoutsAdvanceAndOthersLeaveTheSceneAlone) {
    const struct {
        // A `used` of 0 means no layout: it matches no i from 1 to 5, so all five flags are
        // expected to be false.
        int stored, used, next;
    } cases[] = {{1, 1, 2}, {4, 4, 5}, {5, 5, 1}, {6, 0, 6}, {-1, 0, -1}};
    for (const auto& c : cases) {
        test::GameFixture g;
        keys::randomNR.write(g.engine.settings(), c.stored);
        Scene* scene = g.load(kLayouts);
        g.frames(1);
        const auto* presets = scene->findPath("Layouts")->get<Presets>();
        const bool flags[] = {presets->Preset1, presets->Preset2, presets->Preset3, presets->Preset4,
                              presets->Preset5};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(flags[i - 1], i == c.used) << "stored " << c.stored << ", layout " << i;
            // An unknown stored number keeps every group as the scene has it (all on here).
            EXPECT_EQ(scene->findPath("L" + std::to_string(i))->activeSelf(), c.used == 0 || i == c.used);
        }
        EXPECT_EQ(keys::randomNR.read(g.engine.settings()), c.next) << "stored " << c.stored;
    }
}

TEST(ObjectRandomSpawnTest, PutsThePropOnOneOfItsPointsOrLeavesItWithNone) {
    test::GameFixture g;
    Scene* scene = g.load(R"({"objects": [
      {"name": "Prop", "position": [9, 9, 9]}, {"name": "Still", "position": [1, 2, 3]},
      {"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
      {"name": "Spawner", "components": [
        {"type": "ObjectRandomSpawn1", "fields": {"oB": "Prop", "spawnPoints": ["A", "B"]}},
        {"type": "ObjectRandomSpawn1", "fields": {"oB": "Still", "spawnPoints": []}}]}]})");
    g.frames(1);
    const Vec3 p = scene->findPath("Prop")->position();
    // The start at (9, 9, 9) is neither point, so a prop that was not moved fails. Either point
    // passes, which keeps the test independent of the random draw.
    EXPECT_TRUE(p == Vec3(1, 0, 0) || p == Vec3(2, 0, 0));
    EXPECT_EQ(scene->findPath("Still")->position(), Vec3(1, 2, 3));
}

TEST(RestoreTest, AnItemFallingInBringsBackAllTen) {
    test::GameFixture g;
    std::string items, refs;
    const char* names[] = {"padlock", "chain",  "battery",   "teddy",      "gun",
                           "lever",   "hammer", "oldkey",    "secretkey",  "screwdriver"};
    // The ten items hang in a row at x = 0, 3 and so on up to 27 with neither body nor collider,
    // so physics cannot move them and a changed position comes from Restore.
    for (int i = 0; i < 10; ++i) {
        items += std::string(R"({"name": ")") + names[i] + R"(", "position": [)" + std::to_string(i * 3) +
                 ", 5, 0]},";
        refs += std::string(",\"") + names[i] + "\": \"" + names[i] + "\"";
    }
    // The floor ends at x = 30, so the box let go at x = 40 misses it and drops into the trigger.
    // It is not one of the ten, yet its fall has to bring all of them back.
    Scene* scene = g.load(R"({"objects": [)" + items + R"(
      {"name": "Respawn", "position": [0, 1, 20]},
      {"name": "Floor", "position": [0, -10.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]},
      {"name": "Pit", "position": [40, -2, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [4, 1, 4], "isTrigger": true}},
        {"type": "Restore", "fields": {"respawnPoint": "Respawn")" + refs + R"(}}]},
      {"name": "Dropped", "position": [40, 0, 0], "components": [
        {"type": "PhysicsBody", "fields": {"mass": 1}},
        {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}]}]})");
    g.frames(60);
    // Put back over the floor far from the pit (it falls on from there).
    const Vec3 dropped = scene->findPath("Dropped")->position();
    EXPECT_LT(glm::distance(Vec2(dropped.x, dropped.z), Vec2(0, 20)), 0.1f);
    // Exact equality works because the items have no body and stay where they are put; the dropped
    // box falls on, which is why its height is left out above.
    for (const char* n : names)
        EXPECT_EQ(scene->findPath(n)->position(), Vec3(0, 1, 20)) << n;
}

class MovingAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half of the 0.5 m box is 0.25, so the vase stands exactly on the floor's top at y = 0,
        // in the same place as Rest.
        scene = g.load(R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
          {"name": "Rest", "position": [0, 0.25, 0]},
          {"name": "Vase", "position": [0, 0.25, 0], "components": [
            {"type": "PhysicsBody", "fields": {"mass": 1, "isKinematic": true}},
            {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}},
            {"type": "MovingAssetsManager", "fields": {"Target": "Vase", "NewAsset": "Rest"}}]}]})");
        vase = scene->findPath("Vase");
        body = vase->get<PhysicsBody>();
    }
    // A bump sets the prop loose and pushes it off its place.
    void knock() {
        body->isKinematic = false;
        g.frames(1);
        body->setVelocity({3, 0, 0});
    }

    test::GameFixture g;
    Scene* scene = nullptr;
    SceneObject* vase = nullptr;
    PhysicsBody* body = nullptr;
};

TEST_F(MovingAssetsTest, AKnockedPropIsBackAndStill15SecondsLater) {
    knock();
    // At 50 frames a second this stops at 14 s, before the reset; the 2 s that follow pass the 15
    // s mark.
    g.frames(50 * 14);
    EXPECT_GT(glm::distance(vase->position(), Vec3(0, 0.25f, 0)), 1.f);
    g.frames(50 * 2);
    EXPECT_LT(glm::distance(vase->position(), Vec3(0, 0.25f, 0)), 0.01f);
    EXPECT_TRUE(body->isKinematic);
}

TEST_F(MovingAssetsTest, KnockedAgainItIsPutBackByTheFirstKnocksResets) {
    knock();
    g.frames(50 * 16); // back in place
    // This knock comes about 16 s after the first. A 15 s reset of its own would be due near 31 s,
    // so being back by 18 s has to be the first knock's doing.
    knock();           // within the 15 s of resets still pending from the first knock
    g.frames(50 * 2);
    EXPECT_LT(glm::distance(vase->position(), Vec3(0, 0.25f, 0)), 0.01f);
}

} // namespace
} // namespace nl
