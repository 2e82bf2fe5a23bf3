// Sound captions in the real house: what is heard, from which side of the view, within earshot
// only, and not at all once the setting is off.
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/EnemyOpenDoor.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/HidePlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/VectorMath.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiText.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

class SoundCaptionsTest : public test::MenuScene, public ::testing::Test {
protected:
    SoundCaptionsTest() : MenuScene({}, NL_SOURCE_DIR "/content/house.json") {}
    void SetUp() override {
        keys::Wispeth.write(engine.settings(), 0);
    }
    void openHouse() {
        open(scenes::House);
        run(9.5f);
        // Blind, so that no chase brings its music in between.
        for (const char* enemy : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS"})
            get<ChasingEnemy>(enemy).detectionDistance = 0;
    }
    // The player `away` metres west of `target`, looking along `facing`.
    void standWestOf(Vec3 target, float away, Vec3 facing) {
        SceneObject& player = at("Player");
        player.setPosition({target.x - away, player.position().y, target.z});
        player.setRotation(lookRotation(facing));
        frames(1, kFrame);
    }
    bool captionShown() { return shown("GuideCanvas/Captions"); }
    std::string captions() { return get<UiText>("GuideCanvas/Captions/Text").text; }
    // Whether a caption line on screen is `line` exactly, or starts with `start` (the enemies
    // walk about the house meanwhile, and their own captions come and go).
    bool hasLine(const std::string& line) {
        return captionShown() && ("\n" + captions() + "\n").find("\n" + line + "\n") != std::string::npos;
    }
    bool onScreen(const std::string& start) {
        return captionShown() && ("\n" + captions()).find("\n" + start) != std::string::npos;
    }
};

TEST_F(SoundCaptionsTest, ASoundIsCaptionedWithTheSideItComesFrom) {
    openHouse();
    const Vec3 vase = at("Puzzles/FallingVase/Vase").position();
    const struct {
        Vec3 facing;
        const char* expected;
    } cases[] = {
        {{0, 0, 1}, "A vase smashes, right"},
        {{0, 0, -1}, "A vase smashes, left"},
        {{1, 0, 0}, "A vase smashes, ahead"},
        {{-1, 0, 0}, "A vase smashes, behind"},
    };
    for (const auto& c : cases) {
        standWestOf(vase, 3, c.facing);
        get<SoundSource>("Puzzles/FallingVase/Vase").play();
        frames(1, kFrame);
        EXPECT_TRUE(hasLine(c.expected)) << captions();
        get<SoundSource>("Puzzles/FallingVase/Vase").stop();
        run(3);
        EXPECT_FALSE(onScreen("A vase smashes")) << "gone a while after the sound";
    }
}

TEST_F(SoundCaptionsTest, OutOfEarshotNothingIsCaptioned) {
    openHouse();
    const Vec3 vase = at("Puzzles/FallingVase/Vase").position();
    standWestOf(vase, 30, {1, 0, 0});
    get<SoundSource>("Puzzles/FallingVase/Vase").play();
    frames(1, kFrame);
    EXPECT_FALSE(onScreen("A vase smashes")) << captions();
}

TEST_F(SoundCaptionsTest, FootstepsDoorsAndMusicAreCaptionedTogether) {
    openHouse();
    const Vec3 door = at("Puzzles/DoorOpeners/Door3Opener").position();
    standWestOf(door, 4, {1, 0, 0});
    SceneObject* activator = current().findAllWithTag("DoorActivator").front();
    get<EnemyOpenDoor>("Puzzles/DoorOpeners/Door3Opener").onTriggerEnter(*activator);
    frames(1, kFrame);
    get<SoundSource>("ChaseMusic").play();
    get<SoundSource>("ChaseMusic").setVolume(1);
    // Grandpa comes down the corridor from the door (each morning he starts out in the woods).
    SceneObject& grandpa = at("Enemies/Grandpa");
    get<NavAgent>("Enemies/Grandpa").warp(door + Vec3(1, 0, 0));
    standWestOf(grandpa.position(), 5, {1, 0, 0});
    run(0.5f);
    const std::string heard = captions();
    EXPECT_NE(heard.find("A door opens"), std::string::npos) << heard;
    EXPECT_NE(heard.find("Chase music"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("Chase music,"), std::string::npos) << "music has no side: " << heard;
    EXPECT_NE(heard.find("Footsteps"), std::string::npos) << heard;
}

TEST_F(SoundCaptionsTest, TheStoredSettingTurnsThemOff) {
    keys::Captions.write(engine.settings(), 0);
    openHouse();
    const Vec3 vase = at("Puzzles/FallingVase/Vase").position();
    standWestOf(vase, 3, {1, 0, 0});
    get<SoundSource>("Puzzles/FallingVase/Vase").play();
    frames(1, kFrame);
    EXPECT_FALSE(captionShown());
}

// While hiding the sides are told from the hiding place's view on screen, whichever way the
// player faced when they crawled in.
TEST_F(SoundCaptionsTest, WhileHidingTheSideIsToldFromTheHidingView) {
    openHouse();
    HidePlayer& bed = get<HidePlayer>("Hiding/Bed1Hide");
    bed.Hide();
    frames(5, kFrame);
    ASSERT_TRUE(bed.hiding);
    const SceneObject& view = current().system<RenderWorld>()->activeCamera()->object();
    ASSERT_NE(&view, &at("Player/Head/Eyes/Camera")) << "the hiding place's camera is drawn";
    at("Player").setRotation(lookRotation(-view.forward())); // their back to what the view sees
    frames(1, kFrame);
    SceneObject& vase = at("Puzzles/FallingVase/Vase");
    const Vec3 flat = glm::normalize(Vec3(view.forward().x, 0, view.forward().z));
    for (const auto& [away, expected] :
         {std::pair{3.f, "A vase smashes, ahead"}, {-3.f, "A vase smashes, behind"}}) {
        vase.setPosition(view.position() + flat * away);
        get<SoundSource>("Puzzles/FallingVase/Vase").play();
        frames(1, kFrame);
        EXPECT_TRUE(hasLine(expected)) << captions();
        get<SoundSource>("Puzzles/FallingVase/Vase").stop();
        run(3);
    }
}

} // namespace
} // namespace nl
