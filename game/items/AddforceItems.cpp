/*
 * Looks up the player by name at start and applies a single force to the object's own body, which
 * must exist or start() throws.
 */
#include "game/items/AddforceItems.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace nl {

namespace {
constexpr float kPushPerMetre = 100;
}

AddforceItems::AddforceItems() = default;
AddforceItems::~AddforceItems() = default;

void AddforceItems::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("player", player);
}

void AddforceItems::start() {
    player.set(scene().find("Player"));
    PhysicsBody* body = object().get<PhysicsBody>();
    if (!body)
        throw MissingReference("PhysicsBody");
    // The difference points towards the player and the negative factor turns it round: a player 2
    // units away along x gives a force of -200 on x.
    body->addForce((player->position() - object().position()) * -kPushPerMetre);
}

} // namespace nl
