/*
 * Holds the one menu-scene load that GoToScene and other behaviours call, using the engine of the
 * behaviour passed in.
 */
#include "game/menus/Gotoscene.h"

#include "game/menus/Scenes.h"
#include "platform/core/Engine.h"

namespace nl {

void loadMenuScene(const Behaviour& from) { from.engine().loadScene(scenes::Menu); }

void Gotoscene::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.op("GoToScene", &Gotoscene::GoToScene);
}

void Gotoscene::GoToScene() { loadMenuScene(*this); }

} // namespace nl
