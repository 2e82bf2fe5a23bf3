#pragma once
// Operating the user interface without pointing: a focus moves between the controls a finger
// could reach now (usable, on screen and not covered), arrows by direction and Next/Previous in
// reading order; Submit presses the focused control. An open drop-down, however it was opened,
// takes the focus and Up/Down to move its highlighted row, Submit to pick it and Cancel to close
// it. Commands are queued and carried
// out at the start of the next frame, after the pointer events, so controls run their handlers
// inside the frame as they do for touches.
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <vector>

namespace nl {

class UiSelectable;
class UiSystem;

enum class NavCommand { Up, Down, Left, Right, Next, Previous, Submit, Cancel };

class UiNavigation : public SceneSystem {
  public:
    /// Fraction of a slider's range one Left/Right moves it (0..1).
    static constexpr float kSliderStep = 0.05f;

    /// Queues a command for the next frame.
    void push(NavCommand command) { queued_.push_back(command); }
    /// Carries out the queued commands.
    void beginFrame(Scene& scene) override;

    /// The focused control while it can still be reached, else null.
    UiSelectable* focused(Scene& scene) const;
    /// The highlighted row of the open drop-down while the focus is on it, else -1.
    int highlightedRow() const { return row_; }
    /// The controls a finger could press now, in reading order: top to bottom in rows, each
    /// row left to right.
    static std::vector<UiSelectable*> reachable(Scene& scene);

  private:
    void run(Scene& scene, UiSystem& ui, NavCommand command);
    bool runInOpenList(UiSystem& ui, NavCommand command);
    void submit(UiSystem& ui, UiSelectable& control);
    UiSelectable* step(const std::vector<UiSelectable*>& controls, UiSelectable* from,
                       NavCommand command) const;

    Ref<UiSelectable> focus_;
    int row_ = -1;
    std::vector<NavCommand> queued_;
};

} // namespace nl
