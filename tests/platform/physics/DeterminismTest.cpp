/*
 * Plays one scripted scene twice and demands the same result bit for bit. The script depends on
 * the frame number alone, and each run builds a fresh scene, so a difference can only come from
 * the engine. The placements come back as one flat array in the order the objects were added,
 * which the last check relies on.
 */
#include "tests/platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nl::test {
namespace {

// A small busy scene: a tumbling pile, a ball knocked into it, a kinematic sweeper, a capsule
// walking through; returns every object's final placement.
std::vector<float> replay() {
    PhysicsScene p;
    p.floor();
    std::vector<SceneObject*> movers;
    // Four layers of three. Columns are 0.3 m apart but crates 1 m wide, so they start overlapping
    // and the solver has to push them apart.
    for (int i = 0; i < 12; ++i) {
        SceneObject& crate = p.box("Crate" + std::to_string(i),
                                   Vec3(0.3f * (i % 3), 0.5f + 1.1f * (i / 3), 0.2f * (i % 2)),
                                   Vec3(1));
        crate.setEulerAngles(Vec3(0, 13.f * i, 5.f * i));
        crate.add<PhysicsBody>().mass = 1 + i % 3;
        movers.push_back(&crate);
    }
    SceneObject& ball = p.ball("Ball", Vec3(-6, 0.5f, 0), 0.5f, 3);
    movers.push_back(&ball);
    SceneObject& sweeper = p.box("Sweeper", Vec3(0, 0.5f, -5), Vec3(4, 1, 0.5f));
    sweeper.add<PhysicsBody>().isKinematic = true;
    CharacterCapsule& capsule = p.capsule("Player", Vec3(5, 0.05f, 5));
    movers.push_back(&capsule.object());
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 10)
            ball.get<PhysicsBody>()->addImpulse(Vec3(40, 2, 0));
        if (frame == 60)
            movers[3]->get<PhysicsBody>()->addForce(Vec3(0, 500, 100));
        sweeper.setPosition(sweeper.position() + Vec3(0, 0, 0.02f));
        capsule.move(Vec3(-0.05f, -0.1f, -0.04f));
        p.steps(1);
    }
    std::vector<float> out;
    for (SceneObject* o : movers) {
        const Vec3 pos = o->position();
        const Quat rot = o->rotation();
        // Seven floats per object: the ball follows the 12 crates, so its x is at 12 * 7 = 84.
        out.insert(out.end(), {pos.x, pos.y, pos.z, rot.w, rot.x, rot.y, rot.z});
    }
    return out;
}

TEST(Determinism, SameInputsGiveBitIdenticalPlacements) {
    const std::vector<float> first = replay();
    const std::vector<float> second = replay();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, so even 0.0 against -0.0 counts as a difference, which == would let pass.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The scene really moved: the ball left its start.
    EXPECT_GT(first[12 * 7], -5.f);
}

} // namespace
} // namespace nl::test
