#pragma once
// Big opaque boxes in view (walls, floors, ceilings, tall furniture) and the question whether
// one of them alone hides a box whole from the eye. A shape hidden so is left out of the frame:
// every sample of it would lose the depth test anyway, but a software renderer still pays to
// transform, set up and bin it. Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <vector>

namespace nl {

class Occluders {
  public:
    /// A box must be at least this long, metres, across both sides of a face to hide others.
    static constexpr float kMinSide = 1.5f;

    /// Starts a frame seen from `eye`; an occluder's face nearer the eye than `nearReach`
    /// (the near plane's farthest corner) may be cut by the near plane and hides nothing.
    void begin(Vec3 eye, float nearReach);
    /// Offers the world box of an opaque, axis-aligned box shape; kept when big enough.
    void offer(const Bounds& box);
    /// True when one occluder stands between the eye and all of `box`: `box` lies wholly beyond
    /// its far side, and the rays from the eye to each of `box`'s corners enter its near face
    /// (the shadow of a box through a convex face is convex, so the corners suffice).
    bool hides(const Bounds& box) const;
    /// Occluders this frame.
    size_t size() const { return boxes_.size(); }

  private:
    bool hidesBy(const Bounds& occluder, const Bounds& box) const;

    Vec3 eye_{0};
    float nearReach_ = 0;
    std::vector<Bounds> boxes_;
};

} // namespace nl
