/*
 * Clears the difficulty setting the level toggles share, then switches this one off.
 */
#include "game/menus/LevelToggle.h"

namespace nl {

void LevelToggle::notStoredAtStart() {
    keys::Difficulty.write(settings(), 0);
    m_Toggle->setValue(false);
}

} // namespace nl
