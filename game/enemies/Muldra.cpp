/*
 * Adds to the lured enemy just the references to its two rivals, whose behaviours it disables
 * during a hidden catch.
 */
#include "game/enemies/Muldra.h"

#include "game/enemies/Grandpa.h"
#include "game/enemies/NOS.h"

namespace nl {

Muldra::Muldra() = default;
Muldra::~Muldra() = default;

void Muldra::reflect(Reflector& r) {
    LuredEnemy::reflect(r);
    r.field("GrandpaAI", GrandpaAI);
    r.field("NOSAI", NOSAI);
}

void Muldra::disableOtherEnemies() {
    GrandpaAI->setEnabled(false);
    NOSAI->setEnabled(false);
}

} // namespace nl
