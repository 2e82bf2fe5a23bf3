#pragma once
// Turns its object gradually to face `cam` about the vertical axis: the same turn as the
// player's Lookat, under the ghost's own name for its scene rigs.
#include "game/player/Lookat.h"

namespace nl {

class lookAtWispeth : public Lookat {};

} // namespace nl
