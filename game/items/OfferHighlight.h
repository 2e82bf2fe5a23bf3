#pragma once
// Picks out what the player's look ray would offer: the object hit, when its tag is one the
// probes offer and it is within that probe's reach, glows until the ray leaves it.
#include "game/items/LookProbe.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace nl {

class SceneObject;

class OfferHighlight : public Behaviour {
  public:
    OfferHighlight();
    ~OfferHighlight() override;

    /// Ray origin and direction (forward axis): the view.
    Ref<SceneObject> SeeRay;
    /// Layers the ray ignores; inverted at start, as the probes do.
    LayerMask layerMask = lookprobe::kInitialMask;
    /// Tags offered within `reach` metres: items, doors, puzzles.
    std::vector<std::string> tags;
    float reach = 3;
    /// Tags offered from further off: drawers and hatches.
    std::vector<std::string> farTags;
    float farReach = 5;
    /// Glow strength, 0..1.
    float strength = 0.6f;

    void reflect(Reflector& r) override;
    void start() override;
    void update() override;

  private:
    SceneObject* offered() const;
    void light(SceneObject* target);

    Ref<SceneObject> lit_;
};

} // namespace nl
