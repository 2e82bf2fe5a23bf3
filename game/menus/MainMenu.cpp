/*
 * Moves the menu between its screens by switching scene objects on and off. No field records the
 * current screen: each handler changes only the objects its own transition needs and relies on the
 * rest being as the previous screen left them. PLAY and Back are a pair, as are Creditss and
 * UnCredits, while GOOO leads through WaitForLoad to the intro scene.
 */
#include "game/menus/MainMenu.h"

#include "game/menus/Quality.h"
#include "game/menus/Scenes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace nl {

void MainMenu::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Playbtn", Playbtn);
    r.field("Quitbtn", Quitbtn);
    r.field("Logo", Logo);
    r.field("BackBtn", BackBtn);
    r.field("LogoBtn", LogoBtn);
    r.field("Toggles", Toggles);
    r.field("GOBUTTON", GOBUTTON);
    r.field("Korvex", Korvex);
    r.field("LoadingText", LoadingText);
    r.field("QualityToggles", QualityToggles);
    r.field("EnemiesToggles", EnemiesToggles);
    r.field("Credits", Credits);
    r.field("CreditMenu", CreditMenu);
    r.op("PLAY", &MainMenu::PLAY);
    r.op("Back", &MainMenu::Back);
    r.op("Creditss", &MainMenu::Creditss);
    r.op("UnCredits", &MainMenu::UnCredits);
    r.op("Quit", &MainMenu::Quit);
    r.op("GOOO", &MainMenu::GOOO);
    // GOOO starts the sequence by this string, so the two must stay the same.
    r.sequence("WaitForLoad", &MainMenu::WaitForLoad);
}

void MainMenu::start() {
    showTitle();
    Toggles->setActive(false);
    BackBtn->setActive(false);
    GOBUTTON->setActive(false);
    Korvex->setActive(false);
    QualityToggles->setActive(false);
    LoadingText->setActive(false);
    EnemiesToggles->setActive(false);
    applyQualityLevel(*this, 1);
}

// LogoBtn is not touched here, so Back has no need to show it again.
void MainMenu::PLAY() {
    Toggles->setActive(true);
    BackBtn->setActive(true);
    GOBUTTON->setActive(true);
    QualityToggles->setActive(true);
    EnemiesToggles->setActive(true);
    Quitbtn->setActive(false);
    Playbtn->setActive(false);
    Credits->setActive(false);
    Logo->play("testanim");
}

void MainMenu::Back() {
    Playbtn->setActive(true);
    Quitbtn->setActive(true);
    Credits->setActive(true);
    BackBtn->setActive(false);
    Toggles->setActive(false);
    GOBUTTON->setActive(false);
    QualityToggles->setActive(false);
    EnemiesToggles->setActive(false);
    Logo->play("testanim2");
}

// Only switches objects on; start and UnCredits hide the other screens' objects themselves.
void MainMenu::showTitle() {
    Playbtn->setActive(true);
    Quitbtn->setActive(true);
    LogoBtn->setActive(true);
    Credits->setActive(true);
}

// Hides LogoBtn too, which is why UnCredits returns through showTitle.
void MainMenu::Creditss() {
    Korvex->setActive(true);
    CreditMenu->setActive(true);
    Playbtn->setActive(false);
    Quitbtn->setActive(false);
    LogoBtn->setActive(false);
    Credits->setActive(false);
}

void MainMenu::UnCredits() {
    showTitle();
    Korvex->setActive(false);
    CreditMenu->setActive(false);
}

void MainMenu::Quit() {
    log().debug("QUIT!");
    engine().quit();
}

void MainMenu::GOOO() {
    LoadingText->setActive(true);
    Playbtn->setActive(false);
    Quitbtn->setActive(false);
    Toggles->setActive(false);
    LogoBtn->setActive(false);
    BackBtn->setActive(false);
    startSequence("WaitForLoad");
    Korvex->setActive(false);
    QualityToggles->setActive(false);
    EnemiesToggles->setActive(false);
    Credits->setActive(false);
}

// The wait suspends only this sequence, so the loading text GOOO switched on can be drawn before
// the scene changes.
Sequence MainMenu::WaitForLoad() {
    co_await wait(2);
    engine().loadScene(scenes::Intro);
}

} // namespace nl
