#include "platform/ui/UiCall.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace nl {

void UiCall::reflect(Reflector& r) {
    r.field("target", target);
    r.field("operation", operation);
    r.field("argument", argument);
    r.field("floatValue", floatValue);
    r.field("intValue", intValue);
    r.field("boolValue", boolValue);
}

bool UiCall::argumentFor(const OpArg& value, OpArg& out) const {
    if (argument.empty())
        out = value;
    else if (argument == "none")
        out = std::monostate{};
    else if (argument == "float")
        out = floatValue;
    else if (argument == "int")
        out = intValue;
    else if (argument == "bool")
        out = boolValue;
    else
        return false;
    return true;
}

void UiCall::run(const Component& control, const std::string& where, const OpArg& value) const {
    const std::string place = control.className() + " on '" + control.object().path() + "': " + where;
    Log& log = control.engine().log();
    OpArg arg;
    if (!argumentFor(value, arg)) {
        log.error(place + ": argument \"" + argument +
                  "\" is not one of \"\", \"none\", \"float\", \"int\", \"bool\"");
        return;
    }
    Behaviour* behaviour = target.get();
    if (!behaviour) {
        log.warning(place + ": target is not set");
        return;
    }
    if (!behaviour->invoke(operation, arg))
        log.error(place + ": " + behaviour->className() + " has no operation \"" + operation + "\"");
}

void runCalls(const std::vector<UiCall>& calls, const Component& control, const char* field,
              const OpArg& value) {
    // Copied: an operation may change the control's own bindings.
    const std::vector<UiCall> copy = calls;
    for (size_t i = 0; i < copy.size(); ++i)
        copy[i].run(control, std::string(field) + "[" + std::to_string(i) + "]", value);
}

} // namespace nl
