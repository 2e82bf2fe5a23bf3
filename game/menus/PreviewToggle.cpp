/*
 * Keeps the stored key, the toggle and the preview figure in agreement by passing the value
 * through show().
 */
#include "game/menus/PreviewToggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiToggle.h"

namespace nl {

void PreviewToggle::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("m_Toggle", m_Toggle);
    r.op("ToggleValueChanged", &PreviewToggle::ToggleValueChanged);
}

void PreviewToggle::show(int value) {
    key_.write(settings(), value);
    m_Toggle->setValue(value == 1);
    preview()->setActive(value == 1);
}

void PreviewToggle::start() {
    key_.write(settings(), 1);
    preview()->setActive(true);
    // Only a class built with offOnPractice turns the 1 into 0 here: with Difficulty 4,
    // NosSelector stores 0 while WispethSelector keeps 1.
    if (offOnPractice_ &&
        keys::Difficulty.read(settings()) == static_cast<int>(DifficultyLevel::Practice)) {
        preview()->setActive(false);
        key_.write(settings(), 0);
    }
    const int stored = key_.read(settings());
    if (stored == 0 || stored == 1)
        show(stored);
}

void PreviewToggle::ToggleValueChanged() { show(m_Toggle->isOn() ? 1 : 0); }

} // namespace nl
