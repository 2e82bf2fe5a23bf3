/*
 * Writes 0 on each start, replacing whatever value was stored.
 */
#include "game/menus/FirstTimePLaying.h"

#include "game/menus/SettingsKeys.h"

namespace nl {

void FirstTimePLaying::start() {
    keys::Newbie.write(settings(), 0);
    log().debug("I'M NEW!!!");
}

} // namespace nl
