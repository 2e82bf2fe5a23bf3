#include "bot/Bot.h"

#include "game/player/CharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/ui/UiRect.h"

namespace nl {
namespace {

Input& inputOf(Engine& engine) {
    // The scene's input system holds the engine's one input state.
    return engine.scene()->system<InputSystem>()->input();
}

} // namespace

Bot::Bot(Engine& engine) : engine_(engine), fingers_(inputOf(engine)) {}

bool Bot::view(WalkerView& out) {
    Scene& scene = *engine_.scene();
    SceneObject* player = scene.find("Player");
    SceneObject* stick = scene.findPath("Canvas/Joystick");
    SceneObject* area = scene.findPath("Canvas/TouchScreen");
    if (!player || !stick || !area || !scene.system<NavMeshSystem>()) {
        failure_ = "the scene has no player, stick, look area or navigation mesh";
        return false;
    }
    out.nav = scene.system<NavMeshSystem>();
    out.player = player;
    out.stick = stick->get<UiRect>();
    out.lookArea = area->get<UiRect>();
    if (const auto* control = player->get<CharacterControl>(); control && control->lookSpeed > 0)
        out.lookSpeed = control->lookSpeed;
    return out.stick && out.lookArea;
}

bool Bot::update() {
    if (plan_.empty() || !failure_.empty()) {
        fingers_.release();
        return false;
    }
    WalkerView v;
    if (!view(v))
        return false;
    Step& step = plan_.front();
    if (!step.tapButton.empty()) {
        SceneObject* button = engine_.scene()->findPath(step.tapButton);
        if (!button || !button->activeInHierarchy() || !button->get<UiRect>()) {
            failure_ = step.what + ": no button at " + step.tapButton;
            return false;
        }
        fingers_.tap(*button->get<UiRect>());
        plan_.pop_front();
        return true;
    }
    if (!stepStarted_) {
        walker_.walkTo(step.walkTo);
        stepStarted_ = true;
    }
    if (!walker_.step(v, fingers_)) {
        failure_ = step.what + ": no path";
        return false;
    }
    if (walker_.arrived()) {
        engine_.log().info("bot: " + step.what);
        plan_.pop_front();
        stepStarted_ = false;
    }
    return true;
}

} // namespace nl
