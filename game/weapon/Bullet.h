#pragma once
// A fired bullet: removes itself after `life` seconds, and on touching a wall, door, floor, the
// player or an enemy is replaced by an explosion. Other contacts (a dropped item, a trap) let it
// bounce on.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace nl {

class Bullet : public Behaviour {
  public:
    /// Seconds until an untouched bullet removes itself.
    float life = 3;
    /// The explosion template.
    Ref<SceneObject> CosmicExplosion;
    /// The bullet's own body, whose placement the explosion takes.
    Ref<SceneObject> Bullett;

    void reflect(Reflector& r) override;
    void start() override;
    void onCollisionEnter(SceneObject& other) override;

    /// True for the tags a bullet explodes on.
    static bool explodesOn(std::string_view tag);

  private:
    // Set at the first explosion: two contacts in one physics step must not make two.
    bool exploded_ = false;
};

} // namespace nl
