#include "game/enemies/Grandpa.h"

namespace nl {

void Grandpa::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("HidingCheck", HidingCheck);
}

} // namespace nl
