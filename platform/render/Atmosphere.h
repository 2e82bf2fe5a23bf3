#pragma once
// The value groups of a scene's render settings: fog and the sky's named material floats.
#include "platform/core/MathTypes.h"
#include "platform/core/Reflect.h"

#include <string>

namespace nl {

/// Distance fog applied to every drawn shape.
struct Fog {
    /// Fog on or off.
    bool enabled = false;
    /// Colour the far scene fades into, linear RGB 0..1.
    Color color{0.5f, 0.5f, 0.5f, 1};
    /// "exponential" (uses density) or "linear" (uses start and end).
    std::string mode = "exponential";
    /// Exponential fog density per metre, >= 0.
    float density = 0.01f;
    /// Linear fog: distance in metres where fog begins, >= 0.
    float start = 0;
    /// Linear fog: distance in metres where fog is complete, > start.
    float end = 300;

    void reflect(Reflector& r) {
        r.field("enabled", enabled);
        r.field("color", color);
        r.field("mode", mode);
        r.field("density", density);
        r.field("start", start);
        r.field("end", end);
    }
    bool operator==(const Fog&) const = default;
};

/// One named float of the sky material, e.g. "_Rotation" (degrees about the vertical axis).
struct SkyFloat {
    /// Property name, case-sensitive.
    std::string name;
    /// Property value (any finite float).
    float value = 0;

    void reflect(Reflector& r) {
        r.field("name", name);
        r.field("value", value);
    }
};

/// Defaults of a scene without render settings: a dim ambient light and a dusk sky.
inline constexpr Color kDefaultAmbientColor{0.2f, 0.2f, 0.2f, 1};
inline constexpr Color kDefaultSkyTopColor{0.1f, 0.15f, 0.3f, 1};
inline constexpr Color kDefaultSkyHorizonColor{0.4f, 0.45f, 0.5f, 1};

} // namespace nl
