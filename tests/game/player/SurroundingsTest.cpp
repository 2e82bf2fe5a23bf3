#include "game/player/CrouchBlock.h"
#include "game/player/MapLimits.h"
#include "game/player/PITIO.h"
#include "platform/physics/CharacterCapsule.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace nl {
namespace {

// A floor, a player capsule at the origin and trigger volumes along +x / -x; `player` and
// `volumes` are spliced into the player's components and the object list.
struct Surroundings : test::GameFixture {
    Scene* s;
    Surroundings(const std::string& playerTag, const std::string& player,
                 const std::string& volumes)
        : s(load(R"({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]},
      {"name": "Player", "tag": ")" +
                 playerTag + R"(", "position": [0, 0.05, 0],
       "components": [{"type": "CharacterCapsule"})" +
                 player + R"(]})" + volumes + "]}")) {
        frames(1);
    }
    SceneObject& at(const char* path) const { return *s->findPath(path); }
    // Moves the player's feet to x along the floor and lets physics report the overlaps.
    void walkTo(float x) {
        auto& capsule = *at("Player").get<CharacterCapsule>();
        capsule.move(Vec3(x - at("Player").position().x, 0, 0));
        frames(2);
    }
};

// A trigger box of width 4 centred at x, with a tag and components.
std::string volume(const std::string& name, float x, const std::string& tag,
                   const std::string& components = "") {
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
           std::to_string(x) + R"(, 1, 0], "components": [{"type": "BoxCollider",
           "fields": {"isTrigger": true, "size": [4, 2, 4]}})" +
           components + "]}";
}

std::string crawlSpace(const std::string& name, float x, const std::string& block) {
    return R"(, {"name": ")" + block + R"("})" +
           volume(name, x, "Untagged",
                  R"(, {"type": "CrouchBlock", "fields": {"CrouchBlockk": ")" + block + R"("}})");
}

// Crawl space A covers x 1..5 and B x 4..8; the capsule is 1 m wide.
TEST(CrouchBlock, EachOverlappingCrawlSpaceKeepsItsOwnFlag) {
    struct Step {
        float x;
        bool inA, inB;
    };
    Surroundings f("Player", "", crawlSpace("A", 3, "BlockA") + crawlSpace("B", 6, "BlockB"));
    CrouchBlock& a = *f.at("A").get<CrouchBlock>();
    CrouchBlock& b = *f.at("B").get<CrouchBlock>();
    for (Step step : {Step{0, false, false}, Step{2.5f, true, false}, Step{4.5f, true, true},
                      Step{7, false, true}, Step{-2, false, false}}) {
        f.walkTo(step.x);
        EXPECT_EQ(a.Inhole, step.inA) << "x " << step.x;
        EXPECT_EQ(b.Inhole, step.inB) << "x " << step.x;
        EXPECT_EQ(f.at("BlockA").activeSelf(), !step.inA) << "x " << step.x;
        EXPECT_EQ(f.at("BlockB").activeSelf(), !step.inB) << "x " << step.x;
    }
}

TEST(CrouchBlock, OnlyThePlayerCounts) {
    Surroundings f("Untagged", "", crawlSpace("A", 3, "BlockA"));
    f.walkTo(3);
    EXPECT_FALSE(f.at("A").get<CrouchBlock>()->Inhole);
    EXPECT_TRUE(f.at("BlockA").activeSelf());
}

// The morning untags the player before moving them out of a crawl space they were caught in;
// the leave still counts, or every enemy's catch distance stays 0.5 through the next day.
TEST(CrouchBlock, APlayerUntaggedInsideStillCountsAsLeaving) {
    Surroundings f("Player", "", crawlSpace("A", 3, "BlockA"));
    f.walkTo(3);
    ASSERT_TRUE(f.at("A").get<CrouchBlock>()->Inhole);
    f.at("Player").setTag("Untagged");
    f.at("Player").setPosition(Vec3(-10, 0.05f, 0));
    f.frames(2);
    EXPECT_FALSE(f.at("A").get<CrouchBlock>()->Inhole);
    EXPECT_TRUE(f.at("BlockA").activeSelf());
}

TEST(MapLimits, WarningShownWhileThePlayerIsAtTheEdge) {
    for (const std::string tag : {"Player", "Untagged"}) {
        Surroundings f(tag, "",
                       R"(, {"name": "Warning", "active": false})" +
                           volume("Edge", 3, "Untagged",
                                  R"(, {"type": "MapLimits", "fields": {"Text": "Warning"}})"));
        f.walkTo(3);
        EXPECT_EQ(f.at("Warning").activeSelf(), tag == "Player") << tag;
        f.walkTo(-3);
        EXPECT_FALSE(f.at("Warning").activeSelf()) << tag;
    }
}

// Inside the house at x -7, outdoors at x 7 and a volume of another tag at x 14.
Surroundings trackerScene(const std::string& day) {
    return Surroundings(
        "Player", R"(, {"type": "PITIO", "fields": {"Days": "Days"}})",
        R"(, {"name": "Days", "components": [{"type": "DaysManager", "fields": {"DaysCounter": )" +
            day + "}}]}" + volume("In", -7, "insidetrigger") + volume("Out", 7, "outsidetrigger") +
            volume("Other", 14, "other"));
}

TEST(PITIO, OnDayOneFollowsTheLastInsideOrOutsideVolumeEntered) {
    struct Step {
        float x;
        bool outside, inside;
    };
    Surroundings f = trackerScene("1");
    PITIO& tracker = *f.at("Player").get<PITIO>();
    for (Step step :
         {Step{0, false, false}, Step{-7, false, true}, Step{0, false, true}, Step{7, true, false},
          Step{0, true, false}, Step{14, true, false}, Step{-7, false, true}}) {
        f.walkTo(step.x);
        EXPECT_EQ(tracker.Outside, step.outside) << "x " << step.x;
        EXPECT_EQ(tracker.Inside, step.inside) << "x " << step.x;
    }
}

class PITIOByDay : public ::testing::TestWithParam<const char*> {};

TEST_P(PITIOByDay, FromDayTwoToGameOverThePlayerIsInsideEverywhere) {
    const std::string day = GetParam();
    const bool forced = day == "2" || day == "3" || day == "4" || day == "5" || day == "6";
    Surroundings f = trackerScene(day);
    PITIO& tracker = *f.at("Player").get<PITIO>();
    EXPECT_EQ(tracker.Inside, forced) << "before any volume";
    f.walkTo(7);
    EXPECT_EQ(tracker.Outside, !forced);
    EXPECT_EQ(tracker.Inside, forced);
}

INSTANTIATE_TEST_SUITE_P(Days, PITIOByDay,
                         ::testing::Values("1", "2", "3", "4", "5", "6", "7", "2.5"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return "Day" + name;
                         });

TEST(PITIO, WithoutTheDayCycleTheVolumesStillCount) {
    Surroundings f("Player", R"(, {"type": "PITIO"})", volume("Out", 7, "outsidetrigger"));
    f.walkTo(7);
    EXPECT_TRUE(f.at("Player").get<PITIO>()->Outside);
    EXPECT_EQ(f.logged("reference 'Days' is not set (in update)"), 1);
}

} // namespace
} // namespace nl
