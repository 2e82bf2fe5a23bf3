/*
 * Runs the platform's install functions on one engine in a fixed order, then adds a scene setup
 * step that joins pointer, camera and physics.
 */
#include "platform/setup/Services.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderWorld.h"
#include "platform/setup/WorldPointer.h"
#include "platform/ui/InstallUi.h"

namespace nl {

void installServices(Engine& engine, Services& services, bool headless) {
    // Physics before navigation: each fixed step moves bodies first, then agents.
    installPhysics(engine);
    installNavigation(engine);
    installAnimation(engine);
    installAudio(engine, headless ? AudioBackend::Null : AudioBackend::Sdl);
    installRender(engine, services.quality);
    installUi(engine, installInput(engine));
    // Goes last: it looks up the interface, render and physics systems and silently gives up if
    // one is missing.
    engine.addSceneSetup([](Scene& scene) { installWorldPointer(scene); });
}

} // namespace nl
