#pragma once
// The chase music: it jumps in when any enemy starts a chase, rises to full and fades once no
// enemy chases. Outdoors the ambience makes way for it during the chase.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class Grandpa;
class Muldra;
class NOS;
class PITIO;
class SoundSource;

class ChaseTheme : public Behaviour {
  public:
    ChaseTheme();
    ~ChaseTheme() override;

    Ref<Muldra> MuldraAI;
    Ref<Grandpa> GrandpaAI;
    Ref<NOS> NosAI;
    /// The looping chase music, playing from the start at volume 0.
    Ref<SoundSource> ChaseThemes;
    Ref<SoundSource> AmbSound;
    Ref<SoundSource> AmbMus;
    Ref<SoundSource> Outsidee;
    /// The player's inside/outside state.
    Ref<PITIO> Script;

    void reflect(Reflector& r) override;
    void update() override;

  private:
    bool anyChase() const;
    void duringChase(float dt);
    void afterChase(float dt);
};

} // namespace nl
