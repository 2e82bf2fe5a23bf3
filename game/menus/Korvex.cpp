/*
 * Registers two operations by name; each asks a menu link function for its address and hands it to
 * the engine.
 */
#include "game/menus/Korvex.h"

#include "game/menus/MenuLinks.h"
#include "platform/core/Engine.h"

namespace nl {

void Korvex::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.op("OpenURL", &Korvex::OpenURL);
    r.op("Dis", &Korvex::Dis);
}

void Korvex::OpenURL() { engine().openUrl(videoChannelUrl()); }

void Korvex::Dis() { engine().openUrl(communityChatUrl()); }

} // namespace nl
