#include "game/flow/DayReset.h"

namespace nl {

void DayReset::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.op("ResetAll", &DayReset::ResetAll);
}

void DayReset::ResetAll() {}

} // namespace nl
