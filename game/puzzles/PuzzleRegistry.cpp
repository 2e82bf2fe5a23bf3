/*
 * Adds the puzzle behaviour types to the component registry, each under a string equal to its
 * class name. The strings are separate from the types, so renaming a class does not change the
 * name it is registered under.
 */
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "game/puzzles/BearTrap.h"
#include "game/puzzles/CarEnd.h"
#include "game/puzzles/EnterBearTrap.h"
#include "game/puzzles/Endingg.h"
#include "game/puzzles/Escape.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "game/puzzles/Planks.h"

namespace nl {

void registerPuzzleBehaviours(ComponentRegistry& registry) {
    registry.add<EnterBearTrap>("EnterBearTrap");
    registry.add<BearTrap>("BearTrap");
    registry.add<Locks>("Locks");
    registry.add<Planks>("Planks");
    registry.add<LeverUPGarageRoom>("LeverUPGarageRoom");
    registry.add<Escape>("Escape");
    registry.add<CarEnd>("CarEnd");
    registry.add<Endingg>("Endingg");
}

} // namespace nl
