#include "game/enemies/NOS.h"

namespace nl {

void NOS::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("chaseSpeed", chaseSpeed);
    r.field("detectionDistance", detectionDistance);
    r.field("walking", walking);
    r.field("chasing", chasing);
    r.field("searching", searching);
    r.field("goitem", goitem);
    r.field("HidingCheck", HidingCheck);
}

} // namespace nl
