#pragma once
// The sounds a door, drawer or hatch makes when the player opens or shuts it. Both are optional:
// furniture without them moves silently.
#include "platform/core/Ref.h"

namespace nl {

class Reflector;
class SoundSource;

struct FurnitureSounds {
    FurnitureSounds();
    ~FurnitureSounds();

    Ref<SoundSource> OpenSound;
    Ref<SoundSource> CloseSound;

    void reflect(Reflector& r);
    /// Plays the sound of the state just reached.
    void play(bool opened) const;
};

} // namespace nl
