/*
 * Steps the engine with no window: before each frame the session gets the scene's input and may
 * change the time step, and after it says whether the run goes on.
 */
#include "platform/replay/HeadlessLoop.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/ReplaySession.h"

namespace nl {

int64_t runHeadless(Engine& engine, ReplaySession& session, int64_t frames,
                    const std::function<bool()>& stop) {
    int64_t ran = 0;
    for (; (frames < 0 || ran < frames) && !engine.quitRequested() && !(stop && stop()); ++ran) {
        // Looked up again each frame, as another scene may have taken over.
        Scene* scene = engine.scene();
        InputSystem* input = scene ? scene->system<InputSystem>() : nullptr;
        float dt = 1.f / 60.f;
        if (!input || !session.beforeFrame(input->input(), dt))
            break;
        engine.frame(dt);
        if (!session.afterFrame())
            break;
    }
    return ran;
}

} // namespace nl
