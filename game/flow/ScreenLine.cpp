/*
 * Runs a panel and its text off one countdown; a new show restarts the time instead of adding to
 * it.
 */
#include "game/flow/ScreenLine.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiText.h"

namespace nl {

void ScreenLine::show(const std::string& text, float seconds) {
    Text->text = text;
    Panel->setActive(true);
    left_ = seconds;
}

void ScreenLine::hide() {
    left_ = 0;
    Panel->setActive(false);
}

void ScreenLine::tick(float dt) {
    // Without this return, an idle line would switch its panel off every frame.
    if (left_ <= 0)
        return;
    left_ -= dt;
    if (left_ <= 0)
        hide();
}

} // namespace nl
