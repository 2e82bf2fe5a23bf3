#pragma once
// The low and high quality toggles: each stores its value under "QualitySettings" while on
// (0 when switched off) and applies its level.
#include "game/menus/StoredToggle.h"

namespace nl {

class QualityToggle : public StoredToggle {
  protected:
    /// `stored` is the "QualitySettings" value, `level` the quality level it applies.
    QualityToggle(int stored, int level) : StoredToggle(keys::QualitySettings, stored), level_(level) {}
    void switchedOn() override;

  private:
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
