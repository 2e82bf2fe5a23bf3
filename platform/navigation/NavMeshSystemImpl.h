#pragma once
// Internal: what a NavMeshSystem holds, shared with the components of this library.
#include "platform/core/Engine.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/navigation/NavObstacles.h"

#include <memory>

namespace nl {

struct NavMeshSystem::Impl {
    Impl(Scene& s, const NavMeshSettings& settings)
        : scene(s), crowd(settings, s.engine().log()), obstacles(settings, s.engine().log()) {}
    Scene& scene;
    std::unique_ptr<NavMeshData> data;
    NavCrowd crowd;
    NavObstacles obstacles;
};

} // namespace nl
