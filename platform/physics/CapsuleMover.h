#pragma once
// Private to the physics library: sweep-and-slide of one upright capsule through the world.
#include "platform/physics/BulletScene.h"

#include <limits>

namespace nl::detail {

class CapsuleMover {
public:
    /// The capsule's measures and where its centre stands now (world, metres).
    CapsuleMover(BulletScene& scene, const CharacterCapsule& capsule, Vec3 centre);

    /// Pushes the centre out of geometry it starts inside (a few passes).
    void recover();
    /// Moves by `delta` (world metres): the horizontal part, then the vertical part; a
    /// capsule `onGround` climbs ledges up to its step offset.
    void move(Vec3 delta, bool onGround);

    /// Where the centre stands now (world, metres).
    Vec3 centre() const { return centre_; }
    /// True once a pass met ground within the slope limit.
    bool grounded() const { return grounded_; }
    /// Every surface met, in order.
    const std::vector<CapsuleHit>& hits() const { return hits_; }

private:
    // The last surface a pass met: normal y (1 and -infinity height when none was met).
    struct LastSurface {
        float normalY = 1;
        Vec3 point{0, -std::numeric_limits<float>::infinity(), 0};
    };
    // At most `sweeps` sweeps, each stopping a skin short of the surface met and sliding the
    // rest of the pass along it.
    LastSurface slide(Vec3 delta, int sweeps);
    bool tryStep(Vec3 level, float dy);
    bool isLevelTop(Vec3 point, Vec3 level) const;
    SweepCollector sweepAhead(Vec3 dir, float length, float& advance) const;
    float rise(float height);
    void recordHit(const SweepCollector& hit, Vec3 moveDirection, float travelled);

    BulletScene& scene_;
    const CharacterCapsule& capsule_;
    btCapsuleShape shape_;
    QueryFilter filter_;
    Vec3 centre_;
    float minGroundNormalY_;
    bool grounded_ = false;
    float travelled_ = 0;
    std::vector<CapsuleHit> hits_;
};

} // namespace nl::detail
