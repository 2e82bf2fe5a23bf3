#pragma once
// --autoplay: the bot plays the house through the same input a player gives, for people to
// watch (or, headless, to check a build end to end and to measure the balance).
#include "platform/replay/ReplaySession.h"

#include <cstdint>
#include <memory>

namespace nl {

class Engine;

/// The input script that lets the bot play the current scene; it plans on its first frame,
/// once the house has chosen its item layout, and reports on stderr how the run ended. With
/// `stopWhenDecided` the run ends as soon as the player has escaped or the game is over; a run
/// of `frames` frames (-1: no limit) that ends undecided reports so on its last frame.
/// `failed` is set when it cannot plan (the run then ends) or the bot gives up, so that the exit
/// status tells.
InputScript autoplayScript(Engine& engine, bool stopWhenDecided, int64_t frames,
                           std::shared_ptr<bool> failed);

} // namespace nl
