#pragma once
// Private to the physics library: sweep-and-slide of one upright capsule through the world.
#include "platform/physics/BulletScene.h"

namespace nl::detail {

class CapsuleMover {
public:
    /// The capsule's measures and where its centre stands now (world, metres).
    CapsuleMover(const BulletScene& scene, const CharacterCapsule& capsule, Vec3 centre);

    /// Pushes the centre out of geometry it starts inside (a few passes).
    void recover();
    /// Moves by `delta` (world metres): the horizontal part, then the vertical part.
    void move(Vec3 delta);

    /// Where the centre stands now (world, metres).
    Vec3 centre() const { return centre_; }
    /// True once a pass met ground within the slope limit.
    bool grounded() const { return grounded_; }
    /// Every surface met, in order.
    const std::vector<CapsuleHit>& hits() const { return hits_; }

private:
    // At most four sweeps, each stopping a skin short of the surface met and sliding the rest
    // of the pass along it.
    void slide(Vec3 delta);
    void recordHit(const SweepCollector& hit, Vec3 moveDirection, float travelled);

    const BulletScene& scene_;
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
