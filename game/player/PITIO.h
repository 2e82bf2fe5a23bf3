#pragma once
// On the player: tracks whether the player is inside or outside the house from the last inside
// or outside volume entered; from the second day on the player always counts as inside.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class DaysManager;

class PITIO : public Behaviour {
  public:
    PITIO();
    ~PITIO() override;

    /// True when the last such volume entered was outdoors (and it is day 1).
    bool Outside = false;
    /// True when the last such volume entered was indoors, or from day 2 on.
    bool Inside = false;
    /// The day cycle; its counter is read every frame.
    Ref<DaysManager> Days;

    void reflect(Reflector& r) override;
    void onTriggerEnter(SceneObject& other) override;
    void update() override;
};

} // namespace nl
