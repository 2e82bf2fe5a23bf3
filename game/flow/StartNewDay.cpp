#include "game/flow/StartNewDay.h"

namespace nl {

void StartNewDay::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.sequence("CheckDays", &StartNewDay::CheckDays);
}

Sequence StartNewDay::CheckDays() {
    co_return;
}

} // namespace nl
