#pragma once
// Private to the physics library: Bullet's discrete dynamics world, minus per-body work whose
// result is known beforehand (same results, fewer cycles per step).
#include <btBulletDynamicsCommon.h>

namespace nl::detail {

class BulletWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    /// Bullet predicts every body's next placement to find the few that may outrun their swept
    /// motion threshold; a body whose velocity cannot reach it is skipped.
    void createPredictiveContacts(btScalar timeStep) override;
    /// As Bullet's, without the damping step for undamped bodies: it multiplies by one (our
    /// bodies never switch on Bullet's additional damping).
    void predictUnconstraintMotion(btScalar timeStep) override;
};

} // namespace nl::detail
