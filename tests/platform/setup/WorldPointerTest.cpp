/*
 * Checks how presses on the screen reach objects in the 3D scene. The fixture puts a collider on a
 * child object and the counting handler on its parent, so a counted press has gone from the screen
 * point to the box and up to the parent. Tests queue pointer changes on the input and then run a
 * frame, which delivers them; the counters are read after that. The cases cover a held press, a
 * panel in front, a release elsewhere and a collider on the camera's own parent.
 */
#include "platform/core/Behaviour.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/setup/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl::test {
namespace {

// Being a Behaviour lets it be added to an object, and being a PointerHandler lets it receive the
// events. Downs, ups and clicks are counted apart because a release may come without a click.
struct PressProbe : Behaviour, PointerHandler {
    int downs = 0, ups = 0, clicks = 0;
    void onPointerDown(const PointerEvent&) override { ++downs; }
    void onPointerUp(const PointerEvent&) override { ++ups; }
    void onPointerClick(const PointerEvent&) override { ++clicks; }
};

// A camera at the origin looking along +z at a box five metres away whose handler sits on its
// parent; a panel of the interface covers the left quarter of the screen.
struct WorldPointer : ::testing::Test {
    TestEngine t;
    Services services;
    // These pointers refer to objects made through the scene; the fixture does not delete them.
    Scene* s = nullptr;
    PressProbe* probe = nullptr;
    SceneObject* box = nullptr;

    void SetUp() override {
        installServices(t.engine, services, true);
        s = &t.scene();
        s->createObject("Cam").add<Camera>();
        SceneObject& trap = s->createObject("Trap");
        probe = &trap.add<PressProbe>();
        box = &s->createObject("Jaws", &trap);
        // With an edge of 1 the box spans z 4.5 to 5.5 around the view axis, so the screen centre
        // points at it.
        box->setPosition(Vec3(0, 0, 5));
        box->add<BoxCollider>().size = Vec3(1);
        SceneObject& canvas = s->createObject("Canvas");
        canvas.add<Canvas>();
        SceneObject& panel = s->createObject("Panel", &canvas);
        UiRect& r = panel.add<UiRect>();
        // The anchors span x from 0 to 0.25 of the width at full height: a press at 0.1 falls on
        // the panel, presses at 0.5 and 0.9 miss it.
        r.anchorMin = {0, 0};
        r.anchorMax = {0.25f, 1};
        panel.add<UiImage>();
        t.frames(1);
    }
    Input& input() { return s->system<InputSystem>()->input(); }
    Vec2 centre() { return input().screenSize() * 0.5f; }
};

TEST_F(WorldPointer, APressOnASceneObjectReachesItsHandlerAndStaysWithGameplay) {
    input().pointerDown(0, centre());
    t.frames(1);
    EXPECT_EQ(probe->downs, 1);
    // Reaching a scene object does not mark the pointer as taken by the interface.
    EXPECT_FALSE(s->system<UiSystem>()->isPointerTaken(0));
    t.frames(30);
    EXPECT_EQ(probe->ups, 0) << "held across frames";
    input().pointerUp(0, centre());
    t.frames(1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(WorldPointer, TheInterfaceInFrontAndEmptySpaceTakeNothingToTheObject) {
    box->setPosition(Vec3(-4, 0, 5)); // behind the panel on the left
    // A frame runs between moving the box and queuing the presses, so they are tested against its
    // new place.
    s->frame(1.f / 50);
    const Vec2 overPanel(input().screenSize().x * 0.1f, centre().y);
    input().pointerDown(0, overPanel);
    input().pointerUp(0, overPanel);
    input().pointerDown(1, Vec2(input().screenSize().x * 0.9f, centre().y));
    input().pointerUp(1, Vec2(input().screenSize().x * 0.9f, centre().y));
    t.frames(1);
    EXPECT_EQ(probe->downs, 0);
}

TEST_F(WorldPointer, ReleasedAwayFromTheObjectIsAnUpWithoutAClick) {
    // Press, move and release are all queued before one frame, yet they are handled in order: the
    // press hits the box, and the release still goes to the handler that was pressed.
    input().pointerDown(0, centre());
    input().pointerMove(0, Vec2(input().screenSize().x * 0.9f, centre().y));
    input().pointerUp(0, Vec2(input().screenSize().x * 0.9f, centre().y));
    t.frames(1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_EQ(probe->clicks, 0);
}

TEST_F(WorldPointer, TheBodyCarryingTheCameraIsPassedOver) {
    // The camera in the head of a player, looking down past the front of the player's capsule.
    SceneObject& player = s->createObject("Player");
    // The capsule sits on the object that becomes the camera's parent. If it were not passed over,
    // it could take the press before the box.
    player.add<CapsuleCollider>().center = Vec3(0, 0, 1.2f);
    s->findPath("Cam")->setParent(&player);
    t.frames(1);
    input().pointerDown(0, centre());
    t.frames(1);
    EXPECT_EQ(probe->downs, 1);
}

} // namespace
} // namespace nl::test
