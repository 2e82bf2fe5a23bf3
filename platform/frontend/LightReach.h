#pragma once
// Which of the frame's lights light a box: those whose range (and a spot's cone) reaches it,
// and, where a quality level lights each draw with fewer, the strongest of those there.
// Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <cstddef>
#include <vector>

namespace nl {

class Light;

/// A light chosen for the frame.
struct LightSlot {
    enum Kind { Point, Spot, Directional } kind; // as the shader numbers them
    Vec3 position, axis; // axis: the way it shines (spots and directional lights)
    float range;         // metres, > 0
    float cosHalf;       // of a spot's half angle
    Vec3 color;          // times intensity
    float score;         // lower is chosen first
    const Light* light;  // null for the view light
};

/// Whether `light` reaches any point of `box`; one that does not adds exactly nothing there
/// (its falloff and its cone both end at zero).
bool reaches(const LightSlot& light, const Bounds& box);

/// How brightly `light` can shine on `box` at most: its brightness times its falloff at the
/// box's nearest point (a directional light's brightness alone). 0 when it does not reach.
float strengthAt(const LightSlot& light, const Bounds& box);

/// The indices into `lights` of those that reach `box`, in their order; when more than `most`
/// do, only the `most` strongest there (ties to the earlier).
void lightsFor(const std::vector<LightSlot>& lights, const Bounds& box, size_t most,
               std::vector<size_t>& out);

} // namespace nl
