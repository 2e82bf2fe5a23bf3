#pragma once
// A navigation obstacle: a box (an open door leaf) that cuts its footprint out of the
// navigation mesh while it is live, so agents route around it. Moving the object while the
// obstacle is live carves the new place; carving takes a few fixed steps.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/navigation/NavAgent.h"

namespace nl {

class NavObstacle : public Component {
  public:
    /// Centre of the box in the object's local space, metres.
    Vec3 center{0};
    /// Full edge lengths in local space (scaled by the object's world scale), metres (> 0).
    /// The box turns with the object's yaw only; the mesh's agent radius is added around it
    /// and it reaches agentMaxClimb below its bottom so a door leaf above the floor still cuts.
    Vec3 size{1};

    /// Scene fields: center, size.
    void reflect(Reflector& r) override;

  protected:
    /// Starts carving (within a few fixed steps).
    void onEnable() override;
    /// Gives the footprint back to the mesh (within a few fixed steps).
    void onDisable() override;

  private:
    NavMeshSystem* system_ = nullptr;
    NavHandle handle_;
};

} // namespace nl
