#pragma once
// Small navigation scenes built in code: a floor, walls and agents, stepped frame by frame.
#include "platform/core/Scene.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Colliders.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <string>

namespace nl::test {

struct NavTestScene {
    explicit NavTestScene(NavMeshSettings settings = {}) {
        installNavigation(t.engine, settings);
        scene = &t.scene();
    }

    /// A box collider of full size `size` centred at `center`, turned `yawDegrees` about y.
    SceneObject& box(Vec3 center, Vec3 size, const std::string& navigation, float yawDegrees = 0) {
        SceneObject& o = scene->createObject("Box" + std::to_string(count++));
        o.setPosition(center);
        o.setEulerAngles({0, yawDegrees, 0});
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.navigation = navigation;
        return o;
    }
    /// A floor whose top is at y = 0.
    SceneObject& floor(Vec3 center, Vec3 size) {
        return box(center - Vec3(0, 0.1f, 0), {size.x, 0.2f, size.z}, "walkable");
    }
    /// A 2.5 m high, 0.2 m thick wall from `a` to `b` on the floor.
    SceneObject& wall(Vec2 a, Vec2 b) {
        const Vec2 mid = (a + b) * 0.5f, d = b - a;
        const float yaw = glm::degrees(std::atan2(d.x, d.y));
        return box({mid.x, 1.25f, mid.y}, {0.2f, 2.5f, glm::length(d)}, "blocking", yaw);
    }
    /// A 20 x 15 m house of six rooms joined by 1 m doorways (at z = -3.5 and 3.5 in the
    /// walls x = -3.3 and 3.3, and at each room's middle in the wall z = 0), with a table
    /// turned 30 degrees in each room.
    void house() {
        floor({0, 0, 0}, {20, 0, 15});
        wall({-10, -7.5f}, {10, -7.5f});
        wall({-10, 7.5f}, {10, 7.5f});
        wall({-10, -7.5f}, {-10, 7.5f});
        wall({10, -7.5f}, {10, 7.5f});
        for (float x : {-3.3f, 3.3f}) {
            wall({x, -7.5f}, {x, -4.f});
            wall({x, -3.f}, {x, 3.f});
            wall({x, 4.f}, {x, 7.5f});
        }
        for (float x0 : {-10.f, -3.3f, 3.3f}) {
            const float x1 = x0 == 3.3f ? 10.f : x0 + 6.6f, door = (x0 + x1) / 2;
            wall({x0, 0}, {door - 0.5f, 0});
            wall({door + 0.5f, 0}, {x1, 0});
        }
        for (float x : {-6.6f, 0.f, 6.6f})
            for (float z : {-4.f, 4.f})
                box({x + 1, 0.4f, z}, {1.6f, 0.8f, 0.8f}, "blocking", 30);
    }
    NavAgent& agent(Vec3 at, float speed = 3.5f) {
        SceneObject& o = scene->createObject("Agent" + std::to_string(count++));
        o.setPosition(at);
        auto& a = o.add<NavAgent>();
        a.speed = speed;
        return a;
    }
    NavObstacle& obstacle(Vec3 at, Vec3 size, float yawDegrees = 0) {
        SceneObject& o = scene->createObject("Obstacle" + std::to_string(count++));
        o.setPosition(at);
        o.setEulerAngles({0, yawDegrees, 0});
        auto& ob = o.add<NavObstacle>();
        ob.size = size;
        return ob;
    }
    void load() { scene->finishLoading(); }
    NavMeshSystem& nav() { return *scene->system<NavMeshSystem>(); }
    /// Runs frames of 1/50 s until `done` or `maxFrames`; true when `done` held.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            t.frames(1);
        }
        return done();
    }

    TestEngine t;
    Scene* scene = nullptr;
    int count = 0;
};

/// Horizontal distance.
inline float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace nl::test
