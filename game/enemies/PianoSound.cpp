/*
 * Passes the piano's position to lureEnemies when the registered operation is called.
 */
#include "game/enemies/PianoSound.h"

#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/enemies/NoiseLure.h"
#include "platform/core/SceneObject.h"

namespace nl {

PianoSound::PianoSound() = default;
PianoSound::~PianoSound() = default;

void PianoSound::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Piano", Piano);
    r.field("LastSeen", LastSeen);
    r.field("MuldraAI", MuldraAI);
    r.field("NosAI", NosAI);
    r.op("MuldraComeToPiano", &PianoSound::MuldraComeToPiano);
}

void PianoSound::MuldraComeToPiano() {
    // Read from Piano at the moment of the call, not from this behaviour's own object, so the two
    // may stand apart.
    lureEnemies(*MuldraAI, *NosAI, *LastSeen, Piano->position());
}

} // namespace nl
