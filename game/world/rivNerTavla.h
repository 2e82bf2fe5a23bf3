#pragma once
// A picture on the wall: a bullet or an explosion knocks it down (its body starts falling) and
// every hit plays its sound.
#include "game/world/FallingProp.h"
#include "platform/core/Ref.h"

namespace nl {

class rivNerTavla : public FallingProp {
  public:
    rivNerTavla();
    ~rivNerTavla() override;

    /// The falling sound.
    Ref<SoundSource> sOUND;

    void reflect(Reflector& r) override;

  protected:
    bool fallsOn(std::string_view tag) const override;
    SoundSource& fallSound() const override;
};

} // namespace nl
