#include "game/world/SkyboxManager.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void SkyboxManager::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("speed", speed);
}

void SkyboxManager::update() {
    // Computed from the clock rather than added up, so the sky never drifts.
    if (auto* world = scene().system<RenderWorld>())
        world->setSkyFloat("_Rotation", static_cast<float>(time().time) * speed);
}

} // namespace nl
