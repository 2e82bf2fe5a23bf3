#pragma once
// A bear trap on the floor: snaps on the player and holds them, lures the two enemies that hear
// noises, and lets go once its release bar is pressed full. A carried item dropped or thrown
// into it springs it harmlessly. It catches at most once; a freed trap is gone.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "game/puzzles/PressAndHold.h"

#include <optional>

namespace nl {

class Animator;
class CharacterControl;
class ClipPlayer;
class Collider;
class JoyStick;
class Muldra;
class NOS;
class PhysicsBody;
class SoundSource;
class UiImage;
class UiRect;

class EnterBearTrap : public PressAndHold {
  public:
    EnterBearTrap();
    ~EnterBearTrap() override;

    /// The whole trap; removed 60 seconds after an object sprung it.
    Ref<SceneObject> Trap;
    /// The jaws, clip "Beartrap"; its object is also a trap part.
    Ref<ClipPlayer> BearTrapAnim;
    Ref<SceneObject> Joystic;
    Ref<CharacterControl> Player;
    /// True while this trap holds the player.
    bool PlayerStucked = false;
    Ref<SceneObject> Blood;
    /// The trigger volume that catches the player.
    Ref<Collider> TrapCol;
    Ref<JoyStick> jOYSCRIPT;
    /// The player's body animation; state "Idleee" when caught.
    Ref<Animator> PlayerAnim;
    /// The visible parts, each with a box volume; tagged "beartrap" while the player is held.
    Ref<SceneObject> TrapPart1;
    Ref<SceneObject> TrapPart2;
    Ref<SceneObject> TrapPart3;
    Ref<PhysicsBody> TrapRig;
    /// The stick's knob, put back in the centre when caught.
    Ref<UiRect> Handler;
    /// The bar whose fullness frees this trap.
    Ref<UiImage> FillBar;
    Ref<SoundSource> RemovedTrap;
    Ref<SoundSource> TrapSound;
    /// A second volume, switched off a second after the catch.
    Ref<Collider> BearTrapCol;
    Ref<Muldra> MuldraAI;
    Ref<NOS> nosAI;
    /// The lure point of the enemies.
    Ref<SceneObject> ItemLastSeen;
    /// The settings button, hidden while the player is held.
    Ref<SceneObject> Settings;

    /// Fields in scene order; removeBar and PressButton are the press-and-hold bar's.
    void reflect(Reflector& r) override;
    /// Lets go of a player moved away, frees the player once FillBar is full, then advances
    /// removeBar.
    void update() override;
    /// The player is caught; a carried item springs the trap.
    void onTriggerEnter(SceneObject& other) override;

    /// Catches the player.
    void Stucked();
    /// Frees the player and removes the trap; later requests do nothing.
    void Unlock();
    Sequence BearTrapStopBro();
    Sequence DestroyBearTrap();

  private:
    void spring();
    void release();
    void letGoOfAnAbsentPlayer();
    void tagParts(const char* tag);

    bool freed_ = false;
    std::optional<Vec3> caughtAt_; // where the player stood when the jaws shut
};

} // namespace nl
