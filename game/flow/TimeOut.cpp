/*
 * Freezes and resumes game time; Stop() and Visible() are mirror images, each writing the time
 * scale, the pause screen and the flag together so that the three agree.
 */
#include "game/flow/TimeOut.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace nl {

void TimeOut::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("pauseMenuScreen", pauseMenuScreen);
    r.field("isPaused", isPaused);
    r.op("Stop", &TimeOut::Stop);
    r.op("Visible", &TimeOut::Visible);
}

void TimeOut::Stop() {
    scene().time().timeScale = 0;
    pauseMenuScreen->setActive(true);
    isPaused = true;
}

void TimeOut::Visible() {
    scene().time().timeScale = 1;
    pauseMenuScreen->setActive(false);
    isPaused = false;
}

} // namespace nl
