#include "game/enemies/Muldra.h"

namespace nl {

void Muldra::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("HidingCheck", HidingCheck);
}

} // namespace nl
