#pragma once
// The bot: plays the game through the stick, the look area and the on-screen buttons, reading
// the scene only to plan. Call update() before each frame of the game loop.
#include "bot/Fingers.h"
#include "bot/Walker.h"

#include <deque>
#include <functional>
#include <string>

namespace nl {

class Engine;

class Bot {
  public:
    explicit Bot(Engine& engine);

    /// One step of a plan: walk somewhere, or tap the button at a canvas path.
    struct Step {
        std::string what; // for the log and for failures
        Vec3 walkTo{0};
        std::string tapButton; // empty: a walk
    };
    /// Adds a step at the end of the plan.
    void add(Step step) { plan_.push_back(std::move(step)); }
    /// Plans and sends this frame's input; false once the plan is done or stuck.
    bool update();
    /// Why the bot stopped, empty while it plays or after it finished its plan.
    const std::string& failure() const { return failure_; }
    bool done() const { return plan_.empty() && failure_.empty(); }

  private:
    bool view(WalkerView& out);

    Engine& engine_;
    Fingers fingers_;
    Walker walker_;
    std::deque<Step> plan_;
    bool stepStarted_ = false;
    std::string failure_;
};

} // namespace nl
