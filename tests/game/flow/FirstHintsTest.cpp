// First-encounter hints in the real house: each encounter shows its hint once per game, one at
// a time, and the hints never take a press from the controls.
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/FirstHints.h"
#include "game/items/DoorInteraction.h"
#include "game/items/Interact.h"
#include "game/menus/Scenes.h"
#include "game/menus/SettingsKeys.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/EnterBearTrap.h"
#include "platform/core/VectorMath.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiText.h"
#include "tests/support/MenuScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace nl {
namespace {

class FirstHintsTest : public test::MenuScene, public ::testing::Test {
protected:
    FirstHintsTest() : MenuScene({}, NL_SOURCE_DIR "/content/house.json") {}
    void SetUp() override {
        keys::Wispeth.write(engine.settings(), 1);
        open(scenes::House);
        run(9.5f); // the opening is over, the enemies are out
        // Blind, so that no real chase brings its hint in between.
        for (const char* enemy : {"Enemies/Muldra", "Enemies/Grandpa", "Enemies/NOS"})
            get<ChasingEnemy>(enemy).detectionDistance = 0;
        get<WispethAI>("Wispeth/Ghost").setEnabled(false); // until its own case
    }
    // The ghost back on, put a few steps before the player's eyes in the bedroom: a sighting.
    void ghostInView() {
        SceneObject& player = at("Player");
        player.setPosition({7, player.position().y, 25});
        player.setRotation(lookRotation({0, 0, -1}));
        frames(1, kFrame);
        get<WispethAI>("Wispeth/Ghost").setEnabled(true);
        get<NavAgent>("Wispeth/Ghost").warp({7, 0, 22});
    }
    // The player walks into the trap (once: the trap that let go is removed).
    void stepInTheTrap() {
        if (!has("Puzzles/BearTrap"))
            return;
        SceneObject& player = at("Player");
        const Vec3 trap = at("Puzzles/BearTrap").position();
        player.setPosition({trap.x, player.position().y, trap.z});
        get<EnterBearTrap>("Puzzles/BearTrap").onTriggerEnter(player);
    }
    bool hintShown() { return shown("GuideCanvas/Hint"); }
    std::string hint() { return get<UiText>("GuideCanvas/Hint/Text").text; }
};

TEST_F(FirstHintsTest, EachEncounterShowsItsHintOncePerGame) {
    const struct {
        FirstHints::Encounter encounter;
        std::function<void()> happen, stop;
    } cases[] = {
        {FirstHints::LockedDoor, [&] { get<DoorInteraction>("Player").Door4(); }, [] {}},
        {FirstHints::CarryOne, [&] { get<Interact>("Player").HasOldKey = true; },
         [&] { get<Interact>("Player").HasOldKey = false; }},
        {FirstHints::Chase, [&] { get<ChasingEnemy>("Enemies/Grandpa").chasing = true; },
         [&] { get<ChasingEnemy>("Enemies/Grandpa").chasing = false; }},
        {FirstHints::GhostSeen, [&] { ghostInView(); frames(5, kFrame); },
         [&] { get<WispethAI>("Wispeth/Ghost").setEnabled(false); }},
        {FirstHints::Trapped, [&] { stepInTheTrap(); }, [] {}},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(hintShown()) << FirstHints::text(c.encounter);
        c.happen();
        frames(1, kFrame);
        ASSERT_TRUE(hintShown()) << FirstHints::text(c.encounter);
        EXPECT_EQ(hint(), FirstHints::text(c.encounter));
        c.stop();
        run(6.5f);
        EXPECT_FALSE(hintShown()) << "gone after its time: " << FirstHints::text(c.encounter) << " / " << hint();
        c.happen();
        frames(1, kFrame);
        EXPECT_FALSE(hintShown()) << "only once: " << FirstHints::text(c.encounter);
        c.stop();
        run(3.5f); // the locked door's own text goes
    }
}

TEST_F(FirstHintsTest, TwoAtOnceShowOneAfterTheOther) {
    get<DoorInteraction>("Player").Door4();
    get<Interact>("Player").HasOldKey = true;
    frames(1, kFrame);
    EXPECT_EQ(hint(), FirstHints::text(FirstHints::LockedDoor));
    run(6.2f);
    ASSERT_TRUE(hintShown());
    EXPECT_EQ(hint(), FirstHints::text(FirstHints::CarryOne));
}

// A lost day's reset tries the study door itself while the screen is dark: no hint comes of it,
// then or when the morning gives control back; the player's own try still brings it.
TEST_F(FirstHintsTest, TheNightsOwnTryOfTheStudyDoorBringsNoHint) {
    CharacterControl& player = get<CharacterControl>("Player");
    player.DeadPlayer();
    bool lostControl = false, hinted = false;
    for (float t = 0; t < 30 && !(lostControl && player.canMove); t += kFrame) {
        frames(1, kFrame);
        lostControl |= !player.canMove;
        hinted |= hintShown();
    }
    ASSERT_TRUE(lostControl && player.canMove) << "the next morning gives control back";
    run(4);
    EXPECT_FALSE(hinted || hintShown()) << hint();
    get<DoorInteraction>("Player").Door4();
    frames(1, kFrame);
    EXPECT_EQ(hint(), FirstHints::text(FirstHints::LockedDoor));
}

// The bot and a thumb press through the guide's lines: nothing on its canvas takes a press.
TEST_F(FirstHintsTest, NothingOnTheGuideCanvasTakesAPress) {
    int graphics = 0;
    const auto visit = [&](auto& self, const SceneObject& o) -> void {
        for (const UiGraphic* g : o.getAll<UiGraphic>()) {
            ++graphics;
            EXPECT_FALSE(g->raycastTarget) << o.path();
        }
        for (const SceneObject* child : o.children())
            self(self, *child);
    };
    visit(visit, at("GuideCanvas"));
    EXPECT_GT(graphics, 0);
}

} // namespace
} // namespace nl
