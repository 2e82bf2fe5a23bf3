#pragma once
// The scene check's rules about a scene's wiring: each finds a fault that loads cleanly but
// breaks in play. Every returned line is one error, naming the object and the field.
#include <string>
#include <vector>

namespace nl {

class Scene;

/// A button, toggle, slider or drop-down whose event calls nothing.
std::vector<std::string> silentControls(const Scene& scene);
/// A reference of a placed object that leads to an object a template marks as a stand-in.
std::vector<std::string> standInReferences(const Scene& scene);
/// A component class the scene's "requires" list names that no object or template carries.
std::vector<std::string> missingRequiredClasses(const Scene& scene);
/// A trigger volume on a layer that sight or look rays hit, when nothing looking from that
/// eye looks for its tag: the ray stops at the invisible volume.
std::vector<std::string> triggersInTheWayOfRays(const Scene& scene);

} // namespace nl
