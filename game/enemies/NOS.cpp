#include "game/enemies/NOS.h"

namespace nl {

void NOS::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("HidingCheck", HidingCheck);
}

} // namespace nl
