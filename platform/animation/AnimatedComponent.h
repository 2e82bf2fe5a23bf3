#pragma once
// The common base of Animator and ClipPlayer: while live it is registered with the scene's
// AnimationSystem, which asks it to write its pose once per frame.
#include "platform/animation/WarnOnce.h"
#include "platform/core/Component.h"

#include <string>

namespace nl {

class AnimatedComponent : public Component {
public:
    /// Writes this frame's pose; `now` is the scene's game time in seconds.
    virtual void animate(double now) = 0;

protected:
    /// Registers with the scene's AnimationSystem (warns once when none is installed).
    void onEnable() override;
    /// Unregisters.
    void onDisable() override;
    /// The scene's game time in seconds.
    double now() const;
    /// Logs a warning about `name` once per key for this component, naming its object.
    void warnOnce(const std::string& key, const std::string& message);

private:
    WarnOnce warned_;
};

} // namespace nl
