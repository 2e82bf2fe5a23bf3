#pragma once
// A creaking floorboard: the player stepping on it makes a creak that lures Muldra and NOS;
// the board creaks at most once every two seconds.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Collider;
class Muldra;
class NOS;
class SoundSource;

class CreakFloor : public Behaviour {
  public:
    CreakFloor();
    ~CreakFloor() override;

    Ref<SoundSource> Creak;
    /// The board's trigger volume, on this object; off for two seconds after a creak.
    Ref<Collider> Trigger;
    Ref<Muldra> MuldraAI;
    Ref<NOS> NosAI;
    /// The lure point of the enemies.
    Ref<SceneObject> Lastseen;

    void reflect(Reflector& r) override;
    /// Only the player makes the board creak.
    void onTriggerEnter(SceneObject& other) override;
    Sequence CreakCooldown();
};

} // namespace nl
