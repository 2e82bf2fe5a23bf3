#pragma once
// The on-screen movement stick: turns the finger's place inside the stick's container into a
// direction of length at most 1, moves the handle, and switches the walking head-bob and the
// footstep sounds on and off.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace nl {

class Animator;
class DaysManager;
class PITIO;
class UiImage;
class UiRect;

class JoyStick : public Behaviour, public PointerHandler {
  public:
    JoyStick();
    ~JoyStick() override;

  private:
    /// The stick's background on this object, found at start; its rectangle is the stick's area.
    Ref<UiImage> jsContainer;
    /// The handle: the image of the container's first child, found at start.
    Ref<UiImage> joystick;

  public:
    /// x right, y up on the screen, z 0; length at most 1; zero while no finger is down.
    Vec3 InputDirection{0};
    /// The camera's head-bob animation.
    Ref<Animator> HeadBob;
    /// True while no finger is on the stick; others set it when they take control away.
    bool Idle = false;
    /// The day cycle; its counter picks the walk animation.
    Ref<DaysManager> Days;
    /// Indoor footstep sound object.
    Ref<SceneObject> fOOTsTERPS;
    /// Outdoor (grass) footstep sound object.
    Ref<SceneObject> FootstepsGrass;
    /// Inside/outside tracker choosing the footstep object.
    Ref<PITIO> FootseptsScript;

    void reflect(Reflector& r) override;
    void start() override;
    /// Runs the drag step, then starts walking: animation by day and footsteps by ground.
    void onPointerDown(const PointerEvent& e) override;
    /// Direction and handle from the finger's place in the container.
    void onDrag(const PointerEvent& e) override;
    /// Back to idle: animation, direction, handle, footsteps off.
    void onPointerUp(const PointerEvent& e) override;

  private:
    void startWalkAnimation();
    void chooseFootsteps();
};

} // namespace nl
