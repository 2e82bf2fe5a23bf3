#include "app/Autoplay.h"

#include "bot/Bot.h"
#include "bot/HousePlan.h"
#include "platform/core/Engine.h"

#include <iostream>
#include <memory>

namespace nl {

InputScript autoplayScript(Engine& engine, std::shared_ptr<bool> failed) {
    auto bot = std::make_shared<std::unique_ptr<Bot>>();
    auto reported = std::make_shared<bool>(false);
    return [&engine, bot, reported, failed](uint64_t frame, Input&, float&) {
        if (frame == 0)
            return true; // the house picks its layout as it starts
        if (!*bot) {
            std::string error;
            *bot = std::make_unique<Bot>(engine);
            (*bot)->add(escapePlan(*engine.scene(), error));
            if (!error.empty()) {
                std::cerr << "nightlatch: --autoplay: " << error << '\n';
                *failed = true;
                return false;
            }
        }
        // Once the plan is over the game goes on (the drive out, the ending) until it is closed.
        if (!(*bot)->update() && !*reported) {
            *reported = true;
            *failed = !(*bot)->done();
            std::cerr << "nightlatch: --autoplay: "
                      << ((*bot)->done() ? "the plan is played out" : "the bot gave up: " + (*bot)->failure())
                      << '\n';
        }
        return true;
    };
}

} // namespace nl
