#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimatedComponent.h"

#include <algorithm>

namespace nl {

void AnimationSystem::add(AnimatedComponent& component) {
    live_.push_back(&component);
}

void AnimationSystem::remove(AnimatedComponent& component) {
    auto it = std::find(live_.begin(), live_.end(), &component);
    if (it == live_.end())
        return;
    // During the pass a slot is only cleared, so indices stay valid; the pass compacts.
    if (inPass_)
        *it = nullptr;
    else
        live_.erase(it);
}

size_t AnimationSystem::size() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](auto* c) { return c; }));
}

void AnimationSystem::endFrame(Scene& scene) {
    const double now = scene.time().time;
    inPass_ = true;
    // By index: an "active" track may switch on objects whose components register now.
    for (size_t i = 0; i < live_.size(); ++i)
        if (AnimatedComponent* c = live_[i])
            scene.guarded(*c, "animate", [&] { c->animate(now); });
    inPass_ = false;
    std::erase(live_, nullptr);
}

} // namespace nl
