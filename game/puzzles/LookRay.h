#pragma once
// The player's look ray that the puzzle offers share: a short ray from the view object along
// its forward axis.
#include "platform/core/MathTypes.h"

namespace nl {

class SceneObject;

/// Metres the player can reach a puzzle from.
inline constexpr float kPuzzleReach = 3;

/// The object the ray from `seeRay` along its forward axis hits first within `length` metres
/// on the layers of `mask`, the body carrying `seeRay` passed over; null when it hits nothing.
SceneObject* lookedAt(const SceneObject& seeRay, LayerMask mask, float length = kPuzzleReach);

} // namespace nl
