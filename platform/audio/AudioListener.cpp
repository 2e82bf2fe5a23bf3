/*
 * Signs the component up with its scene's AudioSystem while it is enabled; a scene without one
 * leaves it idle.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace nl {

void AudioListener::onEnable() {
    system_ = scene().system<AudioSystem>();
    if (system_)
        system_->addListener(*this);
}

void AudioListener::onDisable() {
    if (system_)
        system_->removeListener(*this);
    system_ = nullptr;
}

} // namespace nl
