#pragma once
// A joint holding this object's physics body to another body: a hinge (an elbow, a knee) or a
// cone with twist (a shoulder, a hip, the neck). Limp bodies are built from these. The joint
// is made at the next physics step once both bodies are live, and is remade whenever either
// body is rebuilt; the two bodies never collide with each other while joined.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

#include <string>

namespace nl {

class PhysicsBody;

class PhysicsJoint : public Component {
  public:
    PhysicsJoint();
    ~PhysicsJoint() override;

    /// The body this one hangs from (on another object); unset leaves the joint inactive.
    Ref<PhysicsBody> connectedBody;
    /// "hinge" or "cone"; anything else is reported and used as "cone".
    std::string type = "cone";
    /// The pivot in this object's local axes, metres (scale ignored).
    Vec3 anchor{0};
    /// Hinge: the turning axis; cone: the axis the cone opens around. Local axes, any length
    /// but zero (zero is used as +y).
    Vec3 axis{0, 1, 0};
    /// Hinge: turn range about the axis, degrees, lowerLimit <= upperLimit, each -180..180.
    float lowerLimit = -90;
    float upperLimit = 0;
    /// Cone: largest swing away from the axis, degrees 0..180.
    float swingLimit = 40;
    /// Cone: largest twist about the axis either way, degrees 0..180.
    float twistLimit = 20;

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

  protected:
    /// Joins the scene's physics (made at the next step).
    void onEnable() override;
    /// Leaves it at once; the bodies move freely again.
    void onDisable() override;
};

} // namespace nl
