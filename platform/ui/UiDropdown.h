#pragma once
// A drop-down list. A click opens it: its entries show as rows of the control's own height,
// stacked below it (above it when they would run off the bottom of the screen and fit above),
// on top of everything; the next press picks the row under it (or closes the
// list when it misses every row). Its change event fires when the player picks a different
// entry and when code sets a different index.
#include "platform/ui/UiCall.h"
#include "platform/ui/UiListeners.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiVec2.h"

#include <string>
#include <vector>

namespace nl {

class UiDropdown : public UiSelectable {
  public:
    /// The entries' texts, top to bottom.
    std::vector<std::string> options;
    /// Operations run with the new index on each change ("" argument: an int).
    std::vector<UiCall> onValueChanged;
    /// C++ subscribers, run after onValueChanged with the new index.
    UiListeners<int> changed;

    /// Scene fields: interactable, options, value, onValueChanged.
    void reflect(Reflector& r) override;
    /// Reports onValueChanged bindings that cannot run.
    void checkBindings() const override { checkCalls(onValueChanged, *this, "onValueChanged"); }

    /// The chosen entry, 0..options.size()-1 (0 when there are none).
    int value() const { return value_; }
    /// Chooses an entry, clamped to the options; fires when it differs.
    void setValue(int index);
    /// The same without any event.
    void setValueWithoutNotify(int index) { value_ = constrain(index); }
    /// A choice by the player; nothing when not usable.
    void userSelect(int index);

    /// True while its list is open.
    bool expanded() const;
    /// The screen rectangle of entry `index`'s row (pixels).
    UiBox optionScreenBox(int index) const;
    /// The entry whose row holds the screen point, or -1.
    int optionAt(Vec2 screenPoint) const;
    /// A click opens the list (when usable).
    void onPointerClick(const PointerEvent&) override;

  protected:
    void onEnable() override { value_ = constrain(value_); }

  private:
    int constrain(int index) const;

    int value_ = 0;
};

} // namespace nl
