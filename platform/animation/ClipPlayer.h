#pragma once
// A legacy clip player: a list of named clips (the Animator's track format) played one at a
// time by name. No parameters, no transitions. Disabling it stops the clip; the pose stays.
#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipCursor.h"

#include <string>
#include <vector>

namespace nl {

class ClipPlayer : public AnimatedComponent {
public:
    /// The clips; names unique. Scene field "clips".
    std::vector<AnimationClip> clips;

    /// Scene field: clips.
    void reflect(Reflector& r) override;

    /// Plays `clip` from its start (restarting it if it is playing); unknown names warn once.
    void play(const std::string& clip);
    /// Stops the clip; the objects keep the pose they have.
    void stop();
    /// True while a clip runs: a looping one until stopped, others until their end.
    bool isPlaying() const;
    /// True while `clip` is the clip that runs.
    bool isPlaying(const std::string& clip) const;
    /// Name of the clip that runs, or empty.
    const std::string& currentClip() const;

    /// Writes the running clip's pose; a non-looping clip ends after writing its end pose.
    void animate(double now) override;

protected:
    /// Stops the clip.
    void onDisable() override;

private:
    bool runningAt(double now) const;

    int current_ = -1;
    ClipCursor cursor_;
};

} // namespace nl
