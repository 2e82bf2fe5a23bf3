/*
 * Names the scene fields for the reflector, and on enable pushes them into the scene's RenderWorld
 * once, guarded by applied_.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void RenderSettings::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("fog", fog);
    r.field("ambientColor", ambientColor);
    r.field("skyTopColor", skyTopColor);
    r.field("skyHorizonColor", skyHorizonColor);
    r.field("skyFloats", skyFloats);
}

void RenderSettings::onEnable() {
    if (applied_)
        return;
    // Set before the lookup: without a RenderWorld, no later enable retries.
    applied_ = true;
    if (auto* world = scene().system<RenderWorld>())
        world->apply(*this);
}

} // namespace nl
