#pragma once
// Chooses the house's item layout when the scene starts: one of five layout groups is switched
// on, rotating from one game to the next through the stored "randomNR".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Presets : public Behaviour {
  public:
    /// The layout number drawn at random, when one was drawn.
    float RandomNR = 0;
    /// Set for the layout used in this scene.
    bool Preset1 = false, Preset2 = false, Preset3 = false, Preset4 = false, Preset5 = false;
    /// The five layout groups, layout 1 to 5.
    Ref<SceneObject> Preset11, Preset22, Preset33, Preset44, Preset55;

    void reflect(Reflector& r) override;
    void start() override;

  private:
    void useLayout(int layout);
};

} // namespace nl
