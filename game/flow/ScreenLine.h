#pragma once
// A line of on-screen text that shows for a while and then hides itself: the objective and the
// first-encounter hints. Its panel lets every press through, so it never hides a control.
#include "platform/core/Ref.h"

#include <string>

namespace nl {

class SceneObject;
class UiText;

struct ScreenLine {
    /// The panel shown with the text (its background); hidden when the time is up.
    Ref<SceneObject> Panel;
    /// The text drawn on the panel.
    Ref<UiText> Text;

    /// Shows `text` for `seconds` of game time, replacing whatever the line showed.
    void show(const std::string& text, float seconds);
    /// Hides the line at once.
    void hide();
    /// Counts down by `dt` seconds; hides the line when its time is up.
    void tick(float dt);
    bool showing() const { return left_ > 0; }

  private:
    float left_ = 0;
};

} // namespace nl
