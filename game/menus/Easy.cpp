#include "game/menus/Easy.h"

#include "game/menus/SettingsKeys.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiToggle.h"

namespace nl {
namespace {

// The stored "Difficulty" of each drop-down entry (Nightmare is listed before Practice).
constexpr int kLevelOfEntry[] = {0, 1, 2, 3, 5, 4};

void setUsable(UiDropdown& d, bool usable) { d.interactable = usable; }
void setUsable(UiToggle& t, bool usable) { t.interactable = usable; }

} // namespace

void Easy::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Muldra", Muldra);
    r.field("Grandpa", Grandpa);
    r.field("Parent", Parent);
    r.field("Nos", Nos);
    r.field("dropdownOptions", dropdownOptions);
    r.field("NosTog", NosTog);
    r.field("WispethTogg", WispethTogg);
    r.field("Wispeth", Wispeth);
    r.field("Both", Both);
    r.field("TipboxEasy", TipboxEasy);
    r.field("TipboxNormal", TipboxNormal);
    r.field("TipboxHard", TipboxHard);
    r.field("TipboxExtreme", TipboxExtreme);
    r.field("TipboxPractice", TipboxPractice);
    r.field("TipboxNightmare", TipboxNightmare);
    r.op("diffOptions", &Easy::diffOptions);
}

void Easy::showOnlyTipbox(const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>* box : {&TipboxEasy, &TipboxNormal, &TipboxHard, &TipboxExtreme,
                                        &TipboxPractice, &TipboxNightmare})
        (*box)->setActive(box == &shown);
}

// Easy, Normal and Hard: the enemy panel and controls shown and usable again; the choices keep
// whatever value they have.
void Easy::freeEnemyControls() {
    Parent->setActive(true);
    Both->object().setActive(true);
    setUsable(*Both, true);
    NosTog->object().setActive(true);
    setUsable(*NosTog, true);
    setUsable(*WispethTogg, true);
}

// Extreme and Nightmare: all three chasing enemies play, and their controls say so, locked.
void Easy::forceAllChasers() {
    Muldra->setActive(true);
    Grandpa->setActive(true);
    Nos->setActive(true);
    setUsable(*NosTog, false);
    setUsable(*Both, false);
    Both->setValue(0);
    NosTog->setValue(true);
    NosTog->object().setActive(true);
    Both->object().setActive(true);
    Parent->setActive(true);
}

// The older chasers' previews as the Muldra/Grandpa drop-down chooses them.
void Easy::showChosenChasers() {
    Muldra->setActive(Both->value() != 2);
    Grandpa->setActive(Both->value() != 1);
}

// Practice: the enemy panel goes away and the NOS toggle is switched off (its own handler
// stores that).
void Easy::practice() {
    Nos->setActive(false);
    Both->object().setActive(false);
    NosTog->setValue(false);
    NosTog->object().setActive(false);
    Parent->setActive(false);
    setUsable(*WispethTogg, true);
}

void Easy::diffOptions() {
    const int entry = dropdownOptions->value();
    if (entry < 0 || entry > 5)
        return;
    keys::Difficulty.write(settings(), kLevelOfEntry[entry]);
    const Ref<SceneObject>* tipboxes[] = {&TipboxEasy,    &TipboxNormal,    &TipboxHard,
                                          &TipboxExtreme, &TipboxNightmare, &TipboxPractice};
    showOnlyTipbox(*tipboxes[entry]);
    // The previews show who hunts: Practice has no chasers, and leaving it brings the chosen
    // ones back.
    if (entry <= 2) {
        freeEnemyControls();
        showChosenChasers();
    } else if (entry == 5) {
        Muldra->setActive(false);
        Grandpa->setActive(false);
        practice();
    } else {
        forceAllChasers();
        if (entry == 4) {
            WispethTogg->setValue(true);
            setUsable(*WispethTogg, false);
        } else {
            setUsable(*WispethTogg, true);
        }
    }
}

// Easy, Normal, Hard on start: as diffOptions, and the NOS preview follows its toggle.
void Easy::restoreFreeLevel(int entry) {
    dropdownOptions->setValue(entry);
    freeEnemyControls();
    Nos->setActive(NosTog->isOn());
}

void Easy::start() { scene().time().timeScale = 1; }

void Easy::update() {
    if (restored_)
        return;
    restored_ = true;
    restore();
}

void Easy::restore() {
    switch (keys::Difficulty.read(settings())) {
    case 0:
        showOnlyTipbox(TipboxEasy);
        restoreFreeLevel(0);
        break;
    case 1:
        showOnlyTipbox(TipboxNormal);
        restoreFreeLevel(1);
        break;
    case 2:
        showOnlyTipbox(TipboxHard);
        restoreFreeLevel(2);
        break;
    case 3:
        showOnlyTipbox(TipboxExtreme);
        dropdownOptions->setValue(3);
        forceAllChasers();
        setUsable(*WispethTogg, true);
        break;
    case 4:
        showOnlyTipbox(TipboxPractice);
        dropdownOptions->setValue(5);
        Muldra->setActive(false);
        Grandpa->setActive(false);
        practice();
        Wispeth->setActive(true);
        WispethTogg->setValue(true);
        break;
    case 5:
        showOnlyTipbox(TipboxNightmare);
        dropdownOptions->setValue(4);
        forceAllChasers();
        WispethTogg->setValue(true);
        setUsable(*WispethTogg, false);
        break;
    default:
        break;
    }
}

} // namespace nl
