#pragma once
// The bot: plays the game through the stick, the look area and the on-screen buttons, reading
// the scene only to plan. Call update() before each frame of the game loop.
#include "bot/Evader.h"
#include "bot/Fingers.h"
#include "bot/Walker.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nl {

class CreakFloor;
class Door;
class Scene;
class HidePlayer;
class Engine;
class SceneObject;

class Bot {
  public:
    explicit Bot(Engine& engine);

    /// One step of a plan.
    struct Step {
        enum class Kind { Walk, Use, Tap, Wait, Evade };
        Kind kind = Kind::Walk;
        std::string what;   // for the log and for failures
        Vec3 walkTo{0};     // Walk: where to
        std::string target; // Use: the object to walk up to and look at
        std::vector<std::string> buttons; // Use, Tap: press whichever of these is offered first
        int frames = 0;     // Wait: how long
    };
    static Step walk(std::string what, Vec3 to);
    /// Walk up to `target`, look at it and press `button` when the game offers it.
    static Step use(std::string what, std::string target, std::vector<std::string> buttons);
    static Step tap(std::string what, std::string button);
    static Step wait(std::string what, int frames);

    /// Makes the plan from the game as it stands now.
    using Planner = std::function<std::vector<Step>()>;
    /// With a planner the bot never gives up: a step that fails, and every new morning, makes it
    /// plan again from where it stands.
    void setPlanner(Planner planner);
    /// How often the plan was made again.
    int replans() const { return replans_; }

    /// Adds a step at the end of the plan.
    void add(Step step) { plan_.push_back(std::move(step)); }
    /// Adds the steps at the end of the plan, in order.
    void add(std::vector<Step> steps) {
        for (Step& step : steps)
            add(std::move(step));
    }
    /// Plans and sends this frame's input; false once the plan is done or stuck.
    bool update();
    /// Why the bot stopped (or, with a planner, why it last planned again); empty while all goes well.
    const std::string& failure() const { return failure_; }
    bool done() const { return plan_.empty() && failure_.empty(); }
    /// What the bot is doing now, for the log and for people watching.
    std::string current() const;

  private:
    enum class Phase { Start, Approach, Aim, Settle };
    bool view(WalkerView& out);
    bool walkStep(const WalkerView& v, Step& step);
    bool useStep(const WalkerView& v, Step& step);
    bool tapStep(Step& step);
    /// Breaks into the plan when something hunts the player; the interrupted step starts over.
    void watchForThreats();
    bool mayChangePosture() const;
    bool onTheWay() const;
    bool waitUnseen(const WalkerView& v);
    bool evadeStep(const WalkerView& v, Step& step);
    bool openDoorAhead(const WalkerView& v, const Walker& walker);
    bool settle(Step& step);
    void finish(Step& step);
    void say(const std::string& what);
    bool fail(const std::string& why);
    /// A step failed: plan again from here with the planner, else give up.
    bool stepFailed(const std::string& why);
    void replan(const std::string& why);
    bool newMorning();
    bool leaveHiding();
    void creakingBoards(const Scene& scene);

    Engine& engine_;
    Fingers fingers_;
    Walker walker_;
    std::unique_ptr<Evader> evader_; // made with the scene's view
    std::deque<Step> plan_;
    Phase phase_ = Phase::Start;
    int phaseFrames_ = 0;
    int lowAtTarget_ = 0; // frames crouched at a target waiting for the coast to clear
    SceneObject* player_ = nullptr;
    SceneObject* stick_ = nullptr;
    SceneObject* area_ = nullptr;
    std::vector<Door*> doors_;
    std::vector<HidePlayer*> hidingPlaces_;
    std::vector<CreakFloor*> creaks_;
    std::vector<Vec3> boards_; // where the boards that creak now lie
    std::string failure_;
    Planner planner_;
    int replans_ = 0;
    float day_ = 0; // the day counter the plan was made on
};

} // namespace nl
