#pragma once
// Scene-wide physics settings, placed once in a scene file.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace nl {

class PhysicsSettings : public Component {
public:
    /// Whether ray casts and overlap queries hit trigger volumes unless a query says otherwise.
    bool queriesHitTriggers = true;
    /// Gravity acceleration in metres per second squared.
    Vec3 gravity{0, -9.81f, 0};

    /// Scene fields: queriesHitTriggers, gravity.
    void reflect(Reflector& r) override;

protected:
    /// Applies the settings to the scene's physics when the component goes live.
    void onEnable() override;
};

} // namespace nl
