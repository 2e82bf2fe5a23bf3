#pragma once
// A scene-file binding from a control's event to a behaviour's operation, called by name:
//   {"target": "Menu:MainMenu", "operation": "PLAY"}
//   {"target": "Player:CharacterControl", "operation": "Sensitivity"}   (gets the slider value)
//   {"target": "Menu:MainMenu", "operation": "GoToScene", "argument": "int", "intValue": 2}
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

namespace nl {

struct UiCall {
    /// The behaviour whose operation runs.
    Ref<Behaviour> target;
    /// The operation's name as the behaviour declares it.
    std::string operation;
    /// What the operation receives: "" the control's new value (nothing for a button), "none"
    /// nothing, "float" / "int" / "bool" the fixed floatValue / intValue / boolValue.
    std::string argument;
    /// The fixed argument when `argument` is "float".
    float floatValue = 0;
    /// The fixed argument when `argument` is "int".
    int intValue = 0;
    /// The fixed argument when `argument` is "bool".
    bool boolValue = false;

    /// Scene fields: target, operation, argument, floatValue, intValue, boolValue.
    void reflect(Reflector& r);

    /// Runs the operation for `control`'s event; `value` is the control's new value. A missing
    /// target or operation is logged naming the control and `where` ("onClick[0]").
    void run(const Component& control, const std::string& where, const OpArg& value) const;
    /// Logs what would fail when the call runs (unset target, unknown operation or argument).
    void check(const Component& control, const std::string& where) const;

  private:
    bool argumentFor(const OpArg& value, OpArg& out) const;
    std::string problem(const OpArg& value) const;
};

/// Runs every call of `calls` in order (see UiCall::run); `field` names the list.
void runCalls(const std::vector<UiCall>& calls, const Component& control, const char* field,
              const OpArg& value);
/// Checks every call of `calls` (see UiCall::check).
void checkCalls(const std::vector<UiCall>& calls, const Component& control, const char* field);

} // namespace nl
