// Which lights light a box: only those that reach it, and where a level lights each draw with
// fewer, the strongest there, so a faint far lamp is what a cheap level leaves out.
#include "platform/frontend/LightReach.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

LightSlot point(Vec3 at, float range, float brightness) {
    return {LightSlot::Point, at, Vec3(0), range, 1, Vec3(brightness), 0, nullptr};
}

LightSlot spot(Vec3 at, Vec3 axis, float range, float halfAngleCos) {
    return {LightSlot::Spot, at, axis, range, halfAngleCos, Vec3(1), 0, nullptr};
}

const Bounds kBox{Vec3(-0.5f), Vec3(0.5f)}; // a 1 m box round the origin

TEST(LightReach, OnlyLightsWhoseRangeAndConeTakeInTheBoxReachIt) {
    const struct {
        const char* what;
        LightSlot light;
        bool reaches;
    } cases[] = {
        {"a point light just in range of a face", point({3.4f, 0, 0}, 3, 1), true},
        {"a point light just out of range", point({3.6f, 0, 0}, 3, 1), false},
        {"a point light inside the box", point({0.2f, 0, 0}, 0.1f, 1), true},
        {"a spot aimed at the box", spot({0, 4, 0}, {0, -1, 0}, 10, 0.95f), true},
        {"a spot aimed away", spot({0, 4, 0}, {0, 1, 0}, 10, 0.95f), false},
        {"a narrow spot aimed beside it", spot({0, 4, 0}, glm::normalize(Vec3(1, -1, 0)), 10, 0.99f), false},
        {"a directional light", {LightSlot::Directional, Vec3(0), {0, -1, 0}, 1, 1, Vec3(1), 0, nullptr}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reaches(c.light, kBox), c.reaches) << c.what;
}

TEST(LightReach, AFewLightsAPerDrawKeepsTheStrongestInTheirOrder) {
    const std::vector<LightSlot> lights{
        point({0, 0, 5}, 8, 1),     // 0: far and faint at the box
        point({0, 0, 1}, 8, 1),     // 1: near
        point({20, 0, 0}, 8, 9),    // 2: bright, out of range
        point({0, 2, 0}, 8, 2),     // 3: near and bright
        point({1.5f, 0, 0}, 8, 1),  // 4: near
    };
    std::vector<size_t> chosen;
    const struct {
        size_t most;
        std::vector<size_t> expected;
    } cases[] = {
        {9, {0, 1, 3, 4}}, // all that reach, none out of range
        {4, {0, 1, 3, 4}},
        {3, {1, 3, 4}},    // the faint far one left out
        {1, {3}},
    };
    for (const auto& c : cases) {
        lightsFor(lights, kBox, c.most, chosen);
        EXPECT_EQ(chosen, c.expected) << "at most " << c.most;
    }
}

TEST(LightReach, EqualStrengthsKeepTheEarlierLight) {
    const std::vector<LightSlot> lights{point({0, 0, 2}, 8, 1), point({0, 0, -2}, 8, 1),
                                        point({2, 0, 0}, 8, 1)};
    std::vector<size_t> chosen;
    lightsFor(lights, kBox, 2, chosen);
    EXPECT_EQ(chosen, (std::vector<size_t>{0, 1}));
}

} // namespace
} // namespace nl
