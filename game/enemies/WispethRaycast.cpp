/*
 * Casts one ray per frame towards playerObj and keeps the outcome in detected between frames.
 * start() has to run before update(), since it turns the ignored layers into the mask the ray
 * uses.
 */
#include "game/enemies/WispethRaycast.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <string>

namespace nl {

WispethRaycast::WispethRaycast() : layerMask(LayerMask{256}) {}

void WispethRaycast::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("playerObj", playerObj);
    r.field("detected", detected);
    r.field("layerMask", layerMask);
    r.field("detectionDistance", detectionDistance);
    r.field("rayCastOffset", rayCastOffset);
}

// 256 is bit 8 alone, so the inverse holds every layer except 8; a second call would undo it.
void WispethRaycast::start() { layerMask = LayerMask{~layerMask.bits}; }

void WispethRaycast::update() {
    const Vec3 from = object().position();
    const Vec3 toPlayer = playerObj->position() - from;
    const float length = glm::length(toPlayer);
    // Avoids dividing by zero when both positions coincide.
    const Vec3 direction = length < 0.00001f ? Vec3(0) : toPlayer / length;
    log().channel("ghost", "distance " + std::to_string(length));
    const PhysicsWorld* physics = scene().system<PhysicsWorld>();
    if (!physics)
        return;
    // The offset shifts the ray parallel to direction, which was measured without it.
    const auto hit = physics->raycast(from + rayCastOffset, direction, detectionDistance, layerMask);
    if (!hit)
        return;
    detected = hit->object->compareTag("wisp");
    log().channel("ghost", detected ? "hit" : "lol");
}

const SceneObject* WispethRaycast::rayEye() const { return &object(); }

LayerMask WispethRaycast::rayLayers() const { return layersOnceStarted(*this, layerMask); }

// Must match the tag update() compares.
bool WispethRaycast::looksFor(std::string_view tag) const { return tag == "wisp"; }

} // namespace nl
