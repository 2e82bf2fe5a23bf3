#pragma once
// The menu buttons' click: each button's press also plays this one sound.
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class ClickSound : public Behaviour {
  public:
    Ref<SoundSource> Sound;

    void reflect(Reflector& r) override;
    /// Plays `Sound` from its start.
    void Play();
};

} // namespace nl
