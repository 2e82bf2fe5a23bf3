/*
 * Registers the interface's component classes by name and adds a setup step that gives a scene its
 * two interface systems.
 */
#include "platform/ui/InstallUi.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

namespace nl {

void installUi(Engine& engine, Input& input) {
    ComponentRegistry& r = engine.registry();
    r.add<Canvas>("Canvas");
    r.add<UiRect>("UiRect");
    r.add<UiImage>("UiImage");
    r.add<UiText>("UiText");
    r.add<UiButton>("UiButton");
    r.add<UiToggle>("UiToggle");
    r.add<UiSlider>("UiSlider");
    r.add<UiDropdown>("UiDropdown");
    // The input is captured by reference and used at each scene setup, so it must outlive this
    // callback.
    engine.addSceneSetup([&input](Scene& scene) {
        // UiNavigation looks this system up in the scene and drops its commands without it.
        scene.addSystem<UiSystem>(input);
        scene.addSystem<UiNavigation>(); // after the pointer events of the frame
    });
}

} // namespace nl
