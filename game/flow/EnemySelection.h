#pragma once
// The stored choice of which of Muldra and Grandpa take part, applied by the scene setup and by
// each new morning alike.
#include "platform/core/Ref.h"

namespace nl {

class SceneObject;

/// "MuldraSelector": 0 both on, 1 Muldra only, 2 Grandpa only; any other value leaves both as
/// they are.
void applyMuldraSelector(int selector, const Ref<SceneObject>& muldra, const Ref<SceneObject>& grandpa);

} // namespace nl
