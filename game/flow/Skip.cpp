/*
 * Sets vertical sync when the scene starts and, on skip, requests the house scene before playing
 * the black cover.
 */
#include "game/flow/Skip.h"

#include "game/menus/Scenes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void Skip::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("BlackScreen", BlackScreen);
    r.op("skip", &Skip::skip);
}

void Skip::start() {
    // Without a render world in the scene, the setting is left alone.
    if (RenderWorld* world = scene().system<RenderWorld>())
        world->quality().setVSyncCount(1);
}

void Skip::skip() {
    engine().loadScene(scenes::House);
    BlackScreen->play("Blacks");
}

} // namespace nl
