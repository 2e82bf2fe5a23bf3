#include "game/enemies/WispethAI.h"

namespace nl {

void WispethAI::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("playerHealth", playerHealth);
}

} // namespace nl
