/*
 * Swaps the playable scene for the ending in one step when a tagged body enters the trigger.
 */
#include "game/puzzles/CarEnd.h"

#include "platform/core/SceneObject.h"

namespace nl {

void CarEnd::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Car", Car);
    r.field("Player", Player);
    r.field("Enemies", Enemies);
    r.field("EndingEnemies", EndingEnemies);
    r.field("EndingCam", EndingCam);
    r.field("Canvas", Canvas);
    r.field("EndingCanvas", EndingCanvas);
    r.field("CarPlayer", CarPlayer);
    r.field("Bullet", Bullet);
}

void CarEnd::onTriggerEnter(SceneObject& other) {
    if (!other.compareTag("car"))
        return;
    // Each call sets a fixed state instead of toggling, so a second entry gives the same result.
    // Nothing here switches the game objects back.
    Car->setActive(false);
    Player->setActive(false);
    Enemies->setActive(false);
    EndingEnemies->setActive(true);
    EndingCam->setActive(true);
    Canvas->setActive(false);
    EndingCanvas->setActive(true);
    CarPlayer->setActive(false);
    Bullet->setActive(true);
}

} // namespace nl
