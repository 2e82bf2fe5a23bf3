#pragma once
// --autoplay: the bot plays the house through the same input a player gives, for people to
// watch (or, headless, to check a build end to end).
#include "platform/replay/ReplaySession.h"

namespace nl {

class Engine;

/// The input script that lets the bot play the current scene; it plans on its first frame,
/// once the house has chosen its item layout, and reports on stderr how the run ended.
InputScript autoplayScript(Engine& engine);

} // namespace nl
