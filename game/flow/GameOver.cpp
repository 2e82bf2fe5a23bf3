/*
 * Plays the final shot in two steps: GameoverVoid holds the player's body and calms the three
 * figures, then starts GameOverS, which waits before the jumpscare.
 */
#include "game/flow/GameOver.h"

#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

GameOver::GameOver() = default;
GameOver::~GameOver() = default;

void GameOver::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("PlayerRig", PlayerRig);
    r.field("Enemy", Enemy);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("NOS", NOS);
    r.op("GameoverVoid", &GameOver::GameoverVoid);
    r.sequence("GameOverS", &GameOver::GameOverS);
}

void GameOver::GameoverVoid() {
    // Holds the body still for the whole wait; GameOverS gives it back to physics.
    PlayerRig->isKinematic = true;
    // A trigger the scene left set would show the sprint instead of the calm pose.
    for (const Ref<Animator>* figure : {&Muldra, &Grandpa, &NOS}) {
        (*figure)->setTrigger("idle");
        (*figure)->resetTrigger("walk");
        (*figure)->resetTrigger("search");
        (*figure)->resetTrigger("sprint");
    }
    // The string must match the name registered in reflect.
    startSequence("GameOverS");
}

Sequence GameOver::GameOverS() {
    co_await wait(13);
    Enemy->setBool("Jumpscare", true);
    PlayerRig->isKinematic = false;
}

} // namespace nl
