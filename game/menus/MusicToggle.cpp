/*
 * Keeps the stored choice, the toggle and the music in step by sending both the start and a toggle
 * change through setMusic().
 */
#include "game/menus/MusicToggle.h"

#include "game/menus/SettingsKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/UiToggle.h"

namespace nl {

void MusicToggle::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("m_Toggle", m_Toggle);
    r.field("Music", Music);
    r.op("ToggleValueChanged", &MusicToggle::ToggleValueChanged);
}

// The player's choice is theirs: opening a screen only shows it.
void MusicToggle::start() {
    const SettingsStore& s = settings();
    // Testing written() first makes a missing value count as on; setMusic() then stores it, so a
    // first run leaves 1 behind.
    setMusic(!keys::Music.written(s) || keys::Music.read(s) != 0);
}

void MusicToggle::ToggleValueChanged() { setMusic(m_Toggle->isOn()); }

void MusicToggle::setMusic(bool on) {
    keys::Music.write(settings(), on ? 1 : 0);
    m_Toggle->setValue(on);
    if (on)
        Music->play();
    else
        Music->stop();
}

} // namespace nl
