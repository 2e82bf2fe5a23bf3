#pragma once
// The F1 debug overlay (Dear ImGui): frame time, the object tree with every component's
// fields through reflection (editable), the chasing enemies' state flags, and in the world
// the agents' paths, the look-at probes' rays and the enemies' sight lines, and the latest log
// lines (the chatty channels included). It owns ImGui's
// context; the pointer and keys it wants never reach the game. Internal to the front end.
#include "platform/core/MathTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace nl {

class DebugLines;
class Log;
class Scene;
class SceneObject;
struct FieldRef;

class DebugOverlay {
  public:
    /// Needs the window's current GL context.
    DebugOverlay(SDL_Window* window, void* glContext, Log& log);
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;
    ~DebugOverlay();

    /// Shows or hides the overlay.
    void toggle() { visible_ = !visible_; }
    /// True while shown.
    bool visible() const { return visible_; }
    /// Passes an event to ImGui; true when ImGui keeps it from the game.
    bool handle(const SDL_Event& event);
    /// Records one frame's duration, seconds.
    void addFrameTime(float seconds);
    /// Adds the world lines of `scene` to `lines`: the walkable mesh (sampled every 0.5 m and
    /// refreshed every 2 s), the agents' paths, the probes' rays and the enemies' sight lines.
    void addWorldLines(Scene& scene, DebugLines& lines);
    /// A line saying that a recording or a replay is running (empty: none); while one runs the
    /// fields are shown read-only, since an edit would not be in the recording.
    void setRunStatus(std::string status) { runStatus_ = std::move(status); }
    /// True once the user changed a field or an active flag through the overlay.
    bool edited() const { return edited_; }
    /// Builds and draws the panels for `scene` over the frame.
    void draw(Scene& scene, int drawnShapes, size_t uiQuads);

  private:
    void framePanel(Scene& scene, int drawnShapes, size_t uiQuads);
    void objectNode(SceneObject& object);
    void enemyPanel(Scene& scene);
    void logPanel();

    void addNavMesh(Scene& scene, DebugLines& lines);

    Log& log_;
    bool editable() const { return runStatus_.empty(); }

    bool visible_ = false;
    bool edited_ = false;
    std::string runStatus_;
    std::vector<Vec3> navPoints_; // sampled walkable points of the navigation mesh
    const Scene* navScene_ = nullptr;
    int navAge_ = 0; // frames since the points were sampled
    std::array<float, 120> frameTimes_{};
    size_t frameIndex_ = 0;
};

/// Draws an editor for one reflected field called `name` (recursing into lists and groups);
/// read-only unless `editable`. True when the user changed a value.
bool fieldEditor(const char* name, const FieldRef& field, bool editable = true);

} // namespace nl
