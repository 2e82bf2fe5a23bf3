#pragma once
// Writes every live animation component's pose at the end of the frame, after updates,
// sequences and late updates: a state or clip started anywhere in the frame shows in that
// same frame, and its time counts from that frame's game time.
#include "platform/core/Scene.h"

#include <vector>

namespace nl {

class AnimatedComponent;

class AnimationSystem : public SceneSystem {
public:
    /// Registers a live component (called from its onEnable).
    void add(AnimatedComponent& component);
    /// Unregisters it (called from its onDisable); safe during the pose pass.
    void remove(AnimatedComponent& component);
    /// Number of registered components.
    size_t size() const;
    /// The pose pass.
    void endFrame(Scene& scene) override;

private:
    std::vector<AnimatedComponent*> live_;
    bool inPass_ = false;
};

} // namespace nl
