/*
 * Runs and checks bindings that call a behaviour's operation by name. Both paths go through
 * problem, which tests the argument kind, then the target, then the operation name, and returns
 * the first failure as text. The operation is invoked only when that text is empty; otherwise the
 * failure is logged with the control's class, path and list position.
 */
#include "platform/ui/UiCall.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace nl {

void UiCall::reflect(Reflector& r) {
    r.field("target", target);
    r.field("operation", operation);
    r.field("argument", argument);
    r.field("floatValue", floatValue);
    r.field("intValue", intValue);
    r.field("boolValue", boolValue);
}

// Returns false for an unknown kind and leaves out untouched. With argument "int" and intValue 2,
// the operation gets 2 whatever the control's new value is.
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

namespace {
// Collects the names of a behaviour class's operations without calling any.
struct OperationNames : Reflector {
    void visitField(const char*, FieldRef) override {}
    bool wantsMethods() const override { return true; }
    void visitOperation(const char* name, OperationFn) override { names.push_back(name); }
    std::vector<std::string> names;
};

std::string placeOf(const Component& control, const std::string& where) {
    return control.className() + " on '" + control.object().path() + "': " + where;
}
} // namespace

std::string UiCall::problem(const OpArg& value) const {
    OpArg arg;
    if (!argumentFor(value, arg))
        return "argument \"" + argument +
               "\" is not one of \"\", \"none\", \"float\", \"int\", \"bool\"";
    if (!target.get())
        return "target is not set";
    OperationNames ops;
    // The names come from the live target, so they are those of its actual class; the match is
    // exact, including case.
    target->reflect(ops);
    if (std::find(ops.names.begin(), ops.names.end(), operation) == ops.names.end())
        return target->className() + " has no operation \"" + operation + "\"";
    return "";
}

void UiCall::run(const Component& control, const std::string& where, const OpArg& value) const {
    const std::string error = problem(value);
    if (!error.empty()) {
        control.engine().log().error(placeOf(control, where) + ": " + error);
        return;
    }
    // The result needs no test, because problem has already accepted this argument kind.
    OpArg arg;
    argumentFor(value, arg);
    target->invoke(operation, arg);
}

void UiCall::check(const Component& control, const std::string& where) const {
    // There is no event value yet, so an empty one is passed. It does not affect the outcome,
    // since problem looks only at the argument's kind.
    const std::string error = problem(std::monostate{});
    if (!error.empty())
        control.engine().log().error(placeOf(control, where) + ": " + error);
}

void runCalls(const std::vector<UiCall>& calls, const Component& control, const char* field,
              const OpArg& value) {
    // Copied: an operation may change the control's own bindings.
    const std::vector<UiCall> copy = calls;
    // A call that fails its check is logged and the loop goes on to the next.
    for (size_t i = 0; i < copy.size(); ++i)
        copy[i].run(control, std::string(field) + "[" + std::to_string(i) + "]", value);
}

void checkCalls(const std::vector<UiCall>& calls, const Component& control, const char* field) {
    for (size_t i = 0; i < calls.size(); ++i)
        calls[i].check(control, std::string(field) + "[" + std::to_string(i) + "]");
}

} // namespace nl
