/*
 * Advances a hold bar each frame and asks the linked trap to let go once it is full.
 */
#include "game/puzzles/BearTrap.h"

#include "game/puzzles/EnterBearTrap.h"
#include "platform/ui/UiImage.h"

namespace nl {

BearTrap::BearTrap() = default;
BearTrap::~BearTrap() = default;

void BearTrap::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("removeBar", removeBar);
    r.field("PressButton", PressButton);
    r.field("seeTrap", seeTrap);
    r.field("BearTrapp", BearTrapp);
}

void BearTrap::update() {
    advanceBar();
    // Tested after advancing, so the filling frame already frees.
    if (isFull(*removeBar))
        BearTrapp->Unlock();
}

} // namespace nl
