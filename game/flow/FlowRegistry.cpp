#include "game/GameRegistry.h"
#include "game/flow/DayReset.h"
#include "game/flow/DaysManager.h"
#include "game/flow/GameOver.h"
#include "game/flow/StartCam.h"
#include "game/flow/StartNewDay.h"
#include "platform/core/ComponentRegistry.h"

namespace nl {

void registerFlowBehaviours(ComponentRegistry& registry) {
    registry.add<DaysManager>("DaysManager");
    registry.add<DayReset>("DayReset");
    registry.add<StartNewDay>("StartNewDay");
    registry.add<StartCam>("StartCam");
    registry.add<GameOver>("GameOver");
}

} // namespace nl
