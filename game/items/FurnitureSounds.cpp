/*
 * Plays one of two optional sounds, chosen by the state the furniture has just reached.
 */
#include "game/items/FurnitureSounds.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Reflect.h"

namespace nl {

FurnitureSounds::FurnitureSounds() = default;
FurnitureSounds::~FurnitureSounds() = default;

void FurnitureSounds::reflect(Reflector& r) {
    r.field("OpenSound", OpenSound);
    r.field("CloseSound", CloseSound);
}

void FurnitureSounds::play(bool opened) const {
    // An unset sound yields a null pointer, and the test skips it.
    if (SoundSource* sound = (opened ? OpenSound : CloseSound).get())
        sound->play();
}

} // namespace nl
