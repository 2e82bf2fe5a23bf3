#include "bot/Bot.h"

#include "bot/Aimer.h"
#include "bot/SceneSearch.h"
#include "bot/StandPoint.h"
#include "game/enemies/CreakFloor.h"
#include "game/flow/DaysManager.h"
#include "game/items/Door.h"
#include "game/player/HidePlayer.h"
#include "game/player/CharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>

namespace nl {
namespace {

// Patience, in frames at 60 per second.
constexpr int kAimPatience = 120;  // aimed, and still no offer
constexpr int kTapPatience = 600;  // a button the game shows after something else happens
constexpr int kSettle = 40;        // after a press, before the next step
constexpr int kWalkPatience = 60 * 60; // a walk or an approach that takes a minute is lost
constexpr int kAimLimit = 60 * 5;  // turning the view onto something
constexpr int kCoastClearPatience = 60 * 45; // crouched by a target, waiting for no enemy to see or be near
constexpr float kReach = 1.2f;     // how close the bot walks to what it uses
constexpr float kOutOfReach = 2.2f; // the nearest standing place is this far: it cannot be used
constexpr float kDoorAhead = 1.6f; // a shut door this close on the way gets opened

Input& inputOf(Engine& engine) {
    // The scene's input system holds the engine's one input state.
    return engine.scene()->system<InputSystem>()->input();
}

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Whether the walk from `a` to `b` passes through `p` (within half a door's width).
bool onSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? glm::dot(ap, ab) / len2 : -1.f;
    return t > 0 && t < 1 && glm::length(ap - t * ab) < 0.35f;
}

// The offered button for a door leaf tagged "DoorN"; the locked door offers its own.
std::vector<std::string> doorButtons(const SceneObject& leaf) {
    const std::string number = leaf.tag().substr(4);
    return {"Canvas/DoorsButtons/Items/DoorButton" + number, "Canvas/DoorsButtons/Items/Lockedbut"};
}

// The button that leaves a hiding place: its stop-hiding control, or the exit button on that
// panel (the car's).
const UiRect* leaveButton(const HidePlayer& place) {
    SceneObject* panel = place.stopHideButton.get();
    if (!panel || !panel->activeInHierarchy())
        return nullptr;
    if (panel->get<UiButton>())
        return panel->get<UiRect>();
    for (SceneObject* child : panel->children())
        if (child->activeInHierarchy() && child->get<UiButton>() && child->name().ends_with("ExitButton"))
            return child->get<UiRect>();
    return nullptr;
}

} // namespace

Bot::Step Bot::walk(std::string what, Vec3 to) {
    Step s;
    s.what = std::move(what);
    s.walkTo = to;
    return s;
}

Bot::Step Bot::use(std::string what, std::string target, std::vector<std::string> buttons) {
    Step s;
    s.kind = Step::Kind::Use;
    s.what = std::move(what);
    s.target = std::move(target);
    s.buttons = std::move(buttons);
    return s;
}

Bot::Step Bot::tap(std::string what, std::string button) {
    Step s;
    s.kind = Step::Kind::Tap;
    s.what = std::move(what);
    s.buttons = {std::move(button)};
    return s;
}

Bot::Step Bot::wait(std::string what, int frames) {
    Step s;
    s.kind = Step::Kind::Wait;
    s.what = std::move(what);
    s.frames = frames;
    return s;
}

Bot::Bot(Engine& engine) : engine_(engine), fingers_(inputOf(engine)) {}

bool Bot::view(WalkerView& out) {
    Scene& scene = *engine_.scene();
    // Found once: hiding switches the player off, and a switched-off object is not found by name.
    if (!player_) {
        player_ = scene.find("Player");
        stick_ = scene.findPath("Canvas/Joystick");
        area_ = scene.findPath("Canvas/TouchScreen");
    }
    SceneObject *player = player_, *stick = stick_, *area = area_;
    if (!player || !stick || !area || !scene.system<NavMeshSystem>())
        return fail("the scene has no player, stick, look area or navigation mesh");
    out.nav = scene.system<NavMeshSystem>();
    out.player = player;
    out.stick = stick->get<UiRect>();
    out.lookArea = area->get<UiRect>();
    if (const auto* control = player->get<CharacterControl>(); control && control->lookSpeed > 0)
        out.lookSpeed = control->lookSpeed;
    creakingBoards(scene);
    out.avoid = &boards_;
    if (!evader_) {
        doors_ = allOf<Door>(scene);
        hidingPlaces_ = allOf<HidePlayer>(scene);
        evader_ = std::make_unique<Evader>(scene, fingers_);
    }
    return out.stick && out.lookArea;
}

// Each line carries the game time, so a game's log lines up with its trace.
void Bot::say(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "bot at %.1f s: ", engine_.scene()->time().time);
    engine_.log().info(at + what);
}

bool Bot::fail(const std::string& why) {
    failure_ = why;
    fingers_.release();
    return false;
}

void Bot::setPlanner(Planner planner) {
    planner_ = std::move(planner);
    plan_.clear();
    add(planner_());
}

bool Bot::stepFailed(const std::string& why) {
    if (!planner_)
        return fail(why);
    replan(why);
    return true;
}

// Everything from the failed step on is planned again, from where the player stands now.
void Bot::replan(const std::string& why) {
    say(why + "; planning again from here");
    failure_.clear();
    ++replans_;
    fingers_.release();
    plan_.clear();
    add(planner_());
    phase_ = Phase::Start;
    phaseFrames_ = 0;
    lowAtTarget_ = 0;
}

// Hidden (the car after a failed escape, a bed after an evasion) with somewhere to walk: the
// bot presses the button that leaves the hiding place first.
bool Bot::leaveHiding() {
    const Step::Kind kind = plan_.front().kind;
    if (!planner_ || (kind != Step::Kind::Walk && kind != Step::Kind::Use))
        return false;
    for (HidePlayer* place : hidingPlaces_) {
        if (!place->hiding)
            continue;
        if (++phaseFrames_ % kSettle == 1)
            if (const UiRect* button = leaveButton(*place))
                fingers_.tap(*button);
        return true;
    }
    return false;
}

// The boards that creak now, where a careful player steps round them.
void Bot::creakingBoards(const Scene& scene) {
    if (creaks_.empty())
        creaks_ = allOf<CreakFloor>(scene);
    boards_.clear();
    for (const CreakFloor* board : creaks_)
        if (board->object().activeInHierarchy() && board->Trigger && board->Trigger->enabled())
            boards_.push_back(board->Trigger->object().position());
}

// A lost day puts the player back at the start with empty hands: the plan is made again.
bool Bot::newMorning() {
    const SceneObject* daysObject = engine_.scene()->findPath("Days");
    const DaysManager* days = daysObject ? daysObject->get<DaysManager>() : nullptr;
    if (!days || days->DaysCounter == day_)
        return false;
    const bool first = day_ == 0;
    day_ = days->DaysCounter;
    return !first;
}

// The tap lifts on the next frame (a press counts on release), then the game gets a moment.
bool Bot::settle(Step& step) {
    fingers_.release();
    if (phaseFrames_ >= kSettle)
        finish(step);
    return true;
}

void Bot::finish(Step& step) {
    say(step.what);
    plan_.pop_front();
    phase_ = Phase::Start;
    phaseFrames_ = 0;
    lowAtTarget_ = 0;
}

bool Bot::update() {
    if (planner_ && newMorning())
        replan("a new morning");
    if (planner_ && plan_.empty())
        add(planner_()); // played out and still in the house: what is left is planned again
    if (plan_.empty() || !failure_.empty()) {
        fingers_.release();
        return false;
    }
    WalkerView v;
    if (!view(v))
        return false;
    watchForThreats();
    if (leaveHiding())
        return true;
    if (mayChangePosture() && evader_->keepLow(v, onTheWay(), phase_ != Phase::Aim))
        return true;
    Step& step = plan_.front();
    ++phaseFrames_;
    switch (step.kind) {
    case Step::Kind::Walk:
        return walkStep(v, step);
    case Step::Kind::Use:
        return useStep(v, step);
    case Step::Kind::Tap:
        return tapStep(step);
    case Step::Kind::Evade:
        return evadeStep(v, step);
    case Step::Kind::Wait:
        fingers_.stick(*v.stick, Vec2(0));
        if (phaseFrames_ >= step.frames)
            finish(step);
        return true;
    }
    return true;
}

std::string Bot::current() const {
    if (plan_.empty())
        return {};
    return plan_.front().kind == Step::Kind::Evade && evader_ ? evader_->doing() : plan_.front().what;
}

// A press just made is let finish and the drive out is not broken into; an evasion under way
// (with a door it opens on the run) is not started twice.
void Bot::watchForThreats() {
    evader_->observe();
    const bool evading = std::any_of(plan_.begin(), plan_.end(), [](const Step& s) { return s.kind == Step::Kind::Evade; });
    if (evading || phase_ == Phase::Settle || plan_.front().kind == Step::Kind::Tap || !evader_->threatened())
        return;
    Step evade;
    evade.kind = Step::Kind::Evade;
    evade.what = "keep out of the hunters' way";
    say("hunted, breaking off \"" + plan_.front().what + "\"");
    plan_.push_front(std::move(evade));
    phase_ = Phase::Start;
    phaseFrames_ = 0;
}

// Not while a press is taking effect or the car is being got into.
bool Bot::mayChangePosture() const { return phase_ != Phase::Settle && plan_.front().kind != Step::Kind::Tap; }

// Low on the way, and at what is to be used while an enemy would see the player stand up there
// (for a while: then it is used all the same).
bool Bot::onTheWay() const {
    const Step& step = plan_.front();
    return step.kind == Step::Kind::Evade || step.kind == Step::Kind::Walk ||
           (step.kind == Step::Kind::Use && lowAtTarget_ < kCoastClearPatience);
}

// Aiming and pressing are done standing, as the places to use things were chosen: crouched at the
// target, the bot waits for the coast to clear.
bool Bot::waitUnseen(const WalkerView& v) {
    const CharacterControl* body = v.player->get<CharacterControl>();
    if (!body || !body->Crouching || lowAtTarget_ >= kCoastClearPatience)
        return false;
    ++lowAtTarget_;
    phaseFrames_ = 0;
    fingers_.stick(*v.stick, Vec2(0));
    fingers_.look(*v.lookArea, Vec2(0));
    return true;
}

bool Bot::evadeStep(const WalkerView& v, Step& step) {
    if (const Walker* run = evader_->walk(); run && openDoorAhead(v, *run))
        return true;
    if (!evader_->update(v))
        finish(step);
    return true;
}

bool Bot::walkStep(const WalkerView& v, Step& step) {
    if (phase_ == Phase::Start) {
        walker_.walkTo(step.walkTo);
        phase_ = Phase::Approach;
    }
    if (openDoorAhead(v, walker_))
        return true;
    if (!walker_.step(v, fingers_))
        return stepFailed(step.what + ": no path");
    if (phaseFrames_ > kWalkPatience)
        return stepFailed(step.what + ": still walking after a minute");
    if (walker_.arrived())
        finish(step);
    return true;
}

bool Bot::useStep(const WalkerView& v, Step& step) {
    if (phase_ == Phase::Settle) // what was used may be gone now: a picked item, a freed trap
        return settle(step);
    SceneObject* target = engine_.scene()->findPath(step.target);
    if (!target || !target->activeInHierarchy())
        return stepFailed(step.what + ": nothing to use at " + step.target);
    if (phase_ == Phase::Start) {
        const PhysicsWorld* physics = engine_.scene()->system<PhysicsWorld>();
        const auto stand = physics ? standPoint(*v.nav, *physics, v.player->position(), *target, kOutOfReach)
                                   : std::nullopt;
        if (stand)
            walker_.walkTo(*stand, 0.45f); // the body is wider than the floor plan's clearance
        else
            walker_.walkTo(target->position(), kReach);
        phase_ = Phase::Approach;
    }
    if (phase_ == Phase::Approach) {
        if (openDoorAhead(v, walker_))
            return true;
        if (!walker_.step(v, fingers_))
            return stepFailed(step.what + ": no path to " + step.target);
        if (phaseFrames_ > kWalkPatience)
            return stepFailed(step.what + ": still walking to " + step.target + " after a minute");
        if (walker_.arrived()) {
            if (flatDistance(walker_.goal(), target->position()) > kOutOfReach)
                return stepFailed(step.what + ": no way leads near " + step.target);
            phase_ = Phase::Aim;
            phaseFrames_ = 0;
        }
        return true;
    }
    if (waitUnseen(v))
        return true;
    const Camera* eye = v.player->getInChildren<Camera>();
    if (!eye)
        return fail("the player has no view camera");
    if (!aimAt(v, fingers_, eye->object(), target->position())) {
        if (phaseFrames_ > kAimLimit)
            return stepFailed(step.what + ": cannot turn the view onto " + step.target);
        return true;
    }
    for (const std::string& path : step.buttons) {
        SceneObject* button = engine_.scene()->findPath(path);
        if (button && button->activeInHierarchy() && button->get<UiRect>()) {
            fingers_.tap(*button->get<UiRect>());
            phase_ = Phase::Settle;
            phaseFrames_ = 0;
            return true;
        }
    }
    if (phaseFrames_ > kAimPatience)
        return stepFailed(step.what + ": looking at " + step.target + ", the game offers no " + step.buttons.front());
    return true;
}

bool Bot::tapStep(Step& step) {
    if (phase_ == Phase::Settle)
        return settle(step);
    SceneObject* button = engine_.scene()->findPath(step.buttons.front());
    if (button && button->activeInHierarchy() && button->get<UiRect>()) {
        fingers_.tap(*button->get<UiRect>());
        phase_ = Phase::Settle;
        phaseFrames_ = 0;
    } else if (phaseFrames_ > kTapPatience) {
        return stepFailed(step.what + ": the game never showed " + step.buttons.front());
    }
    return true;
}

// A shut door on the way is opened the way a player does it: look at it, press its button.
bool Bot::openDoorAhead(const WalkerView& v, const Walker& walker) {
    const Vec3 at = v.player->position();
    for (Door* door : doors_) {
        SceneObject* leaf = door->object().findChild("Hinge/Leaf");
        if (door->doorOpen || !leaf || !door->object().activeInHierarchy() || plan_.front().target == leaf->path())
            continue;
        if (flatDistance(leaf->position(), at) > kDoorAhead || !onSegment(leaf->position(), at, walker.nextCorner()))
            continue;
        plan_.push_front(use("open " + door->object().name(), leaf->path(), doorButtons(*leaf)));
        phase_ = Phase::Start;
        phaseFrames_ = 0;
        return true;
    }
    return false;
}

} // namespace nl
