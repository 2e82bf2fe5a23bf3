/*
 * Casts one ray per update and moves a glow to the object it offers. offered() turns the hit into
 * an object or null, and light() compares that with lit_, the object lit last, changing glows only
 * when the two differ. start() has to run before the first update, because it inverts the mask the
 * ray uses.
 */
#include "game/items/OfferHighlight.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace nl {

namespace {

bool listed(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The object and every shape under it: a drawer's box and handle, an item's parts.
void setGlow(SceneObject& target, float strength) {
    for (MeshRenderer* shape : target.getAll<MeshRenderer>())
        shape->highlight = strength;
    for (SceneObject* child : target.children())
        setGlow(*child, strength);
}

} // namespace

OfferHighlight::OfferHighlight() = default;
OfferHighlight::~OfferHighlight() = default;

void OfferHighlight::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("SeeRay", SeeRay);
    r.field("layerMask", layerMask);
    r.field("tags", tags);
    r.field("reach", reach);
    r.field("farTags", farTags);
    r.field("farReach", farReach);
    r.field("strength", strength);
}

// The result replaces the mask itself, so a second call would undo the first.
void OfferHighlight::start() { layerMask = layerMask.inverted(); }

void OfferHighlight::update() { light(offered()); }

SceneObject* OfferHighlight::offered() const {
    const PhysicsWorld* physics = scene().system<PhysicsWorld>();
    if (!physics)
        throw MissingReference("PhysicsWorld");
    // One ray of the longer reach serves both tag lists; the checks below hold each list to its
    // own limit.
    const auto hit = physics->raycastFrom(*SeeRay, std::max(reach, farReach), layerMask);
    if (!hit)
        return nullptr;
    const std::string& tag = hit->object->tag();
    // With the default reaches, a hit at distance 4 fails 3 but passes 5, so it is offered only
    // when its tag is in farTags.
    const bool near = hit->distance <= reach && listed(tags, tag);
    const bool far = hit->distance <= farReach && listed(farTags, tag);
    return near || far ? hit->object : nullptr;
}

// A removed object (an item just picked) needs no clearing.
void OfferHighlight::light(SceneObject* target) {
    SceneObject* before = lit_.get();
    if (before == target)
        return;
    // The old glow is cleared before the new one is set: if the new target sits under the old one,
    // the reverse order would darken it again.
    if (before)
        setGlow(*before, 0);
    if (target)
        setGlow(*target, strength);
    lit_.set(target);
}

} // namespace nl
