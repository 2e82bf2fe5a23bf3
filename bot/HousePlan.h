#pragma once
// The way out of the house as a player would take it, step by step, for the item layout the
// scene switched on: the tools in the order the puzzles need them, then the car.
#include "bot/Bot.h"

#include <vector>

namespace nl {

class Scene;

/// The escape plan for the house scene; empty (with `error` set) when the scene is not a house
/// with one active item layout.
std::vector<Bot::Step> escapePlan(const Scene& house, std::string& error);

} // namespace nl
