#pragma once
// The ghost's line of sight: each frame a ray from the ghost towards the player's part tagged
// "wisp". A hit on that part sets `detected`, a hit on anything else clears it, and a ray that
// hits nothing leaves it as it was.
#include "game/RayUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class WispethRaycast : public Behaviour, public RayUser {
  public:
    WispethRaycast();

    /// The placement the ray aims at (the player's part tagged "wisp").
    Ref<SceneObject> playerObj;
    /// True while the ghost has a clear line to the player.
    bool detected = false;
    /// Layers the ray ignores, given as 256 (layer 8) and inverted at start.
    LayerMask layerMask;
    /// Ray length, metres.
    float detectionDistance = 30;
    /// Added to the ray's origin, world axes, metres.
    Vec3 rayCastOffset{0};

    void reflect(Reflector& r) override;
    const SceneObject* rayEye() const override;
    LayerMask rayLayers() const override;
    bool looksFor(std::string_view tag) const override;
    void start() override;
    void update() override;
};

} // namespace nl
