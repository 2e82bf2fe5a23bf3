#pragma once
// Internal: the obstacles of a scene on the tile cache. Changes are queued here and handed to
// the cache in small batches while it is idle: it holds 64 requests, and a batch touching more
// than 64 tiles at once would leave some of them uncarved.
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"

#include <DetourTileCache.h>

#include <optional>
#include <vector>

namespace nl {

class Log;
class NavMeshData;
class NavObstacle;

class NavObstacles {
  public:
    NavObstacles(const NavMeshSettings& settings, Log& log);

    /// Carves the live obstacles into `data` from now on (null: no mesh).
    void attach(NavMeshData* data);
    NavHandle add(NavObstacle& obstacle);
    void remove(NavHandle handle);

    /// Hands queued changes to the cache and rebuilds a few tiles. True when the mesh has just
    /// finished changing (paths should be searched again).
    bool step();
    /// True when every change has been carved.
    bool upToDate() const;

  private:
    struct Box {
        Vec3 center{0}, half{0};
        float yaw = 0;
        bool near(const Box& o) const;
    };
    struct Slot {
        NavObstacle* obstacle = nullptr;
        uint32_t generation = 1;
        dtObstacleRef ref = 0;
        std::optional<Box> submitted;
        bool refused = false; // warned of as refused; again only once it was accepted
    };
    Box placement(const NavObstacle& obstacle) const;
    void submit();
    bool submitSlot(Slot& s, int& budget);
    const char* refusal(const Box& box) const;

    NavMeshSettings settings_;
    Log& log_;
    NavMeshData* data_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<dtObstacleRef> removals_;
    bool idle_ = true;
    bool changing_ = false;
    bool warnedFull_ = false;
};

} // namespace nl
