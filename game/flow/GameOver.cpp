#include "game/flow/GameOver.h"

namespace nl {

void GameOver::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.op("GameoverVoid", &GameOver::GameoverVoid);
}

void GameOver::GameoverVoid() {}

} // namespace nl
