/*
 * Casts a short ray down after the frame's updates and compares the hit with the previous frame's
 * result. Only a change from no hit to hit counts as a landing, which runs the callbacks and then
 * the sound.
 */
#include "game/player/GroundCheck.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

GroundCheck::GroundCheck() = default;
GroundCheck::~GroundCheck() = default;

void GroundCheck::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("distanceThreshold", distanceThreshold);
    r.field("isGrounded", isGrounded);
    r.field("Groundchecksound", Groundchecksound);
}

void GroundCheck::lateUpdate() {
    const PhysicsWorld* physics = scene().system<PhysicsWorld>();
    if (!physics)
        throw MissingReference("PhysicsWorld");
    // The small lift keeps the ray from starting exactly on the ground surface. With a threshold
    // of 0.15 it reaches 0.299 below the object's position.
    const Vec3 origin = object().position() + kUp * OriginOffset;
    const bool hit = physics->raycast(origin, -kUp, 2 * distanceThreshold).has_value();
    if (hit && !isGrounded) {
        // A copy, so a callback may add or remove callbacks.
        const auto callbacks = Grounded;
        for (const auto& callback : callbacks)
            callback.call();
        Groundchecksound->play();
    }
    // Stored last, so the test above still sees the previous frame; callbacks therefore read
    // isGrounded as false.
    isGrounded = hit;
}

GroundCheck::GroundedHandle GroundCheck::addGrounded(std::function<void()> callback) {
    Grounded.push_back({nextHandle_, std::move(callback)});
    return nextHandle_++;
}

void GroundCheck::removeGrounded(GroundedHandle handle) {
    std::erase_if(Grounded, [handle](const GroundedCallback& c) { return c.handle == handle; });
}

} // namespace nl
