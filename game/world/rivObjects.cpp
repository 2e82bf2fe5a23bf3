/*
 * Supplies the two answers FallingProp asks for: only the tag "Player" makes it fall, and Sound is
 * what plays.
 */
#include "game/world/rivObjects.h"

#include "platform/audio/SoundSource.h"

namespace nl {

rivObjects::rivObjects() = default;
rivObjects::~rivObjects() = default;

void rivObjects::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Sound", Sound);
}

bool rivObjects::fallsOn(std::string_view tag) const { return tag == "Player"; }
SoundSource& rivObjects::fallSound() const { return *Sound; }

} // namespace nl
