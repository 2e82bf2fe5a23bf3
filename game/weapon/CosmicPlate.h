#pragma once
// The plate covering the item panel: a bullet or an explosion knocks it off (its body starts
// falling with a push backwards) and the plate stops counting as a target.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CosmicPlate : public Behaviour {
  public:
    /// The plate's target object, untagged once shot.
    Ref<SceneObject> Plate;

    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;
    void onCollisionEnter(SceneObject& other) override;

  private:
    void hit(const SceneObject& other);
};

} // namespace nl
