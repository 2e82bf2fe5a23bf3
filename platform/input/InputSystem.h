#pragma once
// The scene's door to the engine-wide Input: behaviours find the touch list, mouse and keys
// through `scene.system<InputSystem>()->input()`.
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace nl {

class Engine;

class InputSystem : public SceneSystem {
  public:
    /// A system publishing `input`, which must outlive it.
    explicit InputSystem(Input& input) : input_(input) {}
    /// The engine's input state (outlives every scene).
    Input& input() const { return input_; }
    /// Publishes this frame's touch list and pointer changes.
    void beginFrame(Scene&) override { input_.beginFrame(); }

  private:
    Input& input_;
};

/// Creates the engine's input state and installs an InputSystem in every new scene. Call once
/// per engine, before the first scene and before installUi; the state lives as long as `engine`.
Input& installInput(Engine& engine);

} // namespace nl
