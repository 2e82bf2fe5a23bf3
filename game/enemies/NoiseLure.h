#pragma once
// The lure every noise source shares: the lure point moves to the noise and the two enemies
// that hear noises run there. The latest noise wins; Grandpa never hears one.
#include "platform/core/MathTypes.h"

namespace nl {

class LuredEnemy;
class SceneObject;

/// Sets the lure flag of `muldra` and `nos` and moves `lurePoint` to `position` (world, metres).
void lureEnemies(LuredEnemy& muldra, LuredEnemy& nos, SceneObject& lurePoint, Vec3 position);

} // namespace nl
