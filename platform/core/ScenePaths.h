#pragma once
// References that name scene objects by path: binding a reference to an object or to one of
// its components, and the scene paths that template references carry, which every copy of the
// template resolves in the scene it joins.
#include <optional>
#include <string>
#include <vector>

namespace nl {

class RefBase;
class Scene;
class SceneObject;

/// Points `ref` at `object`, or, for a component reference, at the first component of `object`
/// it accepts (of the registered class `type` when not empty). Returns why it cannot, or nothing.
std::optional<std::string> bindReference(RefBase& ref, SceneObject& object, const std::string& type);

/// Binds every reference below `root` (a copy in the scene, not a template) that names a scene
/// path to that object of the scene. Returns one line per reference that names nothing there
/// ("House/Door1: Door.player: no object at \"Player\""); those stay unset.
std::vector<std::string> bindScenePaths(SceneObject& root);

/// The references inside `scene`'s templates whose scene paths name nothing in the scene now,
/// one line each, as bindScenePaths reports them.
std::vector<std::string> unboundTemplatePaths(const Scene& scene);

} // namespace nl
