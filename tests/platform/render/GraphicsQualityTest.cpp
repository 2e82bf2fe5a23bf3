/*
 * Checks the quality level, vsync count and brightness kept by GraphicsQuality, both for requests
 * out of range and for how one setting affects another. Applying a level overwrites the vsync
 * count, while changing the count leaves the level alone. Most cases build their own object; the
 * scene load case uses the fixture's, which the render world of each new scene has to share.
 */
#include "platform/core/SceneLoader.h"
#include "tests/platform/render/RenderFixture.h"

namespace nl {
namespace {

struct LevelCase {
    int requested;
    int level;
    int vSyncCount;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.requested;
}

class QualityLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(QualityLevels, SetGetWithVSyncCount) {
    const LevelCase& c = GetParam();
    GraphicsQuality q;
    // A count set beforehand must be gone once the level is applied; 3 is none of the counts the
    // table expects.
    q.setVSyncCount(3);
    q.setQualityLevel(c.requested);
    EXPECT_EQ(q.qualityLevel(), c.level);
    EXPECT_EQ(q.vSyncCount(), c.vSyncCount) << "applying a level resets the vsync count";
    EXPECT_EQ(q.current().vSyncCount, c.vSyncCount);
}

// Requests outside 0 to 2 land on the nearer end: -4 gives level 0 and 7 gives level 2.
INSTANTIATE_TEST_SUITE_P(Table, QualityLevels,
                         ::testing::Values(LevelCase{0, 0, 0}, LevelCase{1, 1, 1},
                                           LevelCase{2, 2, 1}, LevelCase{-4, 0, 0},
                                           LevelCase{7, 2, 1}));

TEST(GraphicsQuality, StartsMediumAndVSyncCanBeSwitchedOff) {
    GraphicsQuality q;
    EXPECT_EQ(q.qualityLevel(), 1);
    EXPECT_EQ(q.vSyncCount(), 1);
    q.setVSyncCount(0);
    EXPECT_EQ(q.vSyncCount(), 0);
    EXPECT_EQ(q.qualityLevel(), 1) << "the vsync count alone does not change the level";
    q.setVSyncCount(9);
    EXPECT_EQ(q.vSyncCount(), GraphicsQuality::kMaxVSyncCount);
}

using SharedQuality = test::RenderFixture;

TEST(GraphicsQuality, BrightnessStartsAsLitAndStaysInRange) {
    GraphicsQuality q;
    EXPECT_EQ(q.brightness(), 1.f);
    // NaN comes right after 9, when the brightness stands at its maximum, so the expected 1 shows
    // a reset and not a value left over.
    const struct {
        float set, expected;
    } cases[] = {{1.4f, 1.4f}, {0.f, GraphicsQuality::kMinBrightness}, {9.f, GraphicsQuality::kMaxBrightness},
                 {std::nanf(""), 1.f}};
    for (const auto& c : cases) {
        q.setBrightness(c.set);
        EXPECT_EQ(q.brightness(), c.expected) << c.set;
    }
}

TEST_F(SharedQuality, LevelOutlivesASceneLoad) {
    world->quality().setQualityLevel(2);
    SceneLoader loader(t.engine);
    auto next = loader.loadText(R"({"objects": []})", "next.json");
    ASSERT_TRUE(next) << (loader.errors().empty() ? "" : loader.errors()[0].message());
    Scene& loaded = t.engine.setScene(std::move(next));
    EXPECT_EQ(loaded.system<RenderWorld>()->quality().qualityLevel(), 2);
    // Comparing addresses rules out a copy that merely holds the same level.
    EXPECT_EQ(&loaded.system<RenderWorld>()->quality(), &quality);
}

} // namespace
} // namespace nl
