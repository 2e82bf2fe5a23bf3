#pragma once
// The ghost: walks towards the player on the navigation mesh while unseen. On the player's
// screen and in the player's line of sight it freezes, screams once, turns the player towards
// itself, locks vertical looking, shakes the camera, fades in the static and drains the
// player's health. Looking away, hiding, lying in a crouch hole or a shot sends it back to its
// reset point while health, static and sound recover; health 0 is a catch.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class Camera;
class CameraFollow;
class CharacterControl;
class Collider;
class CrouchBlock;
class HidePlayer;
class Lookat;
class MeshRenderer;
class NavAgent;
class PhysicsBody;
class SoundSource;
class UiImage;
class UiSlider;
class WispethRaycast;

class WispethAI : public Behaviour {
  public:
    WispethAI();
    ~WispethAI() override;

    /// The ghost's navigation agent.
    Ref<NavAgent> ai;
    /// The ghost's visible mesh; its bounds are tested against the player's view.
    Ref<MeshRenderer> veilMesh;
    /// Walking speed, metres per second; set by difficulty.
    float m_speed = 2;
    /// Per second: static opacity up while seen / down while not.
    float staticIncreaseRate = 0.6f, staticDecreaseRate = 0.9f;
    /// Per second: static sound volume up while seen / down while not.
    float soundIncreaseRate = 0.8f, soundDecreaseRate = 1.2f;
    /// Health per second: recovered while not seen / drained while seen (set by difficulty).
    float healthIncreaseRate = 15, healthDecreaseRate = 10;
    /// The player's health against the ghost, 0..100; back to 100 at every new morning.
    float playerHealth = 100;
    /// Shows playerHealth when usingHealthSlider.
    Ref<UiSlider> healthSlider;
    /// The player.
    Ref<SceneObject> player;
    /// The ghost's root, moved by resetVeil.
    Ref<SceneObject> veilRoot;
    /// The jumpscare camera rig, activated at the catch.
    Ref<SceneObject> jumpscareCam;
    /// The last destination given to the agent (the player's position).
    Vec3 dest{0};
    /// 1 once the current release has sent the ghost back; cleared while watched.
    int token3 = 0;
    /// 1 once the jumpscare of the current sighting has played; cleared on release.
    int token4 = 0;
    bool usingHealthSlider = false;
    /// Opacity of the static overlay, 0..0.9.
    float staticAmount = 0;
    /// Volume of the static sound, 0..1.
    float staticVolume = 0;
    /// The reset point.
    Ref<SceneObject> teleportDestinations2;
    /// Holds the line-of-sight flag.
    Ref<WispethRaycast> raycastScript;
    /// The static-noise overlay and its colour (alpha follows staticAmount).
    Ref<UiImage> staticscreen;
    Color staticOpacity{1, 1, 1, 0};
    Ref<SoundSource> staticSound;
    Ref<SoundSource> jumpscareSound;
    /// The player's camera, whose view is tested.
    Ref<Camera> playerCam;
    /// The player's turn-towards behaviour, on while the ghost is watched.
    Ref<Lookat> PlayerLook;
    Ref<CharacterControl> PlayerScript;
    /// The jumpscare rig: its body, camera, follower and collision volume.
    Ref<PhysicsBody> JSRig;
    Ref<Camera> JSCam;
    Ref<CameraFollow> Pos;
    Ref<Collider> CamCol;
    /// Camera shake; bool parameter "Shake".
    Ref<Animator> Shake;
    /// Latched when a sighting starts; cleared on release.
    bool DontGoAway = false;
    Ref<HidePlayer> HideScript, HideScript2, HideScript3;
    Ref<CrouchBlock> CrouchBlocker1, CrouchBlocker2, CrouchBlocker3, CrouchBlocker4,
        CrouchBlocker5, CrouchBlocker6, CrouchBlocker7;
    /// Played when the ghost is shot.
    Ref<SoundSource> ScreamSound;

    void reflect(Reflector& r) override;
    void start() override;
    void update() override;
    /// The health bar is shown only while the ghost is about.
    void onEnable() override { showHealthBar(true); }
    void onDisable() override { showHealthBar(false); }
    /// A bullet or an explosion drives the ghost back.
    void onTriggerEnter(SceneObject& other) override;
    /// Agent off, to the reset point, 2 seconds, agent on.
    Sequence resetVeil();

  private:
    void showHealthBar(bool shown);
    void reflectRig(Reflector& r);
    void reflectShelters(Reflector& r);
    bool visible() const;
    bool anyoneHiding() const;
    bool inCrouchHole() const;
    void watchedStep();
    void sighting();
    void shelterStep();
    void releaseStep();
    void recover(float dt);
    void showStatic();
    void facePlayer();
    void catchPlayer();
};

} // namespace nl
