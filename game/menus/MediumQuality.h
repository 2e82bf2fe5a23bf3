#pragma once
// The three-entry quality drop-down (low, medium, high), stored under "Quality".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiDropdown.h"

namespace nl {

class MediumQuality : public Behaviour {
  public:
    /// Entries 0 low, 1 medium, 2 high.
    Ref<UiDropdown> dropdownOptions;

    void reflect(Reflector& r) override;
    /// Shows the stored choice (never written shows medium) and applies it.
    void start() override;
    /// Stores the chosen entry (1, 2, 3) and applies its level (0, 1, 2).
    void diffOptions();
};

} // namespace nl
