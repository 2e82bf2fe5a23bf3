#pragma once
// The scene data of an animation controller besides its states: parameters and transitions.
#include "platform/core/Reflect.h"

#include <string>
#include <vector>

namespace nl {

/// A named bool or trigger; a trigger stays set until a transition consumes it or it is reset.
struct AnimatorParameter {
    std::string name;
    /// "bool" or "trigger".
    std::string type = "bool";
    /// Value at enable time (for a trigger: set from the start).
    bool defaultValue = false;
    void reflect(Reflector& r);
    bool isTrigger() const { return type == "trigger"; }
    /// True for the two known types.
    bool hasKnownType() const { return type == "bool" || type == "trigger"; }
};

/// One condition of a transition: a bool equal to `value`, or a trigger being set.
struct AnimatorCondition {
    std::string parameter;
    /// The value a bool must have; ignored for triggers.
    bool value = true;
    void reflect(Reflector& r);
};

/// A move from one state to another once every condition holds (and the exit time passed).
struct AnimatorTransition {
    /// Source state; "" or "*" means any state other than `to`.
    std::string from;
    /// Target state.
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Also wait until the source state's normalised time reaches `exitTime`.
    bool hasExitTime = false;
    /// Normalised time of the source state (1 = its length; beyond 1 for loops), >= 0.
    float exitTime = 1;
    void reflect(Reflector& r);
    bool fromAnyState() const { return from.empty() || from == "*"; }
};

} // namespace nl
