/*
 * Activates one camera object before deactivating the other, so the switch has no moment with both
 * off; nothing here reverses it.
 */
#include "game/enemies/WispethCamDuration.h"

#include "platform/core/SceneObject.h"

namespace nl {

void WispethCamDuration::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Cam", Cam);
    r.field("MainCam", MainCam);
    r.field("DeltaT", DeltaT);
    r.field("timeElapsed", timeElapsed);
}

void WispethCamDuration::start() {
    Cam->setActive(true);
    MainCam->setActive(false);
}

} // namespace nl
