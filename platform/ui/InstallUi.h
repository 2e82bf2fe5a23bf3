#pragma once
// Installs the user interface: registers its component classes for scene files and puts a
// UiSystem fed by `input` into every new scene. Call after installInput (the input system must
// run first in each frame) and before the first scene is created.
namespace nl {

class Engine;
class Input;

/// Registers Canvas, UiRect, UiImage, UiText, UiButton, UiToggle, UiSlider and UiDropdown.
void installUi(Engine& engine, Input& input);

} // namespace nl
