#include "app/ReplayRun.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/ReplaySession.h"

#include <iostream>

namespace nl {

int runHeadless(Engine& engine, ReplaySession& session, int frames) {
    for (int i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
        Scene* scene = engine.scene();
        InputSystem* input = scene ? scene->system<InputSystem>() : nullptr;
        float dt = 1.f / 60.f;
        if (!input || !session.beforeFrame(input->input(), dt))
            break;
        engine.frame(dt);
        if (!session.afterFrame())
            break;
    }
    return 0;
}

int endSession(ReplaySession& session, int status) {
    if (session.finish() && session.error().empty())
        return status;
    std::cerr << "nightlatch: " << session.error() << '\n';
    return 1;
}

} // namespace nl
