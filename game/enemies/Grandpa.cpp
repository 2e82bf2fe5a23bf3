#include "game/enemies/Grandpa.h"

namespace nl {

void Grandpa::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("chaseSpeed", chaseSpeed);
    r.field("detectionDistance", detectionDistance);
    r.field("walking", walking);
    r.field("chasing", chasing);
    r.field("searching", searching);
    r.field("HidingCheck", HidingCheck);
}

} // namespace nl
