/*
 * Loads animation components from scene text and checks that they run as described there. The
 * loader turns the JSON into objects, the engine takes over the scene, and frames of a fixed
 * length then drive the controllers and clip players. The cases cover conditions read from the
 * file, a spawned copy that has to move its own parts, clips played by name, and the error for a
 * misspelled field.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/SceneLoader.h"
#include "tests/platform/animation/AnimationTestSupport.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

using test::yawOf;

// A power of two is exact in binary, so adding up frames lands exactly on key times such as 0.5.
constexpr float kDt = 1.f / 64;

// A door whose controller swings its leaf; the same format as the house's doors.
const char* kDoor = R"({
  "templates": {
    "Door": {"name": "Door", "components": [{"type": "Animator", "fields": {
        "defaultState": "Idle",
        "speed": 2,
        "parameters": [{"name": "open", "type": "trigger"}, {"name": "locked", "type": "bool", "default": true}],
        "states": [
          {"name": "Idle", "tracks": [{"target": "./Leaf", "property": "localRotation",
                                       "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
          {"name": "Open", "duration": 1, "tracks": [
            {"target": "./Leaf", "property": "localRotation",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]},
            {"target": "./Leaf/Glow", "property": "active", "keys": [{"time": 0.5, "on": true}]}]}],
        "transitions": [{"from": "Idle", "to": "Open",
                         "conditions": [{"parameter": "open"}, {"parameter": "locked", "value": false}]}]}}],
      "children": [{"name": "Leaf", "children": [{"name": "Glow", "active": false}]}]}
  },
  "objects": [{"template": "Door", "name": "Door1"},
              {"name": "Microwave", "components": [{"type": "ClipPlayer", "fields": {"clips": [
                {"name": "MicroDoorOpen", "tracks": [{"property": "localPosition",
                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 1]}]}]}]}}]}]
})";

class AnimationSceneFileTest : public ::testing::Test {
protected:
    // Installed before any load, since the scene text names the Animator and ClipPlayer types.
    AnimationSceneFileTest() { installAnimation(t.engine); }
    Scene* load(const char* text) {
        auto loaded = SceneLoader(t.engine).loadText(text, "door.json");
        // The engine owns the scene from here on and the tests keep a plain pointer; a failed load
        // gives null, which they assert on first.
        return loaded ? &t.engine.setScene(std::move(loaded)) : nullptr;
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s is 16 frames.
    void seconds(float s) { t.frames(static_cast<int>(s / kDt + 0.5f), kDt); }

    test::TestEngine t;
};

TEST_F(AnimationSceneFileTest, ALoadedControllerOpensItsDoor) {
    Scene* scene = load(kDoor);
    ASSERT_TRUE(scene);
    SceneObject* door = scene->findPath("Door1");
    SceneObject* leaf = scene->findPath("Door1/Leaf");
    auto* anim = door->get<Animator>();
    ASSERT_TRUE(anim && leaf);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FLOAT_EQ(anim->speed(), 2);
    EXPECT_TRUE(anim->getBool("locked"));
    anim->setTrigger("open");
    seconds(0.25f);
    // The trigger is set but `locked` is still true from its default. The trigger survives these
    // 16 refused frames, which is why clearing `locked` alone opens the door below.
    EXPECT_EQ(anim->currentState(), "Idle") << "every condition must hold";
    anim->setBool("locked", false);
    t.frames(1, kDt);
    EXPECT_EQ(anim->currentState(), "Open");
    seconds(0.25f);
    EXPECT_NEAR(yawOf(*leaf), 45, 1e-3f) << "speed 2: half the swing in a quarter second";
    // The glow track has one key, at 0.5, and the state has just reached 0.5: a quarter second at
    // speed 2. A switch also takes its first key's value before that key.
    EXPECT_TRUE(scene->findPath("Door1/Leaf/Glow")->activeSelf());
    EXPECT_NEAR(yawOf(*door), 0, 1e-3f);
}

TEST_F(AnimationSceneFileTest, ASpawnedCopyAnimatesItsOwnParts) {
    Scene* scene = load(kDoor);
    ASSERT_TRUE(scene);
    SceneObject& copy = scene->spawn(*scene->findPath("Door1"), {5, 0, 0}, Quat{1, 0, 0, 0});
    auto* anim = copy.get<Animator>();
    // Starting the state by name goes round the transition, so `locked` may stay true here.
    anim->playFromStart("Open");
    seconds(1);
    EXPECT_NEAR(yawOf(*copy.findChild("Leaf")), 90, 1e-3f);
    // The copy's "./Leaf" has to mean its own leaf; if it still pointed at the original's, this
    // one would have swung.
    EXPECT_NEAR(yawOf(*scene->findPath("Door1/Leaf")), 0, 1e-3f);
}

TEST_F(AnimationSceneFileTest, ALoadedClipPlayerPlaysByName) {
    Scene* scene = load(kDoor);
    ASSERT_TRUE(scene);
    SceneObject* microwave = scene->findPath("Microwave");
    microwave->get<ClipPlayer>()->play("MicroDoorOpen");
    // Twice the clip's 0.5 s, so this also shows that the end pose is held. The track names no
    // target and therefore moves the microwave itself.
    seconds(1);
    EXPECT_NEAR(microwave->localPosition().z, 1, 1e-5f);
}

TEST_F(AnimationSceneFileTest, AMisspelledFieldIsALoadErrorNamingIt) {
    SceneLoader loader(t.engine);
    EXPECT_FALSE(
        loader.loadText(R"({"objects": [{"name": "Door", "components": [{"type": "Animator",
        "fields": {"states": [{"name": "Open", "tracks": [{"propery": "active"}]}]}}]}]})",
                        "door.json"));
    ASSERT_FALSE(loader.errors().empty());
    const std::string message = loader.errors().front().message();
    // The message has to lead to the spot: the object, the component with its field, and below the
    // misspelled key itself.
    EXPECT_NE(message.find("object 'Door', Animator.states"), std::string::npos) << message;
    EXPECT_NE(message.find("propery"), std::string::npos) << message;
}

} // namespace
} // namespace nl
