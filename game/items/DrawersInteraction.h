#pragma once
// The player's drawer probe: offers the open/close button of the drawer or locker hatch looked
// at, from a little further away than doors.
#include "game/items/LookProbe.h"
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class Drawers;
class SceneObject;

class DrawersInteraction : public Behaviour, public RayUser {
  public:
    DrawersInteraction();
    ~DrawersInteraction() override;

    /// Eight drawers, then the three locker hatches.
    static constexpr int kDrawerCount = 11;

    /// Probe origin and direction (forward axis).
    Ref<SceneObject> SeeRay;
    /// Layers the probe ignores; inverted at start.
    LayerMask layerMask = lookprobe::kInitialMask;
    /// While true the probe does nothing.
    bool playerTaken = false;
    /// DrawerButton1..8, LockerButton, Locker2Button, Locker3Button and their drawers
    /// (Drawer1raycasted..8, Locker1raycasted..3), by index.
    std::array<Ref<SceneObject>, kDrawerCount> buttons;
    std::array<Ref<Drawers>, kDrawerCount> drawers;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    void start() override;
    /// The probe; a miss leaves every button as it is.
    void update() override;

    /// Toggles the drawer or hatch at `index` (0..10), silently (the house reset).
    void toggle(int index);
    /// The player's press on its button: the toggle, with its sound.
    void press(int index);
    void Drawer1() { press(0); }
    void Drawer2() { press(1); }
    void Drawer3() { press(2); }
    void Drawer4() { press(3); }
    void Drawer5() { press(4); }
    void Drawer6() { press(5); }
    void Drawer7() { press(6); }
    void Drawer8() { press(7); }
    void Locker1() { press(8); }
    void Locker2() { press(9); }
    void Locker3() { press(10); }
};

} // namespace nl
