#pragma once
// A reflected field's value as JSON, for traces and scene fingerprints. Internal to the replay
// library (it exposes nlohmann::json).
#include "platform/core/Reflect.h"

#include <nlohmann/json.hpp>

namespace nl {

/// Numbers are written at full precision (floats read back bit for bit); vectors, rotations
/// and colours as lists; masks as their bits; references as the target's path ("A/B", or
/// "A/B:Class" for a component) or null; lists and groups nested.
nlohmann::json fieldJson(const FieldRef& field);

} // namespace nl
