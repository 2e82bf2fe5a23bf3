/*
 * Binds parameter, condition and transition members to their scene field names, which match the
 * member names except that defaultValue is written as "default".
 */
#include "platform/animation/AnimatorData.h"

namespace nl {

void AnimatorParameter::reflect(Reflector& r) {
    r.field("name", name);
    r.field("type", type);
    r.field("default", defaultValue);
}

void AnimatorCondition::reflect(Reflector& r) {
    r.field("parameter", parameter);
    r.field("value", value);
}

void AnimatorTransition::reflect(Reflector& r) {
    r.field("from", from);
    r.field("to", to);
    r.field("conditions", conditions);
    r.field("hasExitTime", hasExitTime);
    r.field("exitTime", exitTime);
}

} // namespace nl
