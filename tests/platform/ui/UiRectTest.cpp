/*
 * Checks how a rect's anchors, pivot, offset and size become a box in screen pixels, and how a
 * screen point turns back into canvas units measured from the pivot. The tests build a canvas with
 * rects through the fixture, write the layout fields directly and read the result at once, with no
 * frame stepped in between. A rect with no canvas above it covers the case in which the conversion
 * fails.
 */
#include "tests/platform/ui/UiFixture.h"

#include <cmath>

namespace nl {
namespace {

using UiRectTest = test::UiFixture;

// The box follows from the layout fields: its size is (anchorMax - anchorMin) * parent size +
// sizeDelta, and its pivot lies at the pivot's fraction between the anchors, plus
// anchoredPosition. For "stretched, pivot 1,1" the width is 1920 - 100 = 1820, the pivot is at x =
// 1920 and the left edge at 1920 - 1820 = 100.
struct LocalCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 boxMin, boxSize; // expected screen box (pixels: one unit each at the reference size)
    // local is screenPoint minus the pivot's place on screen: in "stretched across only" the pivot
    // is at (960, 540), so (0, 500) becomes (-960, -40).
    Vec2 screenPoint, local;
};

TEST_F(UiRectTest, ScreenToLocalIsRelativeToThePivot) {
    const LocalCase cases[] = {
        {"pivot 0,0",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {200, 100},
         {960, 540},
         {200, 100},
         {1010, 590},
         {50, 50}},
        {"pivot centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {860, 490},
         {200, 100},
         {1010, 590},
         {50, 50}},
        {"pivot 1,1",
         {.5f, .5f},
         {.5f, .5f},
         {1, 1},
         {0, 0},
         {200, 100},
         {760, 440},
         {200, 100},
         {760, 440},
         {-200, -100}},
        {"offset from the anchor",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, -40},
         {200, 100},
         {960, 450},
         {200, 100},
         {1060, 500},
         {0, 0}},
        {"corner anchor",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 30},
         {200, 100},
         {20, 30},
         {200, 100},
         {20, 30},
         {0, 0}},
        {"stretched, centre pivot",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-100, -100},
         {50, 50},
         {1820, 980},
         {960, 540},
         {0, 0}},
        {"stretched, pivot 0,0",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {-100, -100},
         {0, 0},
         {1820, 980},
         {960, 540},
         {960, 540}},
        {"stretched, pivot 1,1",
         {0, 0},
         {1, 1},
         {1, 1},
         {0, 0},
         {-100, -100},
         {100, 100},
         {1820, 980},
         {960, 540},
         {-960, -540}},
        {"stretched across only",
         {0, .5f},
         {1, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 80},
         {0, 500},
         {1920, 80},
         {0, 500},
         {-960, -40}},
    };
    SceneObject& c = canvas("Canvas");
    UiRect& r = rect(c, "R", {0, 0});
    for (const LocalCase& k : cases) {
        SCOPED_TRACE(k.name);
        // One rect serves the whole table, so a row writes all five fields; one left out would
        // keep the value of the row before.
        r.anchorMin = k.anchorMin;
        r.anchorMax = k.anchorMax;
        r.pivot = k.pivot;
        r.anchoredPosition = k.anchoredPosition;
        r.sizeDelta = k.sizeDelta;
        const UiBox box = r.screenBox();
        EXPECT_EQ(box.min, k.boxMin);
        EXPECT_EQ(box.size, k.boxSize);
        Vec2 local;
        ASSERT_TRUE(r.screenToLocal(k.screenPoint, local));
        EXPECT_EQ(local, k.local);
    }
}

TEST_F(UiRectTest, ChildrenArePlacedInsideTheirParentRect) {
    SceneObject& c = canvas("Canvas");
    UiRect& parent = rect(c, "Stick", {400, 400}, {-600, -200});
    UiRect& child = rect(parent.object(), "Handle", {0, 0});
    // Equal anchors leave nothing to stretch, so sizeDelta is the full size: the corner (560, 540)
    // less half of 50 gives (535, 515).
    child.anchorMin = Vec2(1, 1);
    child.anchorMax = Vec2(1, 1);
    child.sizeDelta = Vec2(50, 50);
    // The parent spans x 160..560, y 140..540; the child's centre sits on its top-right corner.
    EXPECT_EQ(parent.screenBox().min, Vec2(160, 140));
    EXPECT_EQ(child.screenBox().min, Vec2(535, 515));
    Vec2 local;
    ASSERT_TRUE(child.screenToLocal({560, 540}, local));
    EXPECT_EQ(local, Vec2(0));

    SceneObject& group = scene().createObject("Group", &parent.object()); // no rect of its own
    // With no offset the dot lands on the stick's centre, (360, 340); placed against the canvas it
    // would be at (960, 540).
    UiRect& grandchild = rect(group, "Dot", {10, 10});
    EXPECT_EQ(centreOf(grandchild), centreOf(parent)) << "plain objects in between are skipped";
}

struct ScaleCase {
    Vec2 screen;
    // 0 follows the width, 1 the height, and 0.5 gives the geometric mean of the two ratios to the
    // reference size.
    float match;
    float scale;
    // When set, the smaller ratio is the scale and match plays no part: 1024 x 768 gives
    // min(0.533, 0.711).
    bool fit = false;
};

TEST_F(UiRectTest, TheCanvasScalesWithTheScreen) {
    const ScaleCase cases[] = {
        {{1920, 1080}, 0.5f, 1.f},
        {{960, 540}, 0.5f, 0.5f},
        {{2340, 1080}, 0.f, 2340.f / 1920},
        {{2340, 1080}, 1.f, 1.f},
        {{2340, 1080}, 0.5f, std::sqrt(2340.f / 1920)},
        {{2340, 1080}, 0.5f, 1.f, true},         // a long phone: the height fits
        {{1024, 768}, 0.5f, 1024.f / 1920, true}, // a tablet: the width fits
    };
    SceneObject& c = canvas("Canvas");
    Canvas& canvasComponent = *c.get<Canvas>();
    UiRect& r = rect(c, "R", {200, 100});
    for (const ScaleCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y << " match " << k.match);
        input.setScreenSize(k.screen);
        canvasComponent.matchWidthOrHeight = k.match;
        canvasComponent.fitReference = k.fit;
        EXPECT_NEAR(canvasComponent.scaleFactor(), k.scale, 1e-5f);
        const UiBox box = r.screenBox();
        EXPECT_NEAR(box.size.x, 200 * k.scale, 1e-3f);
        EXPECT_NEAR(centreOf(r).x, k.screen.x / 2, 1e-3f) << "a centred rect stays centred";
        Vec2 local;
        // The low corner is half the size away from the pivot. At scale 0.5 that is -50 pixels,
        // and dividing by the scale gives -100 again, so the same numbers hold in each row.
        ASSERT_TRUE(r.screenToLocal(box.min, local));
        EXPECT_NEAR(local.x, -100, 1e-3f) << "local points are canvas units, not pixels";
        EXPECT_NEAR(local.y, -50, 1e-3f);
    }
}

TEST_F(UiRectTest, ARectUnderNoCanvasConvertsNothing) {
    SceneObject& loose = scene().createObject("Loose");
    UiRect& r = loose.add<UiRect>();
    // Starts off zero so that the check below shows the failed call wrote to it.
    Vec2 local{7, 7};
    EXPECT_FALSE(r.screenToLocal({640, 360}, local));
    EXPECT_EQ(local, Vec2(0)) << "a failed conversion gives (0, 0)";
    EXPECT_FALSE(r.contains({640, 360}));
}

TEST_F(UiRectTest, ContainsIncludesTheEdges) {
    // The box spans x 860..1060 and y 490..590, both ends included; the last two points lie half a
    // unit and one unit outside.
    UiRect& r = rect(canvas("Canvas"), "R", {200, 100});
    EXPECT_TRUE(r.contains({860, 490}));
    EXPECT_TRUE(r.contains({1060, 590}));
    EXPECT_FALSE(r.contains({1060.5f, 590}));
    EXPECT_FALSE(r.contains({960, 489}));
}

} // namespace
} // namespace nl
