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
