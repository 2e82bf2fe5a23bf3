#pragma once
// The music switch, stored under "Music"; music is on until the player switches it off.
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
    /// Shows the stored choice and plays or stops the music to match; on when none is stored.
    void start() override;
    /// On: store 1 and play; off: store 0 and stop (bound to the toggle in the scene).
    void ToggleValueChanged();

  private:
    void setMusic(bool on);
};

} // namespace nl
