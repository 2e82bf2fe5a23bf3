#include "game/enemies/ChaseTheme.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/NOS.h"
#include "game/player/PITIO.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"

namespace nl {

namespace {
/// Volume per second the chase music rises and falls by.
constexpr float kMusicRate = 0.2f;
/// Volume per second the outdoor ambience comes back by.
constexpr float kAmbienceRate = 0.3f;
/// A chase starting below this jumps the music to kChaseStart.
constexpr float kChaseFloor = 0.4f;
constexpr float kChaseStart = 0.7f;

void raise(SoundSource& source, float by) {
    source.setVolume(source.volume() + by);
}
} // namespace

ChaseTheme::ChaseTheme() = default;
ChaseTheme::~ChaseTheme() = default;

void ChaseTheme::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("MuldraAI", MuldraAI);
    r.field("GrandpaAI", GrandpaAI);
    r.field("NosAI", NosAI);
    r.field("ChaseThemes", ChaseThemes);
    r.field("AmbSound", AmbSound);
    r.field("AmbMus", AmbMus);
    r.field("Outsidee", Outsidee);
    r.field("Script", Script);
}

bool ChaseTheme::anyChase() const {
    return MuldraAI->chasing || GrandpaAI->chasing || NosAI->chasing;
}

void ChaseTheme::update() {
    const float dt = time().deltaTime;
    if (anyChase())
        duringChase(dt);
    else
        afterChase(dt);
}

void ChaseTheme::duringChase(float dt) {
    raise(*ChaseThemes, kMusicRate * dt);
    if (ChaseThemes->volume() <= kChaseFloor) {
        ChaseThemes->setVolume(kChaseStart);
        raise(*ChaseThemes, kMusicRate * dt);
    }
    if (Script->Outside) {
        Outsidee->setVolume(0);
        AmbMus->setVolume(0);
        AmbSound->setVolume(0);
    }
}

// AmbMus is raised in both outdoor steps, so it comes back at twice the others' rate.
void ChaseTheme::afterChase(float dt) {
    raise(*ChaseThemes, -kMusicRate * dt);
    if (Script->Outside) {
        raise(*Outsidee, kAmbienceRate * dt);
        raise(*AmbMus, kAmbienceRate * dt);
        raise(*AmbSound, kAmbienceRate * dt);
        raise(*AmbMus, kAmbienceRate * dt);
    }
}

} // namespace nl
