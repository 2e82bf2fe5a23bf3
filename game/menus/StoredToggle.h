#pragma once
// A toggle on the behaviour's own object that stores its value under one key while on and 0
// when switched off. The single-level toggles and the low and high quality toggles are such.
#include "game/ControlSubscriber.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class StoredToggle : public Behaviour, public ControlSubscriber {
  public:
    /// The toggle, taken from this behaviour's own object when it starts.
    Ref<UiToggle> m_Toggle;

    void reflect(Reflector& r) override;
    /// Subscribes to the toggle; when its value is stored the toggle goes on, otherwise
    /// `notStoredAtStart` runs.
    void start() override;
    /// On: store the value and run `switchedOn`; off: store 0.
    void ToggleValueChanged();
    /// The toggle on its own object.
    const Component* subscribedControl() const override;

  protected:
    StoredToggle(IntKey key, int value) : key_(key), value_(value) {}
    /// After the toggle went on, at start or by a change.
    virtual void switchedOn() {}
    /// At start, when another value is stored.
    virtual void notStoredAtStart() {}

  private:
    IntKey key_;
    int value_;
};

} // namespace nl
