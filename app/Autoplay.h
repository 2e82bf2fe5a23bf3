#pragma once
// --autoplay: the bot plays the house through the same input a player gives, for people to
// watch (or, headless, to check a build end to end).
#include "platform/replay/ReplaySession.h"

#include <memory>

namespace nl {

class Engine;

/// The input script that lets the bot play the current scene; it plans on its first frame,
/// once the house has chosen its item layout, and reports on stderr how the run ended.
/// `failed` is set when it cannot plan (the run then ends) or the bot gives up (the game goes
/// on, to be watched), so that the exit status tells.
InputScript autoplayScript(Engine& engine, std::shared_ptr<bool> failed);

} // namespace nl
