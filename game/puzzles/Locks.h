#pragma once
// The house's puzzles: each frame the look ray picks the puzzle target the player faces and
// shows its offer; the offer's operation shows the missing tool's hint or solves the puzzle,
// which takes the target's tag (or switches off its volume) so it is never offered again. One
// hint timer hides every puzzle hint, those of the planks, the garage and the car included.
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;
class Collider;
class Escape;
class Interact;
class LeverUPGarageRoom;
class NavObstacle;
class PhysicsBody;
class Planks;
class SoundSource;

class Locks : public Behaviour, public RayUser {
  public:
    Locks();
    ~Locks() override;

    /// Origin of the look ray, cast along its forward axis.
    Ref<SceneObject> SeeRay;
    /// Layers the look ray ignores (layer 8 by default); inverted when the behaviour starts.
    LayerMask layerMask{256};
    /// True while a hint is shown and its timer runs.
    bool textTimerOnOff = false;
    /// Seconds the current hint has been shown.
    float textTimer = 0;
    Ref<Interact> Inventory;
    Ref<Escape> EscapeScript;
    Ref<Planks> PlankScript;
    Ref<LeverUPGarageRoom> LeverUp;
    /// The cutscene player; mounting the lever calls its operation "OnTask".
    Ref<Behaviour> Cutsceme;
    Ref<SceneObject> Dust;

    // The jail lever.
    Ref<SceneObject> CantOpenLeverText;
    Ref<SceneObject> LeverButton;
    Ref<SceneObject> AnimatedLever;
    Ref<SceneObject> RingLever;
    Ref<SceneObject> HandLever;
    Ref<SceneObject> DropLever;
    Ref<Collider> PanelCol;
    /// The jail door, bool parameter "JAIL".
    Ref<Animator> Jail;
    bool SetLever = false;

    // The bookshelf book (the teddy).
    Ref<SceneObject> NeedBookText;
    Ref<SceneObject> BookButton;
    Ref<SceneObject> PlacedBook;
    Ref<SceneObject> RingBook;
    Ref<SceneObject> HandBook;
    Ref<SceneObject> DropBook;
    Ref<Collider> PlacedBookTrigger;
    /// State "BookShelfMove".
    Ref<Animator> BookShelfAnim;
    bool SetBook = false;
    Ref<SceneObject> NOSPARENT;
    Ref<SceneObject> nospos;

    // The padlock and the blocker it holds.
    Ref<SceneObject> NeedPadlockText;
    Ref<SceneObject> PadlockButton;
    Ref<SceneObject> RingLock;
    Ref<PhysicsBody> LockRig;
    Ref<PhysicsBody> BlockerRig;
    Ref<NavObstacle> Navv;
    bool RemovedBlocker = false;

    // The rope of the car platform (its hint, body and sound serve the chain too).
    Ref<SceneObject> NeedRopeText;
    Ref<SceneObject> RopeButton;
    Ref<SceneObject> RingRope;
    /// State "Platform".
    Ref<Animator> PlatformAnim;
    /// State "PlatFormer".
    Ref<Animator> Carel;
    Ref<PhysicsBody> RopeRig;
    Ref<SceneObject> TagBro;
    Ref<SoundSource> Cut;
    bool CarOnGround = false;

    // The piano door and the piano.
    Ref<SceneObject> PainodoorButton;
    Ref<SceneObject> PianoButton;
    /// State "Piano".
    Ref<Animator> PianodoorAnim;
    Ref<SoundSource> PianoSound;
    Ref<SceneObject> PlayPianoCol;

    // The starting box and the item panel.
    Ref<SceneObject> BoxButt0on;
    /// State "Box".
    Ref<Animator> BoxAnim;
    Ref<SceneObject> PanelButton;
    Ref<SceneObject> NeedShotButton;

    // The four planks' offers (the planks themselves are Planks').
    Ref<SceneObject> HammerButton1;
    Ref<SceneObject> HammerButton2;
    Ref<SceneObject> HammerButton3;
    Ref<SceneObject> HammerButton4;
    Ref<SceneObject> RingPlank1;
    Ref<SceneObject> RingPlank2;
    Ref<SceneObject> RingPlank3;
    Ref<SceneObject> RingPlank4;

    // The two pairs of screws, the panel and the plate they hold, and the chain.
    Ref<SceneObject> NeedScrewdriverButton;
    Ref<SoundSource> Screwing;
    Ref<SceneObject> Screw1Button;
    Ref<SceneObject> Screw2Button;
    Ref<SceneObject> Ring1;
    Ref<SceneObject> Ring2;
    Ref<Animator> Screw1Anim;
    Ref<Animator> Screw2Anim;
    Ref<SceneObject> Screws1;
    Ref<SceneObject> Screws2;
    bool Screw1Removed = false;
    bool Screw2Removed = false;
    Ref<PhysicsBody> Panel;
    Ref<SceneObject> ScrewMine1Button;
    Ref<SceneObject> ScrewMine2Button;
    Ref<SceneObject> RingMine1;
    Ref<SceneObject> RingMine2;
    Ref<Animator> Screw1MineAnim;
    Ref<Animator> Screw2MineAnim;
    Ref<SceneObject> Screws1Mine;
    Ref<SceneObject> Screws2Mine;
    bool Screw1MineRemoved = false;
    bool Screw2MineRemoved = false;
    /// State "fall".
    Ref<Animator> Plate;
    Ref<SceneObject> ChainnButton;
    Ref<SceneObject> RingChainn;
    Ref<SceneObject> RopeTrigger;
    bool ChainCutted = false;
    /// The chain's cut ends, states "R1H" and "R2H".
    Ref<Animator> RH1;
    Ref<Animator> RH2;

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    /// Clears the lever, book and first screw flags and inverts the layer mask.
    void start() override;
    /// Hint timer, look ray and offers, screw checks, then the jail and the shelf.
    void update() override;

    /// Shows `hint` and starts the shared hint timer (an already running one is not restarted).
    void showHint(const Ref<SceneObject>& hint);
    /// Hides every puzzle hint; called by the hint timer.
    void NoText();

    void ActivateLever();
    void PlaceBook();
    void Padlock();
    void Rope();
    void PianoDoor();
    void Pianooo();
    void Box();
    void panel();
    void Screw1();
    void Screw2();
    void Screw1Mine();
    void Screw2Mine();
    void ERopeChain();

    Sequence Screwdriver1();
    Sequence Screwdriver2();
    Sequence Screwdriver11();
    Sequence Screwdriver22();
    Sequence BothFalled();
    Sequence BothFalledMine();

  private:
    struct Offer;
    struct Screw;
    static const Offer kOffers[];
    static const Screw kScrews[];
    void runHintTimer();
    void updateOffers();
    void checkScrews();
    void turnOutScrew(const Screw& screw);
    void removeLater(const Ref<SceneObject>& object);
    void placeNos();

    bool panelReleased_ = false;
    bool plateReleased_ = false;
};

} // namespace nl
