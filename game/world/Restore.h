#pragma once
// The recovery volume: whatever falls into it comes back at the respawn point, and with it all
// ten carried items, so nothing the escape needs can be lost for good.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Restore : public Behaviour {
  public:
    /// Where things are put back.
    Ref<SceneObject> respawnPoint;
    /// The ten carried items, moved in this order.
    Ref<SceneObject> padlock, chain, battery, teddy, gun, lever, hammer, oldkey, secretkey,
        screwdriver;
    /// How far above the point a recovered body is let go, metres.
    static constexpr float kAbovePile = 0.5f;

    void reflect(Reflector& r) override;
    /// A body touching the volume.
    void onCollisionEnter(SceneObject& other) override;
    /// A body entering it as a trigger volume.
    void onTriggerEnter(SceneObject& other) override;

  private:
    void recover(SceneObject& body);
};

} // namespace nl
