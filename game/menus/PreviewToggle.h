#pragma once
// An enemy's take-part toggle on the setup screen, stored under its key, with the enemy's
// preview figure shown while it is on. NosSelector and WispethSelector are the two.
#include "game/menus/SettingsKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class PreviewToggle : public Behaviour {
  public:
    Ref<UiToggle> m_Toggle;

    void reflect(Reflector& r) override;
    /// Stores 1 (0 on Practice when `offOnPractice`), then shows that value on the toggle.
    void start() override;
    /// Stores the toggle's state and shows or hides the preview to match.
    void ToggleValueChanged();

  protected:
    PreviewToggle(IntKey key, bool offOnPractice) : key_(key), offOnPractice_(offOnPractice) {}
    /// The preview figure field of the concrete class.
    virtual Ref<SceneObject>& preview() = 0;

  private:
    void show(int value);

    IntKey key_;
    bool offOnPractice_;
};

} // namespace nl
