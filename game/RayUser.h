#pragma once
// A behaviour that casts sight or look rays, as the scene check asks about it: where its rays
// start, which layers they hit and which tags they look for. A trigger volume on one of those
// layers stops the ray, so it must carry a tag that something looking from the same eye wants.
#include "platform/core/Behaviour.h"
#include "platform/core/MathTypes.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace nl {

class SceneObject;

class RayUser {
public:
    virtual ~RayUser() = default;
    /// The object the rays start from (a look probe's eye, an enemy itself); null when unset.
    virtual const SceneObject* rayEye() const = 0;
    /// The layers the rays hit once the behaviour has started.
    virtual LayerMask rayLayers() const = 0;
    /// Whether a hit on an object tagged `tag` means something to this behaviour.
    virtual bool looksFor(std::string_view tag) const = 0;
};

/// The layers of a mask field that a behaviour inverts when it starts (the scene gives the
/// layers to skip, the ray then hits the others).
inline LayerMask layersOnceStarted(const Behaviour& b, LayerMask field) {
    return b.started() ? field : field.inverted();
}

/// Whether `tag` is among the tags that `tagOf` reads from the rows of a behaviour's offer table.
template <class Rows, class TagOf> bool tagAmong(std::string_view tag, const Rows& rows, TagOf tagOf) {
    return std::any_of(std::begin(rows), std::end(rows), [&](const auto& row) { return tag == tagOf(row); });
}

} // namespace nl
