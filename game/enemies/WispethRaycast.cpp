#include "game/enemies/WispethRaycast.h"

namespace nl {

void WispethRaycast::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("detected", detected);
}

} // namespace nl
