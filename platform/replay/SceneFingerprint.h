#pragma once
// A hash of what a scene is made of, so a replay can tell that a scene file has changed since
// it was recorded.

#include <string>

namespace nl {

class Scene;

/// 16 hex digits hashing every object and template (name, tag, layer, switch, local placement)
/// and every component (class, switch, field values), in scene order. Independent of memory
/// addresses and of the file's layout: equal for equal scenes.
std::string sceneFingerprint(const Scene& scene);

} // namespace nl
