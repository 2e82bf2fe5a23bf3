#pragma once
// The second chasing enemy: patrols, sees, chases and catches the player.
#include "game/enemies/ChasingEnemy.h"

namespace nl {

class Grandpa : public ChasingEnemy {};

} // namespace nl
