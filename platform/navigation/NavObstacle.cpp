/*
 * Registers a box obstacle with the scene's navigation service while the component is enabled,
 * keeping the handle that its later removal needs, and exposes the box to scene data.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshSystemImpl.h"

namespace nl {

void NavObstacle::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("center", center);
    r.field("size", size);
}

void NavObstacle::onEnable() {
    system_ = scene().system<NavMeshSystem>();
    if (!system_) {
        engine().log().error("navigation: NavObstacle on '" + object().path() +
                             "' needs the navigation service (installNavigation)");
        return;
    }
    handle_ = system_->impl().obstacles.add(*this);
}

void NavObstacle::onDisable() {
    // Null when onEnable found no service, so there is nothing to give back.
    if (system_)
        system_->impl().obstacles.remove(handle_);
    system_ = nullptr;
    handle_ = {};
}

} // namespace nl
