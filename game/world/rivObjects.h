#pragma once
// A loose object (a vase, a stack of books) that falls over when the player bumps into it;
// every bump plays its sound, also once it lies on the floor.
#include "game/world/FallingProp.h"
#include "platform/core/Ref.h"

namespace nl {

class rivObjects : public FallingProp {
  public:
    rivObjects();
    ~rivObjects() override;

    /// The falling sound.
    Ref<SoundSource> Sound;

    void reflect(Reflector& r) override;

  protected:
    bool fallsOn(std::string_view tag) const override;
    SoundSource& fallSound() const override;
};

} // namespace nl
