/*
 * Picks one of five layouts from a stored number, or draws one when that number is 0. start reads
 * the setting, writes the number for the next game and hands the current one to useLayout, which
 * switches one group on and the other four off.
 */
#include "game/world/Presets.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace nl {

void Presets::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("RandomNR", RandomNR);
    r.field("Preset1", Preset1);
    r.field("Preset2", Preset2);
    r.field("Preset3", Preset3);
    r.field("Preset4", Preset4);
    r.field("Preset5", Preset5);
    r.field("Preset11", Preset11);
    r.field("Preset22", Preset22);
    r.field("Preset33", Preset33);
    r.field("Preset44", Preset44);
    r.field("Preset55", Preset55);
}

void Presets::start() {
    const int stored = keys::randomNR.read(settings());
    if (stored == 0) {
        const int drawn = random().range(1, 5);
        RandomNR = static_cast<float>(drawn);
        // The drawn layout is stored as it is, so the next game repeats it before rotating on.
        keys::randomNR.write(settings(), drawn);
        useLayout(drawn);
    } else if (stored >= 1 && stored <= 5) {
        // Steps up by one and wraps after 5: 3 % 5 + 1 is 4, and 5 % 5 + 1 is 1.
        keys::randomNR.write(settings(), stored % 5 + 1);
        useLayout(stored);
    }
}

// The layout must be 1 to 5, because layout - 1 indexes both arrays unchecked.
void Presets::useLayout(int layout) {
    bool* flags[] = {&Preset1, &Preset2, &Preset3, &Preset4, &Preset5};
    *flags[layout - 1] = true;
    Ref<SceneObject>* groups[] = {&Preset11, &Preset22, &Preset33, &Preset44, &Preset55};
    (*groups[layout - 1])->setActive(true);
    for (int i = 0; i < 5; ++i)
        if (i != layout - 1)
            (*groups[i])->setActive(false);
}

} // namespace nl
