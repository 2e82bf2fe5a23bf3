/*
 * Binds the behaviours of the menu, setup, settings and pause screens to the names they are
 * registered under. The caller owns the registry, and no state is kept here. Several classes share
 * a header with their base class, so there are more add lines than menu headers.
 */
#include "game/GameRegistry.h"
#include "game/menus/BrightnessSlider.h"
#include "game/menus/CaptionsToggle.h"
#include "game/menus/ClickSound.h"
#include "game/menus/Easy.h"
#include "game/menus/FirstTimePLaying.h"
#include "game/menus/Gotoscene.h"
#include "game/menus/Korvex.h"
#include "game/menus/LevelToggle.h"
#include "game/menus/Load.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MediumQuality.h"
#include "game/menus/MuldraOrGrandpa.h"
#include "game/menus/MusicToggle.h"
#include "game/menus/NosSelector.h"
#include "game/menus/PauseToMenu.h"
#include "game/menus/Quality.h"
#include "game/menus/QualityToggle.h"
#include "game/menus/SensitivitySlider.h"
#include "game/menus/WaitIntro.h"
#include "game/menus/WispethSelector.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerMenuBehaviours(ComponentRegistry& registry) {
    registry.add<MainMenu>("MainMenu");
    registry.add<Gotoscene>("Gotoscene");
    registry.add<Load>("Load");
    registry.add<WaitIntro>("WaitIntro");
    registry.add<Korvex>("Korvex");
    registry.add<FirstTimePLaying>("FirstTimePLaying");
    registry.add<Easy>("Easy");
    registry.add<MuldraOrGrandpa>("MuldraOrGrandpa");
    // NosSelector and the entry after it build on PreviewToggle, which is abstract because of
    // preview() and so has no entry itself.
    registry.add<NosSelector>("NosSelector");
    registry.add<WispethSelector>("WispethSelector");
    // These four differ only in the value they hand to LevelToggle, 2 to 5. LevelToggle's
    // constructor is protected, so just the subclasses are added.
    registry.add<Normal>("Normal");
    registry.add<Hard>("Hard");
    registry.add<Extreme>("Extreme");
    registry.add<Practice>("Practice");
    registry.add<Quality>("Quality");
    registry.add<LowQuality>("LowQuality");
    registry.add<HighQuality>("HighQuality");
    // A drop-down over all three levels, not a third toggle: it stores under "Quality", while
    // LowQuality and HighQuality store under "QualitySettings".
    registry.add<MediumQuality>("MediumQuality");
    registry.add<MusicToggle>("MusicToggle");
    registry.add<SensitivitySlider>("SensitivitySlider");
    registry.add<ClickSound>("ClickSound");
    registry.add<BrightnessSlider>("BrightnessSlider");
    registry.add<CaptionsToggle>("CaptionsToggle");
    registry.add<PauseToMenu>("PauseToMenu");
}

} // namespace nl
