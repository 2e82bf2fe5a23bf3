#pragma once
// The setup screen's choice between Muldra, Grandpa or both, stored under "MuldraSelector".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiDropdown.h"

namespace nl {

class MuldraOrGrandpa : public Behaviour {
  public:
    Ref<SceneObject> Muldra;
    Ref<SceneObject> Grandpa;
    /// Entries 0 both, 1 Muldra, 2 Grandpa.
    Ref<UiDropdown> dropdownOptions;

    void reflect(Reflector& r) override;
    /// Shows the stored choice; an unknown value changes nothing.
    void start() override;
    /// Stores the chosen entry and shows its previews.
    void diffOptions();

  private:
    void showPreviews(int choice);
};

} // namespace nl
