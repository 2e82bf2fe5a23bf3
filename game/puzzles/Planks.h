#pragma once
// Four boarded planks knocked off one by one with the hammer; without it the hint shows and
// the puzzles' shared timer hides it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Interact;
class Locks;
class PhysicsBody;
class SoundSource;

class Planks : public Behaviour {
  public:
    Planks();
    ~Planks() override;

    /// The planks, kinematic until knocked off; tagged "plank", "plank2", "plank3", "plank4".
    Ref<PhysicsBody> Plank1;
    Ref<PhysicsBody> Plank2;
    Ref<PhysicsBody> Plank3;
    Ref<PhysicsBody> Plank4;
    Ref<SceneObject> NeedHammerText;
    Ref<Interact> Pickup;
    /// The puzzles, whose hint timer hides NeedHammerText.
    Ref<Locks> Inventory;
    Ref<SoundSource> BreakS;

    void reflect(Reflector& r) override;

    void REMOVE1();
    void REMOVE2();
    void REMOVE3();
    void REMOVE4();

  private:
    void knockOff(const Ref<PhysicsBody>& plank);
};

} // namespace nl
