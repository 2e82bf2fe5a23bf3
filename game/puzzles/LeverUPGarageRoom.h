#pragma once
// The garage: a battery holder and the lever that opens the garage door. Every pull plays the
// lever; only a pull with the battery in its holder opens the door, once and for good.
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class Collider;
class Interact;
class Locks;
class NavObstacle;
class SoundSource;

class LeverUPGarageRoom : public Behaviour, public RayUser {
  public:
    LeverUPGarageRoom();
    ~LeverUPGarageRoom() override;

    /// State "LeverUp2".
    Ref<Animator> Lever;
    /// State "OpenGarageDoor", played at every pull.
    Ref<Animator> GarageDoor;
    /// Origin of the look ray, cast along its forward axis.
    Ref<SceneObject> SeeRay;
    /// Layers the look ray ignores (layer 8 by default); inverted when the behaviour starts.
    LayerMask layerMask{256};
    /// Offered while the look ray hits the tag "LeverUP".
    Ref<SceneObject> LeverButton;
    Ref<SoundSource> GarageSound;
    /// The lever's volume that the look ray hits; off for 6 seconds after a pull.
    Ref<Collider> LeverCol;
    Ref<SceneObject> NeedBatteryText;
    /// Offered while the look ray hits the tag "placebattery".
    Ref<SceneObject> BatteryButton;
    Ref<SceneObject> RingBattery;
    /// The battery shown in the holder; while it is active a pull opens the door.
    Ref<SceneObject> PlacedBattery;
    Ref<SceneObject> HandBattery;
    Ref<SceneObject> DropBattery;
    Ref<Interact> Pickup;
    /// The puzzles, whose hint timer hides NeedBatteryText.
    Ref<Locks> PuzzleScript;
    /// State "Garagedoor".
    Ref<Animator> GarageDooooor;
    Ref<SceneObject> BatteryTrigger;
    Ref<NavObstacle> Obs;
    bool GarageOpened = false;
    Ref<SoundSource> PlaceSound;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    /// Switches the lever's volume on and inverts the layer mask.
    void start() override;
    /// The lever and holder offers from the look ray.
    void update() override;

    void PlaceBattery();
    void OpenGarage();
    Sequence LeverReturn();
};

} // namespace nl
