/*
 * Draws an index into spawnPoints and moves oB to that point's position, leaving its rotation
 * alone.
 */
#include "game/world/ObjectRandomSpawn1.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace nl {

void ObjectRandomSpawn1::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("oB", oB);
    r.field("spawnPoints", spawnPoints);
}

void ObjectRandomSpawn1::start() {
    if (spawnPoints.empty())
        return;
    // Four points give 3, the highest valid index; an empty list would give -1, hence the early
    // return.
    const int last = static_cast<int>(spawnPoints.size()) - 1;
    const Ref<SceneObject>& point = spawnPoints[static_cast<size_t>(random().range(0, last))];
    oB->setPosition(point->position());
}

} // namespace nl
