/*
 * Joins three systems of a scene in one callback: a screen point becomes a ray from the active
 * camera, and the object that physics reports as hit is returned.
 */
#include "platform/setup/WorldPointer.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UiSystem.h"

namespace nl {

void installWorldPointer(Scene& scene) {
    UiSystem* ui = scene.system<UiSystem>();
    RenderWorld* render = scene.system<RenderWorld>();
    PhysicsWorld* physics = scene.system<PhysicsWorld>();
    if (!ui || !render || !physics)
        return;
    // The lambda keeps raw pointers to the systems, so it must not be called after they are gone.
    ui->setWorldPicker([ui, render, physics](Vec2 screenPoint) -> SceneObject* {
        const Camera* camera = render->activeCamera();
        if (!camera)
            return nullptr;
        const ScreenRay ray = camera->screenPointToRay(screenPoint, ui->screenSize());
        const auto hit = physics->raycastFrom(camera->object(), ray.origin, ray.direction, ray.length);
        return hit ? hit->object : nullptr;
    });
}

} // namespace nl
