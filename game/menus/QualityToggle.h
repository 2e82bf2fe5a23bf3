#pragma once
// The low and high quality toggles: each takes the toggle on its own object, stores its value
// under "QualitySettings" while on (0 when switched off) and applies its level.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiToggle.h"

namespace nl {

class QualityToggle : public Behaviour {
  public:
    /// The toggle, taken from this behaviour's own object when it starts.
    Ref<UiToggle> m_Toggle;

    void reflect(Reflector& r) override;
    /// Subscribes to the toggle; a stored value equal to its own switches it on and applies it.
    void start() override;
    /// On: store the value and apply the level; off: store 0.
    void ToggleValueChanged();

  protected:
    /// `stored` is the "QualitySettings" value, `level` the quality level it applies.
    QualityToggle(int stored, int level) : stored_(stored), level_(level) {}

  private:
    int stored_;
    int level_;
};

/// Stores 1 and applies level 0.
class LowQuality : public QualityToggle {
  public:
    LowQuality() : QualityToggle(1, 0) {}
};

/// Stores 3 and applies level 2.
class HighQuality : public QualityToggle {
  public:
    HighQuality() : QualityToggle(3, 2) {}
};

} // namespace nl
