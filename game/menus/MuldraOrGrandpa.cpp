/*
 * Links one stored choice, the drop-down and two preview figures: start() goes from store to
 * screen, diffOptions() from drop-down to store, and both end in showPreviews().
 */
#include "game/menus/MuldraOrGrandpa.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiDropdown.h"

namespace nl {

void MuldraOrGrandpa::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("dropdownOptions", dropdownOptions);
    r.op("diffOptions", &MuldraOrGrandpa::diffOptions);
}

// Each figure is hidden only by the other's number: 0 shows both, 1 only Muldra, 2 only Grandpa.
void MuldraOrGrandpa::showPreviews(int choice) {
    Muldra->setActive(choice != 2);
    Grandpa->setActive(choice != 1);
}

void MuldraOrGrandpa::start() {
    scene().time().timeScale = 1;
    const int stored = keys::MuldraSelector.read(settings());
    if (stored < 0 || stored > 2)
        return;
    dropdownOptions->setValue(stored);
    showPreviews(stored);
}

void MuldraOrGrandpa::diffOptions() {
    const int entry = dropdownOptions->value();
    if (entry < 0 || entry > 2)
        return;
    keys::MuldraSelector.write(settings(), entry);
    showPreviews(entry);
}

} // namespace nl
