#pragma once
// Hashes of the game's state at the end of a frame, which a recording keeps every so many frames
// and a replay compares, so that a replay that no longer follows its recording stops at once
// and says where and what differs.
#include <cstdint>
#include <map>
#include <string>

namespace nl {

class Engine;

/// The state by part, each 16 hex digits: "random" (the random numbers' state), "placements"
/// (every object's activity and placement, in scene order) and one part per component class
/// present (the switch and every scene field of each component of that class: the day, the
/// enemies' states...).
using StateDigest = std::map<std::string, std::string, std::less<>>;

/// The digest of the engine's current scene and random numbers.
StateDigest stateDigest(Engine& engine);
/// The parts of `want` and `got` that differ, comma-separated ("random, DaysManager"), or "".
std::string digestDifference(const StateDigest& want, const StateDigest& got);
/// The parts of `now` that differ from `before`, with an empty hash for each part gone.
StateDigest digestChanges(const StateDigest& before, const StateDigest& now);
/// Applies `changes` (see digestChanges) to `digest`.
void applyDigestChanges(StateDigest& digest, const StateDigest& changes);

} // namespace nl
