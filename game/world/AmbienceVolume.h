#pragma once
// A trigger volume that switches the two ambient beds when the player walks in: AmbientChange
// (inside the house) and AmbOutside (outside) differ only in which bed they turn up. From the
// second day on the player always wakes inside, so the inside bed is forced every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class DaysManager;
class SoundSource;

class AmbienceVolume : public Behaviour {
  public:
    ~AmbienceVolume() override;

    /// The two ambient beds; only their volumes are set here.
    Ref<SoundSource> InsideAmb;
    Ref<SoundSource> OutsideAmb;
    /// The day counter.
    Ref<DaysManager> Days;

    void reflect(Reflector& r) override;
    void update() override;
    void onTriggerEnter(SceneObject& other) override;

  protected:
    /// `inside`: entering turns the inside bed up (else the outside one).
    explicit AmbienceVolume(bool inside);

  private:
    void setBeds(bool inside);
    bool inside_;
};

} // namespace nl
