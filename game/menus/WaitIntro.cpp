/*
 * Adds up frame times and asks for the next scene once the sum passes the delay.
 */
#include "game/menus/WaitIntro.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace nl {

void WaitIntro::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("delayBeforeLoading", delayBeforeLoading);
    r.field("sceneNameToLoad", sceneNameToLoad);
    r.field("timeElapsed", timeElapsed);
}

void WaitIntro::update() {
    timeElapsed += time().deltaTime;
    // Strictly greater: with a delay of 10, a sum of exactly 10 waits one more frame.
    if (timeElapsed > delayBeforeLoading)
        engine().loadScene(sceneNameToLoad);
}

} // namespace nl
