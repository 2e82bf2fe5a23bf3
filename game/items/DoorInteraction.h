#pragma once
// The player's door probe: offers the open/close button of the door looked at, and handles the
// locked door 4, which opens only while the old key is in the hand.
#include "game/items/LookProbe.h"
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class Door;
class Interact;
class SceneObject;
class SoundSource;

class DoorInteraction : public Behaviour, public RayUser {
  public:
    DoorInteraction();
    ~DoorInteraction() override;

    static constexpr int kDoorCount = 12;

    /// Probe origin and direction (forward axis).
    Ref<SceneObject> SeeRay;
    /// Layers the probe ignores; inverted at start.
    LayerMask layerMask = lookprobe::kInitialMask;
    /// While true the probe and the locked-text timer do nothing.
    bool playerTaken = false;
    /// DoorButton1..12 and raycastedDoor1..12, by door number - 1.
    std::array<Ref<SceneObject>, kDoorCount> doorButtons;
    std::array<Ref<Door>, kDoorCount> doors;
    /// Shown for 3 seconds when the locked door is tried without the key.
    Ref<SceneObject> DoorIsLockedText;
    /// The inventory, for the old key.
    Ref<Interact> Pickup;
    /// True while the locked text is timed.
    bool textTimerOnOff = false;
    /// Seconds the locked text has been shown.
    float textTimer = 0;
    /// Played when the locked door is tried without the key.
    Ref<SoundSource> Locked;
    /// The locked door's button.
    Ref<SceneObject> Lockedbut;
    /// The volume tagged "Locked" covering door 4 until it is unlocked.
    Ref<SceneObject> DoorlockedCol;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    void start() override;
    /// The probe, then the locked-text timer.
    void update() override;

    /// Toggles door `number` (1..12) without a key check, silently (the house reset).
    void toggle(int number);
    /// The player's press on a door's button: the toggle, with the door's sound.
    void press(int number);
    void Door1() { press(1); }
    void Door2() { press(2); }
    void Door3() { press(3); }
    void Door4Normal() { press(4); }
    void Door5() { press(5); }
    void Door6() { press(6); }
    void Door7() { press(7); }
    void Door8() { press(8); }
    void Door9() { press(9); }
    void Door10() { press(10); }
    void Door11() { press(11); }
    void Door12() { press(12); }
    /// The locked door: refuses with its text and sound without the old key, unlocks and
    /// toggles with it.
    void Door4();

  private:
    void showButtons(const std::string& tag);
    void runLockedTextTimer();
};

} // namespace nl
