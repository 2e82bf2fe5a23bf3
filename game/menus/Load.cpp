/*
 * Registers LoadScene by name and passes the work to the shared loadMenuScene.
 */
#include "game/menus/Load.h"

#include "game/menus/Gotoscene.h"

namespace nl {

void Load::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.op("LoadScene", &Load::LoadScene);
}

void Load::LoadScene() { loadMenuScene(*this); }

} // namespace nl
