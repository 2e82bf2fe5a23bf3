// A big box hides another from the eye only when it alone stands between them: what peeks past
// its edge, stands on its near side or straddles it, and anything behind a wall the near plane
// may cut, is still drawn.
#include "platform/frontend/Occluders.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// A wall 4 m wide and 3 m tall, 0.2 m thick, across x = 0.9..1.1; the eye 2 m before it.
const Bounds kWall{{0.9f, 0, -2}, {1.1f, 3, 2}};
const Vec3 kEye{-1, 1.5f, 0};

Bounds cube(Vec3 centre, float edge) { return Bounds::fromCenterSize(centre, Vec3(edge)); }

TEST(Occluders, AWallHidesOnlyWhatItCoversWhole) {
    Occluders occluders;
    occluders.begin(kEye, 0.05f);
    occluders.offer(kWall);
    ASSERT_EQ(occluders.size(), 1u);
    const struct {
        const char* what;
        Bounds box;
        bool hidden;
    } cases[] = {
        {"a chair just behind the middle", cube({1.6f, 1, 0}, 0.5f), true},
        {"a chair far behind", cube({6, 1, 0}, 0.5f), true},
        {"far behind, off to the side, yet in its shadow", cube({8, 1, 3}, 0.5f), true},
        {"behind, a corner seen past the wall's edge", cube({3, 1, 4}, 0.5f), false},
        {"taller than the wall just behind it, yet in its shadow", cube({1.6f, 2.9f, 0}, 0.5f), true},
        {"peeking over the top", cube({1.6f, 3.2f, 0}, 0.5f), false},
        {"in front of the wall", cube({0.3f, 1, 0}, 0.5f), false},
        {"straddling the wall", cube({1, 1, 0}, 0.5f), false},
        {"the wall itself", kWall, false},
        {"a floor under the wall and the eye", Bounds{{-5, -0.2f, -5}, {5, 0, 5}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(occluders.hides(c.box), c.hidden) << c.what;
}

TEST(Occluders, AWallHidesFromEitherSideButNotFromTooCloseOrWhenSmall) {
    Occluders occluders;
    occluders.begin({3, 1.5f, 0}, 0.05f); // behind the wall, looking back
    occluders.offer(kWall);
    EXPECT_TRUE(occluders.hides(cube({0.4f, 1, 0}, 0.5f)));

    occluders.begin({0.88f, 1.5f, 0}, 0.05f); // the near plane's corners reach through the wall
    occluders.offer(kWall);
    EXPECT_FALSE(occluders.hides(cube({1.6f, 1, 0}, 0.5f)));

    occluders.begin(kEye, 0.05f); // a shelf 1 m wide hides nothing, even what it covers
    occluders.offer(Bounds{{0.9f, 0, -0.5f}, {1.1f, 3, 0.5f}});
    EXPECT_EQ(occluders.size(), 0u);
    EXPECT_FALSE(occluders.hides(cube({1.3f, 1, 0}, 0.1f)));
}

} // namespace
} // namespace nl
