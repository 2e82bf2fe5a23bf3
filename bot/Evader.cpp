#include "bot/Evader.h"

#include "bot/Fingers.h"
#include "game/player/CharacterControl.h"
#include "game/player/HidePlayer.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace nl {
namespace {

constexpr float kRunSpeed = 3.8f;      // the player's pace, a little under the real one
constexpr float kHideMargin = 0.4f;    // metres beyond the give-up distance, for the tap
constexpr float kRefugeBonus = 1000;   // a place to hide safely beats any place to run to
constexpr float kKeepGoal = 1.0f;      // seconds another place must gain before the run turns
constexpr int kReplanFrames = 20;
constexpr float kLookAhead = 1.5f;     // metres ahead the bot checks for watching enemies
constexpr int kPostureHold = 60;       // frames a posture is kept before it may change again
constexpr int kButtonPatience = 45;    // frames at a hiding place before its button counts as absent
constexpr float kUnreachable = 60;     // seconds, for an enemy with no way to a place
constexpr float kLastResort = 100;     // a way that runs at an enemy scores below every other
constexpr float kFirstBy = 0.5f;       // seconds ahead of every enemy that count as getting there first

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(ap - t * ab);
}

// A way that passes no closer to the chaser than the player stands now (up to 5 m): never run at it.
bool keepsClear(const std::vector<Vec3>& path, Vec3 chaser, Vec3 from) {
    const float allowed = std::min(flatDistance(from, chaser) - 0.5f, 5.f);
    for (size_t i = 1; i < path.size(); ++i)
        if (distanceToSegment(chaser, path[i - 1], path[i]) < allowed)
            return false;
    return true;
}

const UiRect* shownButton(const Ref<SceneObject>& button) {
    return button && button->activeInHierarchy() ? button->get<UiRect>() : nullptr;
}

} // namespace

Evader::Evader(const Scene& scene, Fingers& fingers) : scene_(scene), fingers_(fingers), threats_(scene) {}

bool Evader::threatened() const { return threats_.chased() || threats_.gaze().has_value(); }

std::string Evader::doing() const {
    if (hidden_)
        return "hide at " + hidden_->object().name() + " until the chase is over";
    if (mode_ == Mode::LookAway)
        return "look away from the ghost";
    if (hasGoal_ && goal_.hide)
        return "run to hide at " + goal_.refuge->object().name();
    return "run from a chaser";
}

bool Evader::update(const WalkerView& view) {
    if (hidden_)
        return stayHidden(view);
    if (threats_.chased()) {
        mode_ = Mode::Run;
        return run(view, threats_.enemies());
    }
    hasGoal_ = false;
    if (const auto ghost = threats_.gaze()) {
        mode_ = Mode::LookAway;
        lookAway(view, *ghost);
        return true;
    }
    mode_ = Mode::Run;
    return false;
}

bool Evader::run(const WalkerView& view, const std::vector<Threats::Enemy>& enemies) {
    if (!hasGoal_ || --replanIn_ <= 0 || (walker_.arrived() && !goal_.refuge))
        choose(view, enemies);
    if (!hasGoal_) { // nowhere to go
        fingers_.stick(*view.stick, Vec2(0));
        return true;
    }
    if (!walker_.step(view, fingers_))
        hasGoal_ = false;
    else if (goal_.refuge && walker_.arrived())
        tryHide(view, enemies, *goal_.refuge);
    return true;
}

void Evader::choose(const WalkerView& view, const std::vector<Threats::Enemy>& enemies) {
    replanIn_ = kReplanFrames;
    std::vector<Option> options;
    for (HidePlayer* refuge : threats_.refuges())
        if (std::find(unusable_.begin(), unusable_.end(), refuge) == unusable_.end())
            options.push_back(judge(view, enemies, refuge->object().position(), refuge));
    for (Vec3 point : threats_.patrolPoints())
        options.push_back(judge(view, enemies, point, nullptr));
    const auto best = std::max_element(options.begin(), options.end(),
                                       [](const Option& a, const Option& b) { return a.score < b.score; });
    if (best == options.end() || !std::isfinite(best->score)) {
        hasGoal_ = false;
        return;
    }
    if (hasGoal_ && !walker_.arrived()) {
        const Option now = judge(view, enemies, goal_.at, goal_.refuge);
        if (std::isfinite(now.score) && now.score + kKeepGoal >= best->score)
            return;
    }
    goal_ = *best;
    hasGoal_ = true;
    atRefugeFor_ = 0;
    walker_.walkTo(goal_.at, goal_.refuge ? 0.3f : 0.6f);
}

// A chase ends at a hiding place when the enemy is far enough away once the player is in, or
// when it runs out before the enemy gets there.
bool Evader::chaseEndsThere(const Threats::Enemy& enemy, Vec3 at, float arrival, const NavMeshSystem& nav) {
    if (!enemy.chasing)
        return true;
    if (glm::distance(enemy.at, at) - enemy.speed * arrival >= Threats::kGiveUpDistance + kHideMargin)
        return true;
    const float way = nav.pathLength(enemy.at, at);
    return way < 0 || way - Threats::kCatchDistance - kHideMargin > enemy.speed * enemy.chaseLeft;
}

// Where to run: a hiding place where the chase will end, else the place the enemies take longest
// to reach (the chase may be over by then) among those the player reaches well before them; a
// way that runs at an enemy, or one they get to first, is the last resort.
Evader::Option Evader::judge(const WalkerView& view, const std::vector<Threats::Enemy>& enemies, Vec3 at,
                             HidePlayer* refuge) const {
    Option option{at, refuge, false, -INFINITY};
    const Vec3 from = view.player->position();
    const std::vector<Vec3> path = view.nav->findPath(from, at);
    if (path.empty() || flatDistance(path.back(), at) > 1)
        return option;
    const float mine = polylineLength(path) / kRunSpeed;
    float theirs = kUnreachable, chaseLeft = 0;
    bool hideable = refuge != nullptr, clear = true;
    for (const Threats::Enemy& enemy : enemies) {
        clear = clear && keepsClear(path, enemy.at, from);
        const float way = view.nav->pathLength(enemy.at, at);
        theirs = std::min(theirs, way < 0 ? kUnreachable : way / std::max(enemy.speed, 0.1f));
        hideable = hideable && chaseEndsThere(enemy, path.back(), mine, *view.nav);
        chaseLeft = std::max(chaseLeft, enemy.chaseLeft);
    }
    if (!clear || mine + kFirstBy >= theirs)
        option.score = theirs - mine - kLastResort;
    else if ((option.hide = hideable))
        option.score = kRefugeBonus - mine;
    else // beyond the end of the chase, nearer is better
        option.score = std::min(theirs, chaseLeft + kFirstBy) - 0.01f * mine;
    return option;
}

// At the hiding place: in while the chase will still end there, else run on.
void Evader::tryHide(const WalkerView& view, const std::vector<Threats::Enemy>& enemies, HidePlayer& refuge) {
    if (!judge(view, enemies, goal_.at, &refuge).hide) {
        hasGoal_ = false; // a chaser came too close: hidden here, the player would be caught
        return;
    }
    // Low first: the enemies' eyes look over a hidden player who went in crouching.
    const CharacterControl* body = view.player->get<CharacterControl>();
    if (body && press(body->crouch_Button))
        return;
    if (const UiRect* button = shownButton(refuge.hideButton)) {
        fingers_.tap(*button);
        hidden_ = &refuge;
        leaving_ = false;
        waited_ = 0;
        hasGoal_ = false;
        return;
    }
    if (++atRefugeFor_ > kButtonPatience) {
        unusable_.push_back(&refuge);
        hasGoal_ = false;
    }
}

bool Evader::press(const Ref<SceneObject>& button) {
    const UiRect* rect = shownButton(button);
    if (rect) {
        fingers_.tap(*rect);
        postureHeld_ = 0;
    }
    return rect != nullptr;
}

// Chased, the player runs upright (crouching halves the pace); else low while watched.
bool Evader::keepLow(const WalkerView& view, bool mayCrouch, bool moving) {
    const CharacterControl* body = view.player->get<CharacterControl>();
    const PhysicsWorld* physics = scene_.system<PhysicsWorld>();
    ++postureHeld_;
    if (!body || !physics || hidden_)
        return false;
    if (!mayCrouch)
        return press(body->stand_Button);
    if (postureHeld_ < kPostureHold)
        return false;
    // Moving, a step ahead too: the crouch takes a moment, and a doorway is where the corridor sees in.
    const Vec3 at = view.player->position(), ahead = at + kLookAhead * view.player->forward();
    const bool low = !threats_.chased() && (threats_.watched(*physics, at) ||
                                            (moving && threats_.watched(*physics, Vec3(ahead.x, at.y, ahead.z))));
    return press(low ? body->crouch_Button : body->stand_Button);
}

// Hidden, the player stays put until no enemy chases and none would see it come out.
bool Evader::stayHidden(const WalkerView& view) {
    fingers_.release();
    HidePlayer& place = *hidden_;
    if (!place.hiding) { // the tap has not taken yet, or the player is out again
        if (leaving_ || ++waited_ > kButtonPatience) {
            hidden_ = nullptr;
            return threatened();
        }
        return true;
    }
    if (leaving_ || threats_.chased())
        return true;
    const PhysicsWorld* physics = scene_.system<PhysicsWorld>();
    if (physics && threats_.watched(*physics, view.player->position()))
        return true;
    if (const UiRect* button = shownButton(place.stopHideButton)) {
        fingers_.tap(*button);
        leaving_ = true;
    }
    return true;
}

// The ghost drains the player only while it is in view: turn the back on it.
void Evader::lookAway(const WalkerView& view, Vec3 ghost) {
    const Vec3 at = view.player->position();
    const float error = headingError(view.player->forward(), at - ghost);
    fingers_.stick(*view.stick, Vec2(0));
    fingers_.look(*view.lookArea, Vec2(std::abs(error) < 1 ? 0 : Fingers::dragFor(error, view.lookSpeed), 0));
}

} // namespace nl
