/*
 * Supplies the two answers FallingProp asks for: the tags "bullet" and "CosmicExplosion" make it
 * fall, and sOUND is the sound played.
 */
#include "game/world/rivNerTavla.h"

#include "platform/audio/SoundSource.h"

namespace nl {

rivNerTavla::rivNerTavla() = default;
rivNerTavla::~rivNerTavla() = default;

void rivNerTavla::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("sOUND", sOUND);
}

bool rivNerTavla::fallsOn(std::string_view tag) const { return tag == "bullet" || tag == "CosmicExplosion"; }
SoundSource& rivNerTavla::fallSound() const { return *sOUND; }

} // namespace nl
