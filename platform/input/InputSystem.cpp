#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"

#include <memory>

namespace nl {

Input& installInput(Engine& engine) {
    // The scene-setup step owns the state, so it lives exactly as long as the engine.
    auto input = std::make_shared<Input>();
    Input& ref = *input;
    engine.addSceneSetup([input](Scene& scene) { scene.addSystem<InputSystem>(*input); });
    return ref;
}

} // namespace nl
