#pragma once
// The first chasing enemy: patrols, sees, chases and catches the player.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class Muldra : public LuredEnemy {};

} // namespace nl
