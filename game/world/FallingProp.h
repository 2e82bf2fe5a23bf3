#pragma once
// What the falling props share: a hit by the right kind of thing, as a contact or entering
// the prop's volume, lets the prop's own body fall and plays its sound, again on every hit.
// rivNerTavla falls when shot, rivObjects when the player bumps it.
#include "platform/core/Behaviour.h"

#include <string_view>

namespace nl {

class SoundSource;

class FallingProp : public Behaviour {
  public:
    void onCollisionEnter(SceneObject& other) override { hit(other); }
    void onTriggerEnter(SceneObject& other) override { hit(other); }

  protected:
    /// True for the tags that knock this prop down.
    virtual bool fallsOn(std::string_view tag) const = 0;
    /// The prop's sound (throws when unset).
    virtual SoundSource& fallSound() const = 0;

  private:
    void hit(const SceneObject& other);
};

} // namespace nl
