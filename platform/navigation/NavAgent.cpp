/*
 * Passes calls on to the scene's navigation crowd, naming the agent by the handle received in
 * onEnable. While the agent is disabled, or when the scene has no navigation service, there is no
 * system and queries give fallback answers instead.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshSystemImpl.h"

namespace nl {

void NavAgent::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("speed", speed);
    r.field("acceleration", acceleration);
    r.field("angularSpeed", angularSpeed);
    r.field("stoppingDistance", stoppingDistance);
    r.field("radius", radius);
    r.field("height", height);
}

void NavAgent::onEnable() {
    system_ = scene().system<NavMeshSystem>();
    if (!system_) {
        engine().log().error("navigation: NavAgent on '" + object().path() +
                             "' needs the navigation service (installNavigation)");
        return;
    }
    // Joining works without a mesh too: the handle is given out anyway, and the crowd tries to
    // place the agent later.
    handle_ = system_->impl().crowd.add(*this);
}

void NavAgent::onDisable() {
    if (system_)
        system_->impl().crowd.remove(handle_);
    system_ = nullptr;
    handle_ = {};
}

bool NavAgent::setDestination(Vec3 target) {
    return system_ && system_->impl().crowd.setDestination(handle_, target);
}

Vec3 NavAgent::destination() const {
    return system_ ? system_->impl().crowd.destination(handle_) : object().position();
}

// 0 also comes back without a system or a destination, so it does not prove arrival by itself.
float NavAgent::remainingDistance() const {
    return system_ ? system_->impl().crowd.remainingDistance(handle_) : 0.f;
}

bool NavAgent::hasPath() const {
    return system_ && system_->impl().crowd.hasPath(handle_);
}

bool NavAgent::pathPending() const {
    return system_ && system_->impl().crowd.pathPending(handle_);
}

Vec3 NavAgent::velocity() const {
    return system_ ? system_->impl().crowd.velocity(handle_) : Vec3(0);
}

void NavAgent::resetPath() {
    if (system_)
        system_->impl().crowd.resetPath(handle_);
}

bool NavAgent::warp(Vec3 position) {
    if (!system_)
        return false;
    // The crowd moves the object before it looks for mesh, so after false the object may already
    // stand at `position`.
    return system_->impl().crowd.warp(handle_, position);
}

bool NavAgent::isOnNavMesh() const {
    return system_ && system_->impl().crowd.onMesh(handle_);
}

} // namespace nl
