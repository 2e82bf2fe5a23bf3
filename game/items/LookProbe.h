#pragma once
// The short look-at ray the player's probes share (items, doors, drawers): from an object's
// position along its forward axis, against a layer mask.
#include "platform/core/MathTypes.h"

#include <optional>
#include <string>

namespace nl {

class Behaviour;
class SceneObject;

namespace lookprobe {

/// The probes' initial layer mask: every layer but 8 once inverted at start.
inline constexpr LayerMask kInitialMask{256};

/// The tag of the first object hit within `length` units from `seeRay` along its forward axis,
/// or nothing on a miss. Throws MissingReference when the scene has no physics.
std::optional<std::string> hitTag(const Behaviour& probe, const SceneObject& seeRay, float length,
                                  LayerMask mask);

/// Says on an offer button what pressing it does now ("OPEN DOOR" or "CLOSE DOOR"): the text
/// of its "Label" child, when it has one.
void labelToggle(SceneObject& button, bool open, const char* what);

} // namespace lookprobe
} // namespace nl
