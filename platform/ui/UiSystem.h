#pragma once
// Routes this frame's pointer changes to the user interface, before any gameplay runs. A press
// goes to the topmost raycast target under it (higher canvas sorting order first, then later in
// the hierarchy first) and from there to the nearest object at or above it with a live pointer
// handler; that object keeps the pointer's drags and its release. A press that misses the
// interface goes on into the 3D scene through the world picker (a ray from the active camera),
// to the nearest object at or above the one hit with a live pointer handler, and is routed the
// same way from there. Gameplay asks isPointerTaken / isPointerOverUi and ignores pointers the
// interface took; a press on a scene object leaves the pointer to gameplay.
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiVec2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace nl {

class Canvas;
class PointerHandler;
struct PointerEvent;

class UiSystem : public SceneSystem {
  public:
    /// The scene object under a screen point (pixels), or null.
    using WorldPicker = std::function<SceneObject*(Vec2 screenPoint)>;

    /// A system fed by the engine's `input`, which must outlive it.
    explicit UiSystem(Input& input) : input_(input) {}

    /// The engine's input state.
    Input& input() const { return input_; }
    /// The screen size in pixels.
    Vec2 screenSize() const { return input_.screenSize(); }

    /// Delivers this frame's pointer changes (the InputSystem has published them already).
    void beginFrame(Scene& scene) override;
    /// Reports the bindings of the scene's controls that cannot run.
    void onSceneLoaded(Scene& scene) override;

    /// The topmost live raycast target under a screen point (pixels), or null.
    SceneObject* raycast(Vec2 screenPoint) const;
    /// True while a press of `pointerId` that landed on the interface is held.
    bool isPointerTaken(int pointerId) const;
    /// Sends presses that miss the interface on to the object `picker` finds (empty: none).
    void setWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
    /// True when `pointerId`'s current position is over the interface (or a list is open).
    bool isPointerOverUi(int pointerId) const;

    /// The drop-down whose list is open, or null.
    UiDropdown* openDropdown() const;
    /// Opens `dropdown`'s list (closing any other); null closes it.
    void setOpenDropdown(UiDropdown* dropdown);

    /// A canvas went live (called by Canvas).
    void addCanvas(Canvas& canvas);
    /// A canvas stopped being live (called by Canvas).
    void removeCanvas(Canvas& canvas);

  private:
    struct Press {
        ObjectId handler; // generation 0 when the press landed on a target without a handler
        Vec2 pressPosition{0};
        Vec2 last{0};
        bool onWorld = false; // landed on a scene object, not on the interface
    };
    struct CanvasEntry {
        Canvas* canvas;
        uint64_t order; // registration order breaks sorting-order ties: later is on top
    };
    void pointerDown(Scene& scene, const PointerInput& in);
    void pointerMove(Scene& scene, const PointerInput& in);
    void pointerUp(Scene& scene, const PointerInput& in);
    bool pickFromOpenList(Vec2 screenPoint);
    static SceneObject* topmostIn(SceneObject& object, Vec2 canvasPoint, const UiBox& parentBox,
                                  bool isRoot);
    static SceneObject* handlerFor(SceneObject* hit, bool stopAtCanvas = true);
    void pointerDownOnWorld(Scene& scene, const PointerInput& in);
    SceneObject* releasedOver(Vec2 screenPoint) const;
    template <class F>
    static void deliver(Scene& scene, SceneObject* target, const char* what, F fn);
    std::vector<Canvas*> canvasesTopFirst() const;

    Input& input_;
    std::vector<CanvasEntry> canvases_;
    uint64_t nextCanvasOrder_ = 0;
    std::map<int, Press> presses_;
    Ref<UiDropdown> openDropdown_;
    WorldPicker worldPicker_;
};

} // namespace nl
