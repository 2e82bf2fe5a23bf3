/*
 * Registers the render components by name, so that a scene can create them, and adds a setup step
 * that gives a scene its own RenderWorld.
 */
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void installRender(Engine& engine, GraphicsQuality& quality) {
    ComponentRegistry& registry = engine.registry();
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<RenderSettings>("RenderSettings");
    // The lambda keeps a reference to quality, which must stay alive as long as setups can run.
    engine.addSceneSetup(
        [&quality](Scene& scene) { scene.addSystem<RenderWorld>(scene.engine(), quality); });
}

} // namespace nl
