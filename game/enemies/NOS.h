#pragma once
// The third chasing enemy: patrols, runs to noises, chases and catches the player.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class NOS : public LuredEnemy {};

} // namespace nl
