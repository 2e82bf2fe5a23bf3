/*
 * Activates one object after a delay, using a sequence that start() launches by its registered
 * name, "CE".
 */
#include "game/puzzles/Endingg.h"

#include "platform/core/SceneObject.h"

namespace nl {

void Endingg::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("CeE", CeE);
    r.sequence("CE", &Endingg::CE);
}

void Endingg::start() {
    startSequence("CE");
}

Sequence Endingg::CE() {
    co_await wait(7.5f);
    CeE->setActive(true);
}

} // namespace nl
