/*
 * Ties each flow behaviour class to the string name it is registered under. The names match the
 * classes but are separate literals, so renaming a class does not change its registered name.
 * ScreenLine is absent because it is not a Behaviour: FirstHints and ObjectiveLine hold it by
 * value and reflect its fields themselves.
 */
#include "game/GameRegistry.h"
#include "game/flow/CutsceneManager.h"
#include "game/flow/DayReset.h"
#include "game/flow/DaysManager.h"
#include "game/flow/FadeDuration.h"
#include "game/flow/FirstHints.h"
#include "game/flow/GameOver.h"
#include "game/flow/HideWhilePaused.h"
#include "game/flow/ObjectiveLine.h"
#include "game/flow/Intro.h"
#include "game/flow/Skip.h"
#include "game/flow/StartCam.h"
#include "game/flow/StartNewDay.h"
#include "game/flow/TimeOut.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerFlowBehaviours(ComponentRegistry& registry) {
    registry.add<DaysManager>("DaysManager");
    registry.add<DayReset>("DayReset");
    registry.add<StartNewDay>("StartNewDay");
    registry.add<StartCam>("StartCam");
    registry.add<GameOver>("GameOver");
    registry.add<Intro>("Intro");
    registry.add<Skip>("Skip");
    registry.add<FadeDuration>("FadeDuration");
    registry.add<CutsceneManager>("CutsceneManager");
    registry.add<TimeOut>("TimeOut");
    registry.add<ObjectiveLine>("ObjectiveLine");
    registry.add<FirstHints>("FirstHints");
    registry.add<HideWhilePaused>("HideWhilePaused");
}

} // namespace nl
