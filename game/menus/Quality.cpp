/*
 * Turns the stored values 1 to 3 into levels 0 to 2 and passes a level to the scene's render
 * world.
 */
#include "game/menus/Quality.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void applyQualityLevel(const Component& from, int level) {
    // A scene without a RenderWorld leaves the level unapplied.
    if (RenderWorld* world = from.scene().system<RenderWorld>())
        world->quality().setQualityLevel(level);
}

void Quality::start() {
    const int stored = keys::QualitySettings.read(settings());
    if (stored >= 1 && stored <= 3)
        applyQualityLevel(*this, stored - 1);
}

} // namespace nl
