/*
 * Marks both enemies as lured, then moves the one shared lure point to the noise.
 */
#include "game/enemies/NoiseLure.h"

#include "game/enemies/ChasingEnemy.h"
#include "platform/core/SceneObject.h"

namespace nl {

void lureEnemies(LuredEnemy& muldra, LuredEnemy& nos, SceneObject& lurePoint, Vec3 position) {
    muldra.goitem = true;
    nos.goitem = true;
    lurePoint.setPosition(position);
}

} // namespace nl
