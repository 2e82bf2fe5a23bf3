#pragma once
// Puts a knocked prop back in its place 15 seconds after it was set moving.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class PhysicsBody;

class MovingAssetsManager : public Behaviour {
  public:
    MovingAssetsManager();
    ~MovingAssetsManager() override;

    /// The prop watched.
    Ref<PhysicsBody> Target;
    /// The prop's rest placement.
    Ref<SceneObject> NewAsset;

    void reflect(Reflector& r) override;
    /// While the prop moves freely, one more reset is pending every frame.
    void update() override;
    /// Waits 15 s, then puts the prop back and holds it still.
    Sequence ResetAssets();
};

} // namespace nl
