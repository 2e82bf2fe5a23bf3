#pragma once
// A loose object that is pushed once away from the player the first time it runs; switched on
// by the opening camera and off by every catch.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class PhysicsBody;
class SceneObject;

class AddforceItems : public Behaviour {
  public:
    AddforceItems();
    ~AddforceItems() override;

    /// The object named "Player", found at start.
    Ref<SceneObject> player;

    void reflect(Reflector& r) override;
    /// The push: 100 times the distance from the player, away from the player, for one physics
    /// step. Start runs once per object lifetime, so re-enabling pushes no more.
    void start() override;
};

} // namespace nl
