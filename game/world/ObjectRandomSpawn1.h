#pragma once
// Puts one prop at one of its possible places, chosen at random when the scene starts.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace nl {

class ObjectRandomSpawn1 : public Behaviour {
  public:
    /// The prop to place.
    Ref<SceneObject> oB;
    /// Its possible places; an empty list leaves the prop where it is.
    std::vector<Ref<SceneObject>> spawnPoints;

    void reflect(Reflector& r) override;
    void start() override;
};

} // namespace nl
