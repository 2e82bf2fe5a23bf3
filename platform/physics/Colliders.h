#pragma once
// Collision and trigger volumes. A volume on an object without a PhysicsBody is static
// geometry; static boxes may also be marked for the navigation mesh.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <string>

namespace nl {

/// Base of the three volume shapes; the object's layer and tag apply to it.
class Collider : public Component {
public:
    /// A trigger reports enter and leave but does not block anything.
    bool isTrigger = false;
    /// Offset of the shape's centre from the object, in the object's local space (metres).
    Vec3 center{0};
    /// How static geometry takes part in the navigation mesh: "" (not at all), "walkable"
    /// (a floor agents walk on) or "blocking" (a wall or furniture agents go round).
    std::string navigation;

    void reflect(Reflector& r) override {
        r.field("isTrigger", isTrigger);
        r.field("center", center);
        r.field("navigation", navigation);
    }

protected:
    // The shape is built from the fields and the object's world scale when the volume goes
    // live; switch it off and on again to apply later changes of size or isTrigger.
    /// Joins the scene's physics (built at the next step or query).
    void onEnable() override;
    /// Leaves it at once, ending its touches without leave events.
    void onDisable() override;
};

/// An axis-aligned box in the object's local space, scaled by the object's world scale.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in local space, metres.
    Vec3 size{1};
    void reflect(Reflector& r) override {
        Collider::reflect(r);
        r.field("size", size);
    }
};

/// A sphere; its radius is scaled by the largest world scale component.
class SphereCollider : public Collider {
public:
    /// Radius in local space, metres (> 0).
    float radius = 0.5f;
    void reflect(Reflector& r) override {
        Collider::reflect(r);
        r.field("radius", radius);
    }
};

/// A capsule along the object's local y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    /// Radius in local space, metres (> 0).
    float radius = 0.5f;
    /// Total length along local y including both caps, metres (>= 2 * radius).
    float height = 2.0f;
    void reflect(Reflector& r) override {
        Collider::reflect(r);
        r.field("radius", radius);
        r.field("height", height);
    }
};

} // namespace nl
