#pragma once
// A limp human figure built in code for the joint tests and benchmarks: seven boxes (pelvis,
// chest, head, two arms, two legs) side by side under one root, held by cone joints at the
// neck, shoulders and hips and a hinge at the waist.
#include "platform/core/Scene.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJoint.h"

#include <string>
#include <vector>

namespace nl::test {

struct LimpBody {
    SceneObject* root = nullptr;
    std::vector<PhysicsBody*> parts;
};

inline LimpBody makeLimpBody(Scene& scene, const std::string& name, Vec3 at) {
    LimpBody limp;
    limp.root = &scene.createObject(name);
    limp.root->setPosition(at);
    auto part = [&](const char* partName, Vec3 local, Vec3 size, float mass) -> PhysicsBody& {
        SceneObject& o = scene.createObject(partName, limp.root);
        o.setLocalPosition(local);
        o.add<BoxCollider>().size = size;
        auto& body = o.add<PhysicsBody>();
        body.mass = mass;
        limp.parts.push_back(&body);
        return body;
    };
    auto joint = [](PhysicsBody& child, PhysicsBody& parent, const char* type, Vec3 anchor, Vec3 axis) {
        auto& j = child.object().add<PhysicsJoint>();
        j.connectedBody.set(&parent);
        j.type = type;
        j.anchor = anchor;
        j.axis = axis;
        j.lowerLimit = -10;
        j.upperLimit = 60;
    };
    PhysicsBody& pelvis = part("Pelvis", {0, 1.0f, 0}, {0.34f, 0.2f, 0.2f}, 12);
    PhysicsBody& chest = part("Chest", {0, 1.35f, 0}, {0.38f, 0.45f, 0.22f}, 18);
    PhysicsBody& head = part("Head", {0, 1.72f, 0}, {0.2f, 0.24f, 0.22f}, 5);
    PhysicsBody& armL = part("ArmL", {-0.3f, 1.3f, 0}, {0.1f, 0.6f, 0.1f}, 4);
    PhysicsBody& armR = part("ArmR", {0.3f, 1.3f, 0}, {0.1f, 0.6f, 0.1f}, 4);
    PhysicsBody& legL = part("LegL", {-0.1f, 0.45f, 0}, {0.13f, 0.9f, 0.13f}, 8);
    PhysicsBody& legR = part("LegR", {0.1f, 0.45f, 0}, {0.13f, 0.9f, 0.13f}, 8);
    joint(chest, pelvis, "hinge", {0, -0.22f, 0}, {1, 0, 0});
    joint(head, chest, "cone", {0, -0.12f, 0}, {0, 1, 0});
    joint(armL, chest, "cone", {0, 0.3f, 0}, {0, -1, 0});
    joint(armR, chest, "cone", {0, 0.3f, 0}, {0, -1, 0});
    joint(legL, pelvis, "cone", {0, 0.45f, 0}, {0, -1, 0});
    joint(legR, pelvis, "cone", {0, 0.45f, 0}, {0, -1, 0});
    return limp;
}

} // namespace nl::test
