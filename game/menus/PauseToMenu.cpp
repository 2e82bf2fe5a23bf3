/*
 * Puts a question between the pause screen and the menu: Ask() and Stay() just show and hide
 * Confirm, and Leave() does the scene change.
 */
#include "game/menus/PauseToMenu.h"

#include "game/menus/Gotoscene.h"
#include "platform/core/SceneObject.h"

namespace nl {

void PauseToMenu::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Confirm", Confirm);
    r.op("Ask", &PauseToMenu::Ask);
    r.op("Stay", &PauseToMenu::Stay);
    r.op("Leave", &PauseToMenu::Leave);
}

void PauseToMenu::Ask() { Confirm->setActive(true); }

void PauseToMenu::Stay() { Confirm->setActive(false); }

void PauseToMenu::Leave() { loadMenuScene(*this); }

} // namespace nl
