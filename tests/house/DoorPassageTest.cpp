// Nothing in the house can wedge the player: walked into every door, open and shut, from both
// sides and along both walls beside it, the player walks freely away within a second of
// turning round; swept into the corner behind a door they open, every key walks them out.
#include "game/items/Door.h"
#include "game/items/DoorInteraction.h"
#include "game/menus/SettingsKeys.h"
#include "platform/frontend/DesktopControls.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace nl {
namespace {

constexpr float kFrame = 1.f / 50.f;

class DoorPassageTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys::Difficulty.write(game.engine.settings(), 4); // Practice: nobody comes
        house = &game.loadHouse();
        input = &house->system<InputSystem>()->input();
        player = house->findPath("Player");
        game.frames(500, kFrame); // the day-1 opening hands over control at 8.6 s
    }
    // Walks the way the player faces for `seconds` with the stick pushed full.
    void walk(Vec3 way, float seconds) {
        player->setRotation(glm::angleAxis(std::atan2(way.x, way.z), kUp)); // forward is +z
        controls.setMove(Vec2(0, 1));
        for (float t = 0; t < seconds; t += kFrame) {
            controls.update(*house, *input);
            game.frames(1, kFrame);
        }
        controls.setMove(Vec2(0));
        controls.update(*house, *input);
        game.frames(1, kFrame);
    }
    void place(Vec3 at) {
        player->setPosition(Vec3(at.x, 0.05f, at.z));
        game.frames(3, kFrame);
    }
    void toggle(Door& door) {
        door.PlayAnimationDoor();
        game.frames(60, kFrame); // the swing and a little more
    }
    struct Doorway {
        std::string name;
        Door* door;
        Vec3 hinge, along, across, middle; // along: the shut leaf, hinge first
    };
    Doorway doorway(int n) const {
        Doorway d;
        d.name = "Doors/Door" + std::to_string(n);
        SceneObject* o = house->findPath(d.name);
        if (!o)
            throw std::runtime_error("no " + d.name);
        d.door = o->get<Door>();
        d.hinge = o->position();
        d.along = glm::normalize(o->right());
        d.across = glm::normalize(o->forward());
        d.middle = d.hinge + d.along * 0.54f; // the leaves are 1.08 m wide
        return d;
    }
    Vec3 walkAtItWhileOpening(const Doorway& d, float side, float reach,
                              const std::function<void()>& open, float seconds);
    float walkedFrom(Vec3 way);
    float wayOut(const Doorway& d, float side);
    bool freeFloor(Vec3 at) const;

    test::GameFixture game;
    Scene* house = nullptr;
    Input* input = nullptr;
    SceneObject* player = nullptr;
    FingerSlots slots;
    DesktopControls controls{slots};
};

// How far the player gets in a second of walking `way` from where it stands (level metres).
float DoorPassageTest::walkedFrom(Vec3 way) {
    const Vec3 from = player->position();
    walk(way, 1.f);
    return glm::distance(Vec2(player->position().x, player->position().z), Vec2(from.x, from.z));
}

// The longest second's walk from here, trying the four ways round the doorway in turn (a
// piece of furniture may close one of them).
float DoorPassageTest::wayOut(const Doorway& d, float side) {
    float best = 0;
    for (Vec3 way : {d.across * side, d.along, -d.along, -d.across * side})
        if (best < 1.f)
            best = std::max(best, walkedFrom(way));
    return best;
}

bool DoorPassageTest::freeFloor(Vec3 at) const {
    const PhysicsWorld& physics = *house->system<PhysicsWorld>();
    for (float height : {0.35f, 0.9f})
        for (SceneObject* o : physics.overlapSphere(Vec3(at.x, height, at.z), 0.32f, kDefaultRaycastLayers,
                                                    TriggerQuery::Ignore))
            if (o != player)
                return false;
    return true;
}

TEST_F(DoorPassageTest, WalkingIntoAnyDoorOpenOrShutAlongEitherWallNeverWedgesThePlayer) {
    for (int n = 1; n <= 12; ++n) {
        const Doorway d = doorway(n);
        for (bool open : {false, true}) {
            if (d.door->doorOpen != open)
                toggle(*d.door);
            for (float side : {-1.f, 1.f})
                for (float wall : {-1.f, 1.f}) {
                    // Hugging the wall beside the doorway, towards and past it.
                    const Vec3 start = d.middle + d.across * (side * 0.4f) + d.along * (wall * 1.6f);
                    if (!freeFloor(start))
                        continue; // a corridor's end: no wall to walk along there
                    place(start);
                    walk(-d.along * wall, 0.9f); // about as far past the doorway
                    EXPECT_GT(wayOut(d, side), 1.f)
                        << d.name << (open ? " open" : " shut") << " side " << side << " wall " << wall
                        << " at " << player->position().x << "," << player->position().z;
                }
        }
        if (d.door->doorOpen)
            toggle(*d.door);
    }
}

// A door opening on the player sweeps them aside; wherever that leaves them, one way out is free.
TEST_F(DoorPassageTest, ADoorOpeningOnThePlayerLeavesThemAWayOut) {
    for (int n = 1; n <= 12; ++n) {
        const Doorway d = doorway(n);
        for (float side : {-1.f, 1.f})
            for (float reach : {0.35f, 0.75f}) {
                place(d.hinge + d.along * reach + d.across * (side * 0.45f));
                toggle(*d.door);
                EXPECT_GT(wayOut(d, side), 1.f) << d.name << " side " << side << " reach " << reach << " swept to "
                                     << player->position().x << "," << player->position().z;
                toggle(*d.door);
            }
    }
}

// Walks the player at the doorway from `side` (the side "Open" swings to is +1), 1.3 m out and
// `reach` along the leaf from its hinge, and calls `open` 0.2 s in; lets go of the stick after
// `seconds` and returns where the player stands.
Vec3 DoorPassageTest::walkAtItWhileOpening(const Doorway& d, float side, float reach,
                                           const std::function<void()>& open, float seconds) {
    place(d.hinge + d.along * reach + d.across * (side * 1.3f));
    const Vec3 at = -d.across * side;
    player->setRotation(glm::angleAxis(std::atan2(at.x, at.z), kUp));
    controls.setMove(Vec2(0, 1));
    for (float t = 0; t < seconds; t += kFrame) {
        if (t < 0.2f && t + kFrame >= 0.2f)
            open();
        controls.update(*house, *input);
        game.frames(1, kFrame);
    }
    controls.setMove(Vec2(0));
    controls.update(*house, *input);
    game.frames(1, kFrame);
    return player->position();
}

// A door the player opens while walking at it swings away from them, from either side, and they
// walk on through it (it once swung one way only and swept them into the corner behind it).
TEST_F(DoorPassageTest, ADoorThePlayerOpensSwingsAwayFromThemAndLetsThemThrough) {
    DoorInteraction& doors = *player->get<DoorInteraction>();
    house->findPath("Doors/Door4Lock")->setActive(false); // the study's key is not the point here
    for (int n = 1; n <= 12; ++n) {
        const Doorway d = doorway(n);
        for (float side : {-1.f, 1.f}) {
            const Vec3 end = walkAtItWhileOpening(
                d, side, 0.45f, [&] { doors.press(n); }, 2.2f);
            EXPECT_LT(glm::dot(end - d.middle, d.across) * side, -0.3f)
                << d.name << " from side " << side << ": stopped at " << end.x << "," << end.z;
            toggle(*d.door);
        }
    }
}

// A door that opens onto a player walking at it (an enemy opening it from the other side) sweeps
// them round with the leaf into the corner behind it. From there each movement key, pressed
// while facing so that it points away from the hinge, walks them out without turning (the A key
// once did nothing at all).
TEST_F(DoorPassageTest, SweptBehindADoorEachKeyWalksThePlayerOut) {
    const struct {
        const char* key;
        Vec2 move; // x right, y forward
    } keys[] = {{"W", {0, 1}}, {"S", {0, -1}}, {"A", {-1, 0}}, {"D", {1, 0}}};
    for (int n = 1; n <= 12; ++n) {
        const Doorway d = doorway(n);
        for (const auto& k : keys) {
            const Vec3 swept = walkAtItWhileOpening(
                d, 1.f, 0.35f, [&] { d.door->PlayAnimationDoor(); }, 1.4f);
            const Vec3 away = glm::normalize(Vec3(swept.x - d.hinge.x, 0, swept.z - d.hinge.z));
            // Face so that this key's direction is `away`: forward = away turned by the key.
            const float keyAngle = std::atan2(k.move.x, k.move.y); // from forward, towards right
            player->setRotation(glm::angleAxis(std::atan2(away.x, away.z) - keyAngle, kUp));
            controls.setMove(k.move);
            for (float t = 0; t < 1.f; t += kFrame) {
                controls.update(*house, *input);
                game.frames(1, kFrame);
            }
            controls.setMove(Vec2(0));
            controls.update(*house, *input);
            game.frames(1, kFrame);
            EXPECT_GT(glm::distance(Vec2(player->position().x, player->position().z),
                                    Vec2(swept.x, swept.z)),
                      1.f)
                << d.name << " key " << k.key << " from " << swept.x << "," << swept.z;
            toggle(*d.door);
        }
    }
}

// Nothing lying on the floor wedges the player either: walked at every low item of every layout
// from all round and on past it, the player walks away again. The hammer of layout 4 once lay
// half a metre from the living room's corner, and a player who stepped onto it there hung on its
// edge against both walls, unable to move.
TEST_F(DoorPassageTest, WalkingOverAnyItemLyingOnTheFloorNeverWedgesThePlayer) {
    for (int layout = 1; layout <= 4; ++layout) {
        keys::randomNR.write(game.engine.settings(), layout);
        house = &game.loadHouse();
        input = &house->system<InputSystem>()->input();
        player = house->findPath("Player");
        game.frames(500, kFrame);
        const std::string items = "Items/Layouts/Layout" + std::to_string(layout);
        for (const SceneObject* item : house->findPath(items)->children()) {
            const Vec3 lies = item->position();
            if (!item->get<PhysicsBody>() || lies.y > 0.5f)
                continue; // the fall-back volume, and what lies on furniture
            for (int step = 0; step < 16; ++step) {
                const float angle = glm::radians(22.5f * step);
                const Vec3 way(std::cos(angle), 0, std::sin(angle));
                const Vec3 start = lies - way * 1.2f;
                if (!freeFloor(start))
                    continue;
                place(start);
                walk(way, 1.2f); // at the item, onto it and on past it
                const Vec3 at = player->position();
                float best = 0;
                for (int out = 0; out < 8 && best < 1.f; ++out) {
                    const float b = glm::radians(45.f * out);
                    best = std::max(best, walkedFrom(Vec3(std::cos(b), 0, std::sin(b))));
                }
                EXPECT_GT(best, 1.f) << items << "/" << item->name() << " walked at from "
                                     << 22.5f * step << " degrees: held at " << at.x << ","
                                     << at.y << "," << at.z;
            }
        }
    }
}

} // namespace
} // namespace nl
