#pragma once
// The player's inventory: a single hand slot with one flag per carried item, the look-at probe
// that offers what the player looks at, and the pick and drop operations of the ten items,
// which all run the same steps on their own scene parts.
#include "game/items/LookProbe.h"
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class ClipPlayer;
class BearTrap;
class PhysicsBody;
class SceneObject;
class SoundSource;

class Interact : public Behaviour, public RayUser {
  public:
    Interact();
    ~Interact() override;

    /// The carried items, in the order their scene parts are declared.
    enum Item { Battery, ChainCutter, OldKey, SecretKey, Screw, Padlock, Teddy, Hammer, Shotgun, Lever };
    static constexpr int kItemCount = 10;

    /// One item's scene parts; the scene names each after its item ("BatteryHand", "screwhand").
    struct ItemParts {
        Ref<SceneObject> world;       // lying in the house; hidden when picked
        Ref<SceneObject> pickButton;  // shown while the probe hits the item
        Ref<SceneObject> promptText;  // shown with the pick button
        Ref<SceneObject> dropButton;  // shown while carried
        Ref<SceneObject> hand;        // shown in the hand while carried
        Ref<PhysicsBody> rig;         // made non-kinematic on every pick
        Ref<SceneObject> copySource;  // copied to the drop point on every drop
        Ref<SceneObject> secondWorld; // hidden with the world object after a pick
        Ref<SceneObject> ring;        // highlight shown with the pick button
        Ref<SoundSource> sound;       // played on pick
    };

    /// Origin and direction (forward axis) of the probe.
    Ref<SceneObject> SeeRay;
    /// Where dropped items appear.
    Ref<SceneObject> dropPoint;
    /// Layers the probe ignores; inverted at start so the probe sees every other layer.
    LayerMask layerMask = lookprobe::kInitialMask;
    /// While true the probe does nothing.
    bool playerTaken = false;
    /// The chasing enemies' lure point; every drop moves it.
    Ref<SceneObject> ItemLastSeen;
    Ref<SceneObject> SKIBIDIDOPDOPYESYES;
    Ref<SceneObject> RINGSKIBIDSIBIDOP;
    Ref<SoundSource> ToiletSound;
    Ref<SceneObject> KXButton;
    Ref<SceneObject> KXPanel;
    Ref<SceneObject> KXItem;
    /// The hand slot: the carried item's flag is true; at most one is true.
    bool HasSecretKey = false;
    bool HasBattery = false;
    bool HasChainCutter = false;
    bool HasOldKey = false;
    bool HasScrew = false;
    bool HasPadlock = false;
    bool HasTeddy = false;
    bool HasHammer = false;
    bool HasShootgun = false;
    bool HasLever = false;
    /// The bear trap whose release control the probe offers.
    Ref<BearTrap> Trap;
    /// The ten items' parts, by Item.
    std::array<ItemParts, kItemCount> items;
    /// The shoot control, shown only while the shotgun is carried.
    Ref<SceneObject> ShootButton;
    /// Shown by picking the shotgun; the inventory never hides it.
    Ref<SceneObject> ShootButtonX;
    Ref<ClipPlayer> Microdoor;
    Ref<SceneObject> Microdoorbutton;
    /// The bear-trap release bar and hold button.
    Ref<SceneObject> Fill;
    Ref<SceneObject> Hold;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    void start() override;
    /// The look-at probe.
    void update() override;

    /// The hand-slot flag of `item`.
    bool& has(Item item);
    /// Takes `item` into the hand; a carried item is dropped at the drop point.
    void pick(Item item);
    /// Puts a copy of `item` at the drop point and empties the hand.
    void drop(Item item);

    void PickBattery() { pick(Battery); }
    void PickChainCutter() { pick(ChainCutter); }
    void PickOldKey() { pick(OldKey); }
    void PickSecretKey() { pick(SecretKey); }
    void PickUpScrewdriver() { pick(Screw); }
    void PickUpPadlock() { pick(Padlock); }
    void PickTeddy() { pick(Teddy); }
    void PickHammer() { pick(Hammer); }
    void PickShotgun() { pick(Shotgun); }
    void PickUpLever() { pick(Lever); }

    void DropBattery() { drop(Battery); }
    void DropChainCutter() { drop(ChainCutter); }
    void DropOldKey() { drop(OldKey); }
    void DropSecretKey() { drop(SecretKey); }
    void DropScrewdriver() { drop(Screw); }
    void DropPadlock() { drop(Padlock); }
    void Dropteddy() { drop(Teddy); }
    void DroppHammmmmerrr() { drop(Hammer); }
    void DropshooootGun() { drop(Shotgun); }
    void DropppLever() { drop(Lever); }

    /// Takes the hidden collectible and remembers it for later games.
    void KX();
    /// Opens the microwave door, once.
    void Microdooor();
    /// Flushes the toilet.
    void Toilet();

  private:
    void showOffers(const std::string& tag);
    void swapOut(Item carried);
    void hideOtherParts(Item carried);
    void hideDropButtons(int except);
    void removeFirstActive(const std::string& name);
};

} // namespace nl
