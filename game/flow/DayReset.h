#pragma once
// The house reset between days: closes every door, drawer and hatch, restarts the chasing
// enemies' agents and clears their hiding flag, and two seconds later closes everything again
// and sends the enemies back on patrol.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace nl {

class Animator;
class Door;
class DoorInteraction;
class Drawers;
class DrawersInteraction;
class Grandpa;
class Muldra;
class NavAgent;
class NavObstacle;
class NOS;
class SceneObject;

class DayReset : public Behaviour {
  public:
    DayReset();
    ~DayReset() override;

    static constexpr int kDoorCount = 11;
    static constexpr int kDrawerCount = 8;
    static constexpr int kLuckaCount = 3;

    /// Door1..Door11: the house doors' animators; Nav1..Nav11 their obstacles.
    std::array<Ref<Animator>, kDoorCount> doorAnims;
    std::array<Ref<NavObstacle>, kDoorCount> doorNavs;
    /// The player's door probe, whose twelve doors are toggled.
    Ref<DoorInteraction> DoorInteract;
    /// Drawer11..Drawer88: the drawers' animators.
    std::array<Ref<Animator>, kDrawerCount> drawerAnims;
    /// The player's drawer probe, whose drawers and hatches are toggled.
    Ref<DrawersInteraction> DrawerInt;
    /// Drawer1Script..Drawer8Script.
    std::array<Ref<Drawers>, kDrawerCount> drawerScripts;
    /// Lucka1..Lucka3: the locker hatches, and Lucka1Anim..Lucka3Anim their animators.
    std::array<Ref<Drawers>, kLuckaCount> luckas;
    std::array<Ref<Animator>, kLuckaCount> luckaAnims;
    /// Door1Script..Door11Script.
    std::array<Ref<Door>, kDoorCount> doorScripts;
    Ref<Muldra> MuldraAI;
    Ref<Grandpa> GranDPAAI;
    Ref<nl::NOS> nosAI; // qualified: the NOS object field below shares the class name
    /// The agents of Muldra, Grandpa and NOS.
    Ref<NavAgent> GAI;
    Ref<NavAgent> GpaAI;
    Ref<NavAgent> NOSAI;
    /// The third chasing enemy's object, switched by the stored selection.
    Ref<SceneObject> NOS;

    void reflect(Reflector& r) override;

    /// Closes the house now and starts ResetAnim; called by the day cycle at the respawn.
    void ResetAll();
    /// Two seconds later: closes everything again and sends the enemies back on patrol.
    Sequence ResetAnim();

  private:
    void toggleFurniture();
    void clearOpenFlags();
    void playCloseOnAll();
    void enableAgents();
    void clearHidingChecks();
};

} // namespace nl
