#pragma once
// The shotgun in the player's hand: its shoot button fires a bullet from the muzzle, then the
// button is greyed out for 5 seconds, which is what keeps shots 5 seconds apart. The gun is put
// away (its object switched off) when dropped or while the player hides, which ends its
// sequences; taken up again it finishes the cooldown and the blocker's pause where they were.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class SoundSource;

class Shotgun : public Behaviour {
  public:
    Shotgun();
    ~Shotgun() override;

    /// The muzzle: where bullets appear and the direction they fly.
    Ref<SceneObject> bulletSpawnPoint;
    /// The bullet template (carries Bullet and a physics body).
    Ref<SceneObject> bulletTemplate;
    /// Launch speed, metres per second.
    float bulletSpeed = 10;
    Ref<SoundSource> ShootSound;
    /// The gun: states "Shooting" and "Loading".
    Ref<Animator> Shotgunanim;
    /// The player's animation: state "Shoot".
    Ref<Animator> Player;
    /// The live shoot button and its greyed-out twin shown during the cooldown.
    Ref<SceneObject> CanShootButton;
    Ref<SceneObject> CantShootButton;
    /// Ready signal at the end of the cooldown.
    Ref<SoundSource> Pip;
    /// Switched off for half a second from each shot.
    Ref<SceneObject> Blocker;

    void reflect(Reflector& r) override;

    /// Fires one bullet (bound to CanShootButton).
    void SHHOOOT();
    /// 5 seconds of cooldown, then the shoot button is back and Pip plays.
    Sequence AfterShooting();
    /// Brings the blocker back half a second after a shot.
    Sequence BlockerWork();

  protected:
    void onEnable() override;

  private:
    void launchBullet();

    /// Game times at which the cooldown and the blocker's pause end; 0 when none is pending.
    double readyAt_ = 0;
    double blockerBackAt_ = 0;
};

} // namespace nl
