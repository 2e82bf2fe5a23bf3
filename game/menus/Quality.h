#pragma once
// Applies the level chosen with the low and high toggles ("QualitySettings") when a scene
// starts. Also home of the one helper every quality control applies a level with.
#include "platform/core/Behaviour.h"

namespace nl {

class Quality : public Behaviour {
  public:
    void reflect(Reflector& r) override { Behaviour::reflect(r); }
    /// "QualitySettings" 1, 2, 3 applies level 0, 1, 2; any other value applies nothing.
    void start() override;
};

/// Applies graphics quality `level` (0 low, 1 medium, 2 high) with all its settings; the level
/// stays in force in the scenes loaded after this one.
void applyQualityLevel(const Component& from, int level);

} // namespace nl
