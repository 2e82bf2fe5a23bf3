#pragma once
// Small scenes for the physics tests: a headless engine with physics installed and helpers
// that place boxes, balls and a capsule.
#include "platform/core/Behaviour.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/TestEngine.h"

#include <string>
#include <vector>

namespace nl::test {

/// Writes down every physics callback its object receives.
struct Recorder : Behaviour {
    std::vector<std::string> heard;
    void onTriggerEnter(SceneObject& other) override { heard.push_back("enter " + other.name()); }
    void onTriggerExit(SceneObject& other) override { heard.push_back("exit " + other.name()); }
    void onCollisionEnter(SceneObject& other) override { heard.push_back("contact " + other.name()); }
};

struct PhysicsScene {
    TestEngine t;
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;

    PhysicsScene() {
        installPhysics(t.engine);
        scene = &t.scene();
        world = scene->system<PhysicsWorld>();
    }
    /// Runs `n` frames of exactly one physics step each.
    void steps(int n) { t.frames(n, 1.f / 50.f); }

    SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject& o = scene->createObject(name);
        o.setPosition(position);
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
    SceneObject& ball(const std::string& name, Vec3 position, float radius, float mass = 1,
                      bool gravity = true) {
        SceneObject& o = scene->createObject(name);
        o.setPosition(position);
        o.add<SphereCollider>().radius = radius;
        auto& b = o.add<PhysicsBody>();
        b.mass = mass;
        b.useGravity = gravity;
        return o;
    }
    /// A capsule 2 m tall, 0.5 m radius, standing with its feet at `feet`.
    CharacterCapsule& capsule(const std::string& name, Vec3 feet) {
        SceneObject& o = scene->createObject(name);
        o.setPosition(feet);
        auto& c = o.add<CharacterCapsule>();
        c.center = Vec3(0, 1, 0);
        return c;
    }
    /// A floor 40 x 40 m whose top face is at y = 0.
    SceneObject& floor() { return box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
};

} // namespace nl::test
