#include "game/flow/StartCam.h"

namespace nl {

void StartCam::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.sequence("CameraNew", &StartCam::CameraNew);
}

Sequence StartCam::CameraNew() {
    co_return;
}

} // namespace nl
