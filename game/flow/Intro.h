#pragma once
// The intro scene's one timed event: the third chasing enemy's attack late in the intro.
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Intro : public Behaviour {
  public:
    /// The intro figure's clip player (clip "NOS_Attack").
    Ref<ClipPlayer> NOS;
    /// The same figure's animation controller, switched off when the attack plays.
    Ref<Animator> NOSMAIN;

    void reflect(Reflector& r) override;
    /// Starts NosIntro.
    void start() override;

    /// Waits 34.2 seconds, then plays "NOS_Attack" in place of the controller.
    Sequence NosIntro();
};

} // namespace nl
