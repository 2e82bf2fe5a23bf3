#pragma once
// The physics of one scene: stepping at the fixed step, trigger and contact events after
// each step, ray casts and overlap queries. Installed by installPhysics.
//
// Events: a trigger's enter and leave go to both objects (each hears of the other), contacts
// likewise, all after the step. A volume switched off, deactivated or removed while touching
// ends its touches silently, without a leave, as common engines do; an event is dropped when
// either side went away in an earlier callback of the same step.
#include "platform/core/MathTypes.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace nl {

namespace detail {
class BulletScene;
}

class PhysicsWorld : public SceneSystem {
public:
    /// An empty world for `scene` (installPhysics adds one to every new scene).
    explicit PhysicsWorld(Scene& scene);
    /// Removes what is left from Bullet; the scene's objects are gone by then.
    ~PhysicsWorld() override;

    /// One simulation step of `dt` seconds, then trigger and contact events are delivered.
    void fixedStep(Scene& scene, float dt) override;

    /// The first volume along a ray of `length` metres (direction need not be unit; a zero
    /// direction or length never hits) whose object's layer is in `mask`.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length,
                                  LayerMask mask = kDefaultRaycastLayers,
                                  TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// The first volume along the forward axis of `viewer` (a camera, an eye) that is not part
    /// of the body carrying it: hits on `viewer` and its ancestors are passed over.
    std::optional<RayHit> raycastFrom(const SceneObject& viewer, float length,
                                      LayerMask mask = kDefaultRaycastLayers,
                                      TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// The same along any ray from where `viewer` stands (a pointer's ray through the screen).
    std::optional<RayHit> raycastFrom(const SceneObject& viewer, Vec3 origin, Vec3 direction,
                                      float length, LayerMask mask = kDefaultRaycastLayers,
                                      TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// Every volume along the ray, nearest first.
    std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float length,
                                   LayerMask mask = kDefaultRaycastLayers,
                                   TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    /// The objects whose volumes overlap a sphere (centre in metres, radius > 0), in a fixed
    /// order, each once.
    std::vector<SceneObject*> overlapSphere(Vec3 center, float radius,
                                            LayerMask mask = kDefaultRaycastLayers,
                                            TriggerQuery triggers = TriggerQuery::UseGlobal) const;

    /// The scene-wide "queries hit triggers" switch (default true).
    bool queriesHitTriggers() const;
    /// Sets that switch; it applies from the next query on.
    void setQueriesHitTriggers(bool hit);
    /// Gravity in metres per second squared (default 0, -9.81, 0).
    Vec3 gravity() const;
    /// Sets gravity for every body that uses it, at once.
    void setGravity(Vec3 gravity);

    /// The simulation behind this world; for the physics components only.
    detail::BulletScene& bullet() { return *impl_; }

private:
    std::unique_ptr<detail::BulletScene> impl_;
};

} // namespace nl
