/*
 * Keeps two ambient beds opposed, one at volume 1 and the other at 0. Entering the volume picks
 * the side given at construction, while update forces the inside bed on each frame in which the
 * day counter reads 2 to 6.
 */
#include "game/world/AmbienceVolume.h"

#include "game/flow/DaysManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

AmbienceVolume::AmbienceVolume(bool inside) : inside_(inside) {}
AmbienceVolume::~AmbienceVolume() = default;

void AmbienceVolume::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("InsideAmb", InsideAmb);
    r.field("OutsideAmb", OutsideAmb);
    r.field("Days", Days);
}

void AmbienceVolume::onTriggerEnter(SceneObject& other) {
    if (other.compareTag("Player"))
        setBeds(inside_);
}

// On other days nothing is written here, so the choice made by the last trigger stays.
void AmbienceVolume::update() {
    const float day = Days->DaysCounter;
    // Days 2 to 5 and game over (6); the counter only ever holds whole numbers.
    if (day == 2 || day == 3 || day == 4 || day == 5 || day == 6)
        setBeds(true);
}

void AmbienceVolume::setBeds(bool inside) {
    if (inside) {
        InsideAmb->setVolume(1);
        OutsideAmb->setVolume(0);
    } else {
        OutsideAmb->setVolume(1);
        InsideAmb->setVolume(0);
    }
}

} // namespace nl
