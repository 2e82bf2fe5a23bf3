// The house drawn twice in a real window from the same seed and settings: the pictures match
// exactly, so a screenshot or a replay shows the same frame every time. Skips without a display.
#include "game/GameRegistry.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace nl::test {
namespace {

// Frame `frames` of the house at `level`, drawn from a fresh engine; empty without a display.
Image houseFrame(int level, int frames, std::string& error) {
    TestEngine t;
    Services services;
    installServices(t.engine, services, true);
    registerGameBehaviours(t.engine.registry());
    services.quality.setQualityLevel(level);
    if (!t.engine.loadSceneFile(std::string(NL_SOURCE_DIR) + "/content/house.json")) {
        error = "the house did not load";
        return {};
    }
    Frontend frontend(t.engine, services.quality);
    if (!frontend.open(FrontendOptions{640, 360, false, false}, error))
        return {};
    Image image;
    for (int i = 0; i < frames; ++i)
        frontend.frame(1.f / 60.f, i == frames - 1 ? &image : nullptr);
    return image;
}

int largestDifference(const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
        most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return most;
}

class HouseFramesWindowTest : public ::testing::TestWithParam<int> {};

TEST_P(HouseFramesWindowTest, TwoRunsDrawFrame400Alike) {
    std::string error;
    const Image first = houseFrame(GetParam(), 400, error);
    if (first.rgba.empty())
        GTEST_SKIP() << "no window for the test (" << error << "); tools/test starts Xvfb";
    const Image second = houseFrame(GetParam(), 400, error);
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    EXPECT_TRUE(first.rgba == second.rgba)
        << "the pictures differ by up to " << largestDifference(first, second) << " levels";
}

// Medium draws as low does on the reference renderer; high adds shadows and multisampling.
INSTANTIATE_TEST_SUITE_P(Levels, HouseFramesWindowTest, ::testing::Values(1, 2));

} // namespace
} // namespace nl::test
