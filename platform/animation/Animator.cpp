/*
 * Runs a state machine whose states are keyframed clips. Parameter setters and play requests only
 * record what was asked; animate() acts on it later in a fixed order: pending request, at most one
 * transition, then the pose of the resulting state. Parameter values sit in values_, matched to
 * parameters by index, so they are read and written only after syncValues() has made the sizes
 * agree. current_ indexes states, or is -1 before any state is entered, and cursor_ keeps that
 * state's clock.
 */
#include "platform/animation/Animator.h"

#include "platform/core/SceneObject.h"

namespace nl {

void Animator::reflect(Reflector& r) {
    AnimatedComponent::reflect(r);
    r.field("states", states);
    r.field("parameters", parameters);
    r.field("transitions", transitions);
    r.field("defaultState", defaultState);
    r.field("speed", speed_);
}

void Animator::onEnable() {
    AnimatedComponent::onEnable();
    // syncValues() fills only missing entries, so without this clear the values from before a
    // disable would survive.
    values_.clear();
    syncValues();
    pending_ = {};
    current_ = -1;
    enterDefault(now());
}

void Animator::syncValues() {
    // Parameters added after enable (objects built in code) start at their defaults.
    for (size_t i = values_.size(); i < parameters.size(); ++i)
        values_.push_back(parameters[i].defaultValue);
    values_.resize(parameters.size());
}

int Animator::findState(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    warnOnce("state:" + name, "unknown state \"" + name + "\"");
    return -1;
}

// A null wantType accepts either known type, which is how conditions look up their parameter. The
// first entry with the name decides, even if its type is wrong.
int Animator::findParameter(const std::string& name, const char* wantType) {
    syncValues();
    for (size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& p = parameters[i];
        if (p.name != name)
            continue;
        if (!p.hasKnownType()) {
            warnOnce("type:" + name, "parameter \"" + name + "\" has unknown type \"" + p.type +
                                         "\" (expected \"bool\" or \"trigger\")");
            return -1;
        }
        if (wantType && p.type != wantType) {
            warnOnce("as:" + name,
                     "parameter \"" + name + "\" is a " + p.type + ", not a " + wantType);
            return -1;
        }
        return static_cast<int>(i);
    }
    warnOnce("parameter:" + name, "unknown parameter \"" + name + "\"");
    return -1;
}

void Animator::setTrigger(const std::string& name) {
    if (int i = findParameter(name, "trigger"); i >= 0)
        values_[i] = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (int i = findParameter(name, "trigger"); i >= 0)
        values_[i] = false;
}

bool Animator::isTriggerSet(const std::string& name) {
    const int i = findParameter(name, "trigger");
    return i >= 0 && values_[i];
}

void Animator::setBool(const std::string& name, bool value) {
    if (int i = findParameter(name, "bool"); i >= 0)
        values_[i] = value;
}

bool Animator::getBool(const std::string& name) {
    const int i = findParameter(name, "bool");
    return i >= 0 && values_[i];
}

// The whole request is replaced, restart flag included: playFromStart("A") followed by play("A")
// in one frame does not restart a current A.
void Animator::request(const std::string& state, bool fromStart) {
    // An unknown name leaves an earlier request of the frame in place.
    if (int i = findState(state); i >= 0)
        pending_ = {i, fromStart};
}

void Animator::play(const std::string& state) {
    request(state, false);
}

void Animator::playFromStart(const std::string& state) {
    request(state, true);
}

void Animator::setSpeed(float speed) {
    // Gameplay sets the same speed every frame while chasing; only a change rebases the clock.
    if (speed == speed_)
        return;
    speed_ = speed;
    // The rate is a product: component speed 2 on a state speed of 0.5 runs one clip second per
    // game second.
    if (current_ >= 0 && current_ < static_cast<int>(states.size()))
        cursor_.setRate(now(), speed_ * states[current_].speed);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name
                                                                       : none;
}

bool Animator::isPlaying(const std::string& state) const {
    return current_ >= 0 && currentState() == state;
}

float Animator::stateTime() const {
    return current_ >= 0 ? static_cast<float>(cursor_.elapsed(now())) : 0.f;
}

float Animator::normalizedTime() const {
    return normalizedAt(now());
}

float Animator::normalizedAt(double now) const {
    if (current_ < 0 || current_ >= static_cast<int>(states.size()))
        return 0;
    const float length = states[current_].length();
    // Elapsed time is not wrapped: a 2 second loop reads 1.5 after 3 clip seconds, which lets exit
    // times lie beyond 1.
    return length > 0 ? static_cast<float>(cursor_.elapsed(now) / length) : 1.f;
}

void Animator::enterState(int index, double now) {
    current_ = index;
    cursor_.start(now, 0, speed_ * states[index].speed);
}

void Animator::enterDefault(double now) {
    if (states.empty())
        return;
    int index = 0;
    // An unknown default has already warned in findState(); the first state stands in for it.
    if (!defaultState.empty() && (index = findState(defaultState)) < 0)
        index = 0;
    enterState(index, now);
}

void Animator::applyRequest(double now) {
    const Request r = pending_;
    // Cleared before the range check, so a request is used up even when its index no longer fits
    // states.
    pending_ = {};
    if (r.state < 0 || r.state >= static_cast<int>(states.size()))
        return;
    if (r.fromStart || r.state != current_)
        enterState(r.state, now);
}

bool Animator::conditionHolds(const AnimatorCondition& c) {
    const int i = findParameter(c.parameter, nullptr);
    if (i < 0)
        return false;
    // A trigger condition ignores c.value, so one written with value false still needs the trigger
    // set.
    return parameters[i].isTrigger() ? values_[i] : values_[i] == c.value;
}

bool Animator::transitionHolds(const AnimatorTransition& t, double now) {
    if (t.conditions.empty() && !t.hasExitTime) {
        // It would fire every frame; treat it as a scene mistake.
        warnOnce("always:" + t.from + ">" + t.to,
                 "transition \"" + t.from + "\" -> \"" + t.to +
                     "\" has no condition and no exit time; ignored");
        return false;
    }
    for (const AnimatorCondition& c : t.conditions)
        if (!conditionHolds(c))
            return false;
    return !t.hasExitTime || normalizedAt(now) >= t.exitTime;
}

// Runs only for the transition that fires. A trigger whose transition is held back by another
// condition or the exit time stays set for later frames.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (int i = findParameter(c.parameter, nullptr); i >= 0 && parameters[i].isTrigger())
            values_[i] = false;
}

void Animator::runTransitions(double now) {
    const std::string& name = currentState();
    for (const AnimatorTransition& t : transitions) {
        // An any-state transition skips its own target, or a bool that stays true would restart
        // that state every frame. A named source may equal its target, which restarts the state.
        if (t.fromAnyState() ? t.to == name : t.from != name)
            continue;
        const int target = findState(t.to);
        if (target < 0 || !transitionHolds(t, now))
            continue;
        consumeTriggers(t);
        enterState(target, now);
        // Stopping here means a chain A to B to C takes at least two pose passes.
        return;
    }
}

void Animator::animate(double now) {
    syncValues();
    // The list may have shrunk since the state was entered.
    if (current_ >= static_cast<int>(states.size()))
        current_ = -1;
    // Covers states added after enable. A pending request suppresses the default, so it decides
    // the first state itself.
    if (current_ < 0 && pending_.state < 0)
        enterDefault(now);
    applyRequest(now);
    if (current_ < 0)
        return;
    runTransitions(now);
    const std::string problem = cursor_.apply(states[current_], object(), now);
    if (!problem.empty())
        warnOnce(problem, problem);
}

} // namespace nl
