/*
 * Starts one sequence with the scene; after its wait the attack clip plays and the animator stops
 * driving the figure.
 */
#include "game/flow/Intro.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

namespace nl {

void Intro::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("NOS", NOS);
    r.field("NOSMAIN", NOSMAIN);
    r.sequence("NosIntro", &Intro::NosIntro);
}

void Intro::start() { startSequence("NosIntro"); }

Sequence Intro::NosIntro() {
    co_await wait(34.2f);
    NOS->play("NOS_Attack");
    NOSMAIN->setEnabled(false);
}

} // namespace nl
