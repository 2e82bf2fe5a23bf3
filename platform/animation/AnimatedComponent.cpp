/*
 * Ties a component's enabled span to its membership in the scene's AnimationSystem: onEnable adds
 * it and onDisable removes it. A scene without that system is tolerated, with a warning on
 * enabling and silence on disabling.
 */
#include "platform/animation/AnimatedComponent.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace nl {

void AnimatedComponent::onEnable() {
    if (auto* system = scene().system<AnimationSystem>())
        system->add(*this);
    else
        warnOnce("system", "no animation system in this scene (installAnimation was not called)");
}

void AnimatedComponent::onDisable() {
    if (auto* system = scene().system<AnimationSystem>())
        system->remove(*this);
}

double AnimatedComponent::now() const {
    return scene().time().time;
}

void AnimatedComponent::warnOnce(const std::string& key, const std::string& message) {
    warned_(engine().log(), key, object().path() + ": " + className() + ": " + message);
}

} // namespace nl
