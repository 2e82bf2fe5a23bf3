/*
 * Builds the per-frame callback through which a bot plays the current scene. Frame 0 is passed
 * over; from then on the callback feeds the scene to the game record, reports the result if it is
 * due, and then creates or steps the bot. The state lives in one shared block, whose flags keep
 * either report from being printed twice, and the caller learns of a failure through `failed`.
 */
#include "app/Autoplay.h"

#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "bot/HousePlan.h"
#include "platform/core/Engine.h"

#include <iostream>
#include <memory>

namespace nl {
namespace {

struct AutoplayState {
    std::unique_ptr<Bot> bot;
    GameRecord record;
    bool reportedPlan = false;
    bool reportedResult = false;
};

void reportResult(AutoplayState& state) {
    if (state.reportedResult)
        return;
    state.reportedResult = true;
    std::cerr << "nightlatch: --autoplay: result " << state.record.summary()
              << " replans=" << (state.bot ? state.bot->replans() : 0) << '\n';
}

} // namespace

InputScript autoplayScript(Engine& engine, bool stopWhenDecided, int64_t frames,
                           std::shared_ptr<bool> failed) {
    auto state = std::make_shared<AutoplayState>();
    return [&engine, state, stopWhenDecided, frames, failed](uint64_t frame, Input&, float& seconds) {
        if (frame == 0)
            return true; // the house picks its layout as it starts
        state->record.observe(*engine.scene(), seconds);
        // Frames count from 0, so in a run of 600 the last is frame 599. With -1 the test cannot
        // match, as the sum is at least 2 here.
        if (state->record.decided() || static_cast<int64_t>(frame) + 1 == frames) {
            reportResult(*state);
            if (stopWhenDecided)
                return false;
        }
        if (!state->bot) {
            std::string error;
            // The returned plan is dropped: this call is made for its error, so that a scene
            // without a plan ends the run before a bot exists.
            escapePlan(*engine.scene(), error);
            if (!error.empty()) {
                std::cerr << "nightlatch: --autoplay: " << error << '\n';
                *failed = true;
                return false;
            }
            state->bot = std::make_unique<Bot>(engine);
            state->bot->setPlanner([&engine] {
                std::string unused;
                return escapePlan(*engine.scene(), unused);
            });
        }
        // Once the plan is over the game goes on (the drive out, the ending) until it is closed.
        if (!state->bot->update() && !state->reportedPlan) {
            // The bot is still stepped on later frames; the flag keeps the verdict to the first
            // time update() returns false.
            state->reportedPlan = true;
            *failed = !state->bot->done();
            std::cerr << "nightlatch: --autoplay: "
                      << (state->bot->done() ? "the plan is played out" : "the bot gave up: " + state->bot->failure())
                      << '\n';
        }
        return true;
    };
}

} // namespace nl
