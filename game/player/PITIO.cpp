#include "game/player/PITIO.h"

#include "game/flow/DaysManager.h"
#include "platform/core/SceneObject.h"

namespace nl {

PITIO::PITIO() = default;
PITIO::~PITIO() = default;

void PITIO::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Outside", Outside);
    r.field("Inside", Inside);
    r.field("Days", Days);
}

void PITIO::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("outsidetrigger")) {
        Outside = true;
        Inside = false;
    } else if (other.compareTag("insidetrigger")) {
        Outside = false;
        Inside = true;
    }
}

// From the second day on, and after the game over, the player counts as inside everywhere.
void PITIO::update() {
    const float day = Days->DaysCounter;
    if (day == 2 || day == 3 || day == 4 || day == 5 || day == 6) {
        Outside = false;
        Inside = true;
    }
}

} // namespace nl
