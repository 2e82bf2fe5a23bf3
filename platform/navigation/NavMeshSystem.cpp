/*
 * Ties the mesh, the agents and the obstacles of a scene together and answers path questions.
 * rebuild collects the boxes, builds a mesh and hands it to the crowd and the obstacles, which
 * hold it by raw pointer and so are detached before it is replaced. fixedStep then carves
 * obstacles and moves agents on that mesh. The point and path queries snap their input to the mesh
 * first and return an empty result when there is none.
 */
#include "platform/navigation/NavMeshSystem.h"

#include "platform/navigation/NavMeshSystemImpl.h"

#include <algorithm>

namespace nl {

namespace {

NavMeshSettings sane(NavMeshSettings s) {
    s.cellSize = std::clamp(s.cellSize, 0.02f, 2.f);
    s.cellHeight = std::clamp(s.cellHeight, 0.01f, 1.f);
    s.agentRadius = std::max(s.agentRadius, 0.f);
    s.agentHeight = std::max(s.agentHeight, s.cellHeight * 3);
    s.agentMaxClimb = std::max(s.agentMaxClimb, 0.f);
    s.agentMaxSlope = std::clamp(s.agentMaxSlope, 0.f, 90.f);
    s.tileSize = std::clamp(s.tileSize, 16, 240);
    s.maxAgentRadius = std::max(s.maxAgentRadius, 0.05f);
    s.maxAgents = std::clamp(s.maxAgents, 1, 1000);
    s.maxObstacles = std::clamp(s.maxObstacles, 1, 4096);
    return s;
}

} // namespace

NavMeshSystem::NavMeshSystem(Scene& scene, NavMeshSettings settings)
    : settings_(sane(settings)), impl_(std::make_unique<Impl>(scene, settings_)) {}

NavMeshSystem::~NavMeshSystem() {
    impl_->crowd.attach(nullptr);
    impl_->obstacles.attach(nullptr);
}

void NavMeshSystem::onSceneLoaded(Scene&) {
    rebuild();
}

bool NavMeshSystem::rebuild() {
    Log& log = impl_->scene.engine().log();
    const std::vector<NavBox> boxes = collectNavBoxes(impl_->scene, log);
    std::string error;
    auto data = boxes.empty() ? nullptr : NavMeshData::build(boxes, settings_, error);
    // The old mesh serves until the new build is over, then both users let go of it before the
    // assignment destroys it. A failed build therefore leaves no mesh, not the old one.
    impl_->crowd.attach(nullptr);
    impl_->obstacles.attach(nullptr);
    impl_->data = std::move(data);
    if (!impl_->data) {
        // Scenes without navigation boxes (menus) simply have no mesh.
        const std::string line =
            "navigation: no navigation mesh in scene '" + impl_->scene.name() + "'";
        if (boxes.empty())
            log.debug(line);
        else
            log.warning(line + ": " + error);
        return false;
    }
    impl_->crowd.attach(impl_->data.get());
    impl_->obstacles.attach(impl_->data.get());
    return true;
}

bool NavMeshSystem::hasMesh() const {
    return impl_->data != nullptr;
}

void NavMeshSystem::fixedStep(Scene&, float dt) {
    // Paths are searched again only once step reports that a round of carving is finished, and
    // before the agents move on the changed mesh.
    if (impl_->obstacles.step())
        impl_->crowd.replanAll();
    impl_->crowd.beforeStep();
    impl_->crowd.step(dt);
}

std::optional<Vec3> NavMeshSystem::nearestPoint(Vec3 point) const {
    dtPolyRef ref = 0;
    Vec3 out;
    if (!impl_->data || !impl_->data->nearestWide(point, ref, out))
        return std::nullopt;
    return out;
}

std::optional<Vec3> NavMeshSystem::samplePosition(Vec3 point, float maxDistance) const {
    dtPolyRef ref = 0;
    Vec3 out;
    const float r = std::max(maxDistance, 0.f);
    // The search covers a cube, whose corners lie beyond r: with r = 1 an offset of (0.9, 0.9,
    // 0.9) is 1.56 m away and is refused.
    if (!impl_->data || !impl_->data->nearest(point, Vec3(r), ref, out) ||
        glm::distance(point, out) > r)
        return std::nullopt;
    return out;
}

std::vector<Vec3> NavMeshSystem::findPath(Vec3 from, Vec3 to) const {
    const NavMeshData* d = impl_->data.get();
    dtPolyRef a = 0, b = 0;
    Vec3 pa, pb;
    if (!d || !d->nearestWide(from, a, pa) || !d->nearestWide(to, b, pb))
        return {};
    constexpr int kMaxPolys = 512;
    dtPolyRef polys[kMaxPolys];
    int n = 0;
    if (dtStatusFailed(
            d->query().findPath(a, b, dt(pa), dt(pb), &d->filter(), polys, &n, kMaxPolys)) ||
        n == 0)
        return {};
    // An unreachable goal: end at the point of the last polygon reached nearest to it.
    if (polys[n - 1] != b)
        d->query().closestPointOnPoly(polys[n - 1], dt(pb), dt(pb), nullptr);
    return d->straightPath(pa, pb, polys, n);
}

float NavMeshSystem::pathLength(Vec3 from, Vec3 to) const {
    const std::vector<Vec3> path = findPath(from, to);
    // 0 is a real length, when both ends snap to the same point, so a missing path needs a
    // negative value.
    return path.empty() ? -1.f : polylineLength(path);
}

bool NavMeshSystem::obstaclesUpToDate() const {
    return impl_->obstacles.upToDate();
}

float polylineLength(const std::vector<Vec3>& points) {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i)
        sum += glm::distance(points[i - 1], points[i]);
    return sum;
}

} // namespace nl
