#pragma once
// The music switch, stored under "Music". Showing it always turns the music on.
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class MusicToggle : public Behaviour {
  public:
    Ref<UiToggle> m_Toggle;
    Ref<SoundSource> Music;

    void reflect(Reflector& r) override;
    /// Stores "Music" 1, switches the toggle on and plays the music.
    void start() override;
    /// On: store 1 and play; off: store 0 and stop (bound to the toggle in the scene).
    void ToggleValueChanged();

  private:
    void setMusic(bool on);
};

} // namespace nl
