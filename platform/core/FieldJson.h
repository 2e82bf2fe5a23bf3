#pragma once
// Reading field values from scene-file JSON. Internal to the platform.
#include "platform/core/Reflect.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nl {

/// Largest magnitude of a number read as a float (fields, vectors, colours, placements).
inline constexpr double kMaxFieldMagnitude = 1e6;

/// Each returns an error message, or nothing when `value` was read. Floats must be finite and
/// within kMaxFieldMagnitude; integers within the int range.
std::optional<std::string> readValue(const nlohmann::json& j, float& value);
std::optional<std::string> readValue(const nlohmann::json& j, int& value);
std::optional<std::string> readValue(const nlohmann::json& j, bool& value);
std::optional<std::string> readValue(const nlohmann::json& j, std::string& value);
std::optional<std::string> readValue(const nlohmann::json& j, Vec3& value);
/// [x, y, z] Euler degrees or [x, y, z, w].
std::optional<std::string> readValue(const nlohmann::json& j, Quat& value);
/// [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
std::optional<std::string> readValue(const nlohmann::json& j, Color& value);
/// A bit mask (integer) or a list of layer numbers.
std::optional<std::string> readValue(const nlohmann::json& j, LayerMask& value);

/// Reads any field; references are not resolved but returned in `refs` with their target text.
std::optional<std::string> readField(const nlohmann::json& j, const FieldRef& field,
                                     std::vector<std::pair<RefBase*, std::string>>& refs);

} // namespace nl
