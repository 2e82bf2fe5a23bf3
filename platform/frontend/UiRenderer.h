#pragma once
// Draws a scene's canvases over the 3D view: images (plain, filled, and the round sprites
// "circle", "ring" and "rounded"), texts, sliders, toggles and drop-downs, each canvas scaled
// from its reference resolution. Canvases draw in sorting order; under a canvas, parents
// before children and later siblings on top, as the pointer routing sees them. Internal.
#include "platform/frontend/Font.h"
#include "platform/frontend/UiBatch.h"

#include <vector>

namespace nl {

class Canvas;
class Log;
class Scene;
class SceneObject;
class UiDropdown;
class UiRect;

class UiRenderer {
  public:
    /// Loads the font from `fontFile`; texts are skipped (with one error) when it fails.
    UiRenderer(Log& log, const std::string& fontFile);
    /// Draws every live canvas of `scene` over a `width` x `height` screen.
    void draw(Scene& scene, int width, int height);
    /// Quads drawn in the last frame.
    size_t quads() const { return quads_; }

  private:
    void drawObject(const SceneObject& object, float scale);
    void drawImage(const SceneObject& object, const UiRect& rect);
    void drawText(const SceneObject& object, const UiRect& rect, float scale);
    void drawControls(const SceneObject& object, const UiRect& rect);
    void drawDropdownList(const UiDropdown& dropdown, int highlighted);
    void drawFocus(const UiRect& rect);
    void label(const std::string& text, Vec2 min, Vec2 size, float px, Color color, int align);

    UiBatch batch_;
    Font font_;
    std::vector<const UiDropdown*> openLists_;
    size_t quads_ = 0;
};

/// Every live canvas of `scene`, lowest sorting order first (scene order among equals).
std::vector<Canvas*> liveCanvases(Scene& scene);

} // namespace nl
