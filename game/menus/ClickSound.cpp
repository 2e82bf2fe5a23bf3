/*
 * Registers Play under its name; each call plays the referenced sound.
 */
#include "game/menus/ClickSound.h"

namespace nl {

void ClickSound::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Sound", Sound);
    r.op("Play", &ClickSound::Play);
}

void ClickSound::Play() { Sound->play(); }

} // namespace nl
