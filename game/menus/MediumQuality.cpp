/*
 * Maps drop-down entries 0 to 2 onto the stored values 1 to 3 and passes the entry itself on as
 * the quality level.
 */
#include "game/menus/MediumQuality.h"

#include "game/menus/Quality.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiDropdown.h"

namespace nl {

void MediumQuality::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("dropdownOptions", dropdownOptions);
    r.op("diffOptions", &MediumQuality::diffOptions);
}

void MediumQuality::start() {
    scene().time().timeScale = 1;
    int entry = 0;
    switch (keys::Quality.read(settings())) {
    case 1:
        entry = 0;
        break;
    // 0, read when nothing was stored, shares entry 1 with a stored 2.
    case 0:
    case 2:
        entry = 1;
        break;
    case 3:
        entry = 2;
        break;
    default:
        return;
    }
    dropdownOptions->setValue(entry);
    applyQualityLevel(*this, entry);
}

void MediumQuality::diffOptions() {
    const int entry = dropdownOptions->value();
    if (entry < 0 || entry > 2)
        return;
    // Entry 2 is stored as 3, which start() turns back into entry 2; 0 stays free for never
    // chosen.
    keys::Quality.write(settings(), entry + 1);
    applyQualityLevel(*this, entry);
}

} // namespace nl
