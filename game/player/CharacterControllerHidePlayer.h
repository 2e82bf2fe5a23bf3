#pragma once
// A reduced twin of the player controller: capsule movement with gravity and look with the
// pitch limit, without pause, idle or posture logic.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiVec2.h"

namespace nl {

class Camera;
class CharacterCapsule;

class CharacterControllerHidePlayer : public Behaviour {
  public:
    CharacterControllerHidePlayer();
    ~CharacterControllerHidePlayer() override;

    /// Units per second.
    float walkingSpeed = 7.5f;
    /// Units per second while left Shift is held.
    float runningSpeed = 11.5f;
    /// Units per second squared.
    float gravity = 20;
    /// The view camera; its object's local rotation receives the pitch.
    Ref<Camera> playerCamera;
    /// Degrees per pixel of look drag.
    float lookSpeed = 2;
    /// Pitch limit in degrees either way.
    float lookXLimit = 45;
    /// Read by nothing.
    float jumpheight = 3;
    /// Movement input (scene values; nothing writes it).
    UiVec2 RunAxis;
    /// Look input (scene values; nothing writes it).
    UiVec2 LookAxis;

  private:
    /// The capsule on this object, fetched at start.
    Ref<CharacterCapsule> characterController;

  public:
    /// Current velocity, units per second.
    Vec3 moveDirection{0};
    /// Current pitch, degrees.
    float rotationX = 0;
    bool canMove = true;

    void reflect(Reflector& r) override;
    void start() override;
    void update() override;
};

} // namespace nl
