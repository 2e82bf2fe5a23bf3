#pragma once
// Installs every platform service into the engine, with the back ends of this run.
#include "platform/render/GraphicsQuality.h"

namespace nl {

class Engine;

/// State of the services that outlives scene loads; owned by the app.
struct Services {
    GraphicsQuality quality;
};

/// Registers every component class and installs each service's scene system; `headless`
/// chooses the silent audio output.
void installServices(Engine& engine, Services& services, bool headless);

} // namespace nl
