#pragma once
// An animation controller: named states (keyframed clips), bool and trigger parameters and
// transitions between states, all scene data. Calls made during a frame take effect in the
// frame's pose pass (AnimationSystem): the last play request of a frame wins, then at most one
// transition fires, then the current state's pose is written. There is one layer (layer 0).
// Switching the object (or the component) off and on starts it over from its defaults.
//
// In a scene file:
//   {"type": "Animator", "fields": {"defaultState": "Idle", "speed": 1,
//     "parameters": [{"name": "open", "type": "trigger"}, {"name": "JAIL", "type": "bool"}],
//     "states": [{"name": "Idle", "tracks": [...]},
//                {"name": "Open", "duration": 1, "loop": false, "speed": 1, "tracks": [
//                  {"target": "./Leaf", "property": "localRotation",
//                   "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90,
//                   0]}]}]}],
//     "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "open"}],
//                      "hasExitTime": false, "exitTime": 1}]}}
#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorData.h"
#include "platform/animation/ClipCursor.h"

#include <string>
#include <vector>

namespace nl {

class Animator : public AnimatedComponent {
public:
    /// The states; names unique. Scene field "states".
    std::vector<AnimationClip> states;
    /// Scene field "parameters".
    std::vector<AnimatorParameter> parameters;
    /// Checked in list order; the first that holds fires. Scene field "transitions".
    std::vector<AnimatorTransition> transitions;
    /// State entered on enable; empty means the first state.
    std::string defaultState;

    /// Scene fields: states, parameters, transitions, defaultState, speed.
    void reflect(Reflector& r) override;

    /// Sets a trigger parameter until a transition consumes it or it is reset.
    void setTrigger(const std::string& name);
    /// Clears a trigger parameter.
    void resetTrigger(const std::string& name);
    /// True while the trigger is set (false for unknown names).
    bool isTriggerSet(const std::string& name);
    /// Sets a bool parameter.
    void setBool(const std::string& name, bool value);
    /// A bool parameter's value (false for unknown names).
    bool getBool(const std::string& name);

    /// Requests `state`; if it is the current state it continues where it is.
    void play(const std::string& state);
    /// Requests `state` on layer 0 from time 0, restarting it if it is already current.
    void playFromStart(const std::string& state);

    /// Playback multiplier of every state (1 = as keyed; 0 holds the pose). Takes effect at once.
    float speed() const { return speed_; }
    /// Sets the playback multiplier (any finite value; negative plays backwards).
    void setSpeed(float speed);

    /// Name of the state shown (empty when there are no states).
    const std::string& currentState() const;
    /// True when `state` is the state shown (a finished, non-looping state still counts).
    bool isPlaying(const std::string& state) const;
    /// Clip seconds spent in the current state, unwrapped (a loop's count keeps rising).
    float stateTime() const;
    /// stateTime() over the state's length: 1 at the end of one pass; 1 for a zero length.
    float normalizedTime() const;

    /// The pose pass: this frame's last play request, at most one transition, then the pose.
    void animate(double now) override;

protected:
    /// Starts over: default state from time 0, default parameter values, no pending request.
    void onEnable() override;

private:
    struct Request {
        int state = -1;
        bool fromStart = false;
    };

    int findState(const std::string& name);
    int findParameter(const std::string& name, const char* wantType);
    void syncValues();
    void enterState(int index, double now);
    void enterDefault(double now);
    void applyRequest(double now);
    void runTransitions(double now);
    bool transitionHolds(const AnimatorTransition& t, double now);
    bool conditionHolds(const AnimatorCondition& c);
    float normalizedAt(double now) const;
    void consumeTriggers(const AnimatorTransition& t);
    void request(const std::string& state, bool fromStart);

    float speed_ = 1;
    int current_ = -1;
    ClipCursor cursor_;
    std::vector<bool> values_;
    Request pending_;
};

} // namespace nl
