#pragma once
// On a limp body copy: it smokes 25 seconds after it appears and is hidden 2 seconds later
// (unless the respawn controller removes it first).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class ParticleEmitter;

class RagdollManager : public Behaviour {
  public:
    RagdollManager();
    ~RagdollManager() override;

    /// The limp body, hidden at the end.
    Ref<SceneObject> Ragdoll;
    /// The smoke.
    Ref<ParticleEmitter> Smoke;

    void reflect(Reflector& r) override;
    void start() override;
    /// Waits 25 s, smokes, waits 2 s, hides the body.
    Sequence Vanish();
};

} // namespace nl
