#include "game/enemies/WispethAI.h"

namespace nl {

void WispethAI::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("playerHealth", playerHealth);
    r.field("m_speed", m_speed);
    r.field("healthDecreaseRate", healthDecreaseRate);
}

} // namespace nl
