#pragma once
// Removes its bullet when a body tagged "other" (a hard floor or furniture) enters its volume.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class BulletController : public Behaviour {
  public:
    /// The bullet to remove.
    Ref<SceneObject> Bullet;
    /// Set when it removed the bullet.
    bool BulletGone = false;

    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;
};

} // namespace nl
