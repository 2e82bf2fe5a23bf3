/*
 * Switches each of the two enemies on unless the selector is the value reserved for the other.
 */
#include "game/flow/EnemySelection.h"

#include "platform/core/SceneObject.h"

namespace nl {

void applyMuldraSelector(int selector, const Ref<SceneObject>& muldra, const Ref<SceneObject>& grandpa) {
    if (selector < 0 || selector > 2)
        return;
    muldra->setActive(selector != 2);
    grandpa->setActive(selector != 1);
}

} // namespace nl
