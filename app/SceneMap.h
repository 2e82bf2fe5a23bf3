#pragma once
// A top-down picture of a scene, for level designers and bug reports: floors, walls and
// furniture from the colliders, and the game's fixtures marked by the behaviours they carry.
#include <string>

namespace nl {

class Scene;

struct SceneMapOptions {
    int pixelsPerMetre = 20; // 4..64
};

/// Draws `scene` from above (north up) into the PNG `file`; false with `error` set when the
/// scene has no floor to draw or the file cannot be written.
bool writeSceneMap(const Scene& scene, const std::string& file, const SceneMapOptions& options,
                   std::string& error);

} // namespace nl
