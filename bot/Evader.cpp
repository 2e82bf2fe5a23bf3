#include "bot/Evader.h"

#include "bot/Fingers.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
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

constexpr float kRunSpeed = 3.8f;    // the player's pace, a little under the real one
constexpr float kHideMargin = 0.4f;  // metres beyond the give-up distance, for the tap
constexpr float kRefugeBonus = 1000; // a place to hide safely beats any place to run to
constexpr float kBedOverHole = 2;    // seconds farther a bed may be than a crawl hole, where the
                                     // chase runs its full length
constexpr float kKeepGoal = 1.0f;    // seconds another place must gain before the run turns
constexpr int kReplanFrames = 20;
constexpr float kLookAhead = 1.5f; // metres ahead the bot checks for watching enemies
constexpr int kPostureHold = 60;   // frames crouched before the player may stand up again
constexpr int kPostureSettle = 15; // frames a posture tap is given to take
constexpr float kHeard = 6; // metres, walls or not, within which an enemy keeps the player low
constexpr int kButtonPatience = 45; // frames at a hiding place before its button counts as absent
constexpr float kUnreachable = 60;  // seconds, for an enemy with no way to a place
constexpr float kLastResort = 100;  // a way that runs at an enemy scores below every other
constexpr float kFirstBy = 0.5f;  // seconds ahead of every enemy that count as getting there first
constexpr int kStuckFrames = 120; // frames without headway before the run turns elsewhere
constexpr float kFloorSearch = 2; // metres round the player searched for walkable floor
// Crawl holes.
constexpr float kMouth = 1.1f;        // metres from the middle to outside the space, on the floor
constexpr float kHoldDepth = 0.35f;   // metres past the middle the player keeps to
constexpr float kSideChange = 1.0f;   // metres nearer the enemies walk to this half's mouth before
                                      // the player changes halves
constexpr float kCrawlIn = 1.0f;      // seconds from the mouth to inside, the crouch included
constexpr int kHolePatience = 180;    // frames to get inside before the hole counts as blocked
constexpr float kLeaveHole = 8;       // metres every enemy must walk to the hole before the player
                                      // leaves it ...
constexpr float kLeaveHoleAnyway = 4; // ... and once the chase has been over a while
constexpr int kQuietWait = 60 * 10;   // that while, in frames; after three times as long the player
                                      // goes anyway
constexpr double kHoleRest = 30;      // seconds after leaving a hole before it is a refuge again

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// How far one walks from `a` to `b`; as the crow flies where no way is known.
float walkBetween(const NavMeshSystem& nav, Vec3 a, Vec3 b) {
    const float way = nav.pathLength(a, b);
    return way < 0 ? flatDistance(a, b) : way;
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(ap - t * ab);
}

// A way that passes no closer to the chaser than the player stands now (up to 5 m): never run at
// it. An enemy that is not chasing is only outrun: it does not see through the walls it is behind.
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

Evader::Evader(const Scene& scene, Fingers& fingers)
    : scene_(scene), fingers_(fingers), threats_(scene) {}

bool Evader::threatened() const {
    return threats_.chased() || threats_.gaze().has_value();
}

std::string Evader::doing() const {
    if (inHole_)
        return "wait in a crawl hole until the chase is over";
    if (hidden_)
        return "hide at " + hidden_->object().name() + " until the chase is over";
    if (mode_ == Mode::LookAway)
        return "look away from the ghost";
    if (hasGoal_ && goal_.hole)
        return "run to a crawl hole";
    if (hasGoal_ && goal_.hide)
        return "run to hide at " + goal_.refuge->object().name();
    return "run from a chaser";
}

bool Evader::update(const WalkerView& view) {
    if (hidden_)
        return stayHidden(view);
    if (inHole_)
        return stayInHole(view);
    if (threats_.chased()) {
        mode_ = Mode::Run;
        return run(view, threats_.enemies());
    }
    hasGoal_ = false;
    blocked_.clear();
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
    if (!hasGoal_) { // no way leads anywhere: off the walkable floor (a door shut on the player)
        stepOntoFloor(view);
        return true;
    }
    if (!walker_.step(view, fingers_) || walker_.stuckFrames() > kStuckFrames) {
        // Something the floor plan does not know (a door leaf) bars the way: try another place.
        if (walker_.stuckFrames() > kStuckFrames)
            blocked_.push_back(goal_.at);
        hasGoal_ = false;
    } else if (goal_.refuge && walker_.arrived())
        tryHide(view, enemies, *goal_.refuge);
    else if (goal_.hole && walker_.arrived())
        enterHole(view, enemies);
    return true;
}

void Evader::choose(const WalkerView& view, const std::vector<Threats::Enemy>& enemies) {
    replanIn_ = kReplanFrames;
    std::vector<Option> options;
    const auto barred = [&](Vec3 at) {
        return std::any_of(blocked_.begin(), blocked_.end(),
                           [&](Vec3 b) { return flatDistance(b, at) < 0.3f; });
    };
    for (HidePlayer* refuge : threats_.refuges())
        if (std::find(unusable_.begin(), unusable_.end(), refuge) == unusable_.end())
            options.push_back(judge(view, enemies, refuge->object().position(), refuge));
    for (const Threats::Hole& hole : threats_.holes())
        for (const float side : {1.f, -1.f})
            options.push_back(
                judge(view, enemies, hole.centre + side * kMouth * hole.across, nullptr, &hole));
    for (Vec3 point : threats_.patrolPoints())
        options.push_back(judge(view, enemies, point, nullptr));
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const Option& o) { return barred(o.at); }),
                  options.end());
    const auto best =
        std::max_element(options.begin(), options.end(),
                         [](const Option& a, const Option& b) { return a.score < b.score; });
    if (best == options.end() || !std::isfinite(best->score)) {
        hasGoal_ = false;
        return;
    }
    if (hasGoal_ && !walker_.arrived()) {
        const Option now = judge(view, enemies, goal_.at, goal_.refuge, goal_.hole);
        if (std::isfinite(now.score) && now.score + kKeepGoal >= best->score)
            return;
    }
    goal_ = *best;
    hasGoal_ = true;
    atRefugeFor_ = 0;
    walker_.walkTo(goal_.at, goal_.hole ? 0.2f : goal_.refuge ? 0.3f : 0.6f);
}

// A chase ends at a hiding place when the enemy is far enough away once the player is in, or
// when it runs out before the enemy gets there.
bool Evader::chaseEndsThere(const Threats::Enemy& enemy, Vec3 at, float arrival,
                            const NavMeshSystem& nav) {
    if (!enemy.chasing)
        return true;
    if (glm::distance(enemy.at, at) - enemy.speed * arrival >=
        Threats::kGiveUpDistance + kHideMargin)
        return true;
    const float way = nav.pathLength(enemy.at, at);
    return way < 0 || way - Threats::kCatchDistance - kHideMargin > enemy.speed * enemy.chaseLeft;
}

// Where to run: a hiding place where the chase will end, or a crawl hole the player is inside
// before any enemy comes within reach of its mouth, else the place the enemies take longest to
// reach (the chase may be over by then) among those the player reaches well before them; a way
// that runs at an enemy, or one they get to first, is the last resort.
Evader::Option Evader::judge(const WalkerView& view, const std::vector<Threats::Enemy>& enemies,
                             Vec3 at, HidePlayer* refuge, const Threats::Hole* hole) const {
    Option option{at, refuge, hole, false, -INFINITY};
    const Vec3 from = view.player->position();
    const std::vector<Vec3> path = view.nav->findPath(from, at);
    if (path.empty() || flatDistance(path.back(), at) > 1)
        return option;
    const float mine = polylineLength(path) / kRunSpeed;
    float theirs = kUnreachable, chaseLeft = 0;
    bool hideable = refuge != nullptr || hole != nullptr, clear = true;
    for (const Threats::Enemy& enemy : enemies) {
        clear = clear && (!enemy.chasing || keepsClear(path, enemy.at, from));
        const float way = view.nav->pathLength(enemy.at, at);
        const float speed = std::max(enemy.speed, 0.1f);
        theirs = std::min(theirs, way < 0 ? kUnreachable : way / speed);
        if (hole)
            hideable = hideable && !justLeft(*hole) &&
                       (way < 0 || mine + kCrawlIn < (way - Threats::kCatchDistance) / speed);
        else
            hideable = hideable && chaseEndsThere(enemy, path.back(), mine, *view.nav);
        chaseLeft = std::max(chaseLeft, enemy.chaseLeft);
    }
    if (!clear || mine + kFirstBy >= theirs)
        option.score = theirs - mine - kLastResort;
    else if ((option.hide = hideable))
        option.score = kRefugeBonus - mine + (refuge ? kBedOverHole : 0);
    else // beyond the end of the chase, nearer is better
        option.score = std::min(theirs, chaseLeft + kFirstBy) - 0.01f * mine;
    return option;
}

// At the hiding place: in while the chase will still end there, else run on.
void Evader::tryHide(const WalkerView& view, const std::vector<Threats::Enemy>& enemies,
                     HidePlayer& refuge) {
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

// Straight to the nearest walkable floor, from where the ways lead again; standing still is no way
// out.
void Evader::stepOntoFloor(const WalkerView& view) {
    const Vec3 at = view.player->position();
    const auto floor = view.nav->samplePosition(at, kFloorSearch);
    if (!floor || flatDistance(*floor, at) < 0.05f) {
        fingers_.stick(*view.stick, Vec2(0));
        return;
    }
    if (walker_.arrived() || flatDistance(walker_.goal(), *floor) > 0.05f)
        walker_.walkStraight(*floor, 0.02f);
    walker_.step(view, fingers_);
}

// At the mouth: in while no enemy can reach it first, else run on.
void Evader::enterHole(const WalkerView& view, const std::vector<Threats::Enemy>& enemies) {
    hasGoal_ = false;
    if (judge(view, enemies, goal_.at, nullptr, goal_.hole).hide) {
        inHole_ = goal_.hole;
        holeFrames_ = 0;
        quietFrames_ = 0;
        holeSide_ = glm::dot(goal_.at - goal_.hole->centre, goal_.hole->across) > 0
                        ? -1.f
                        : 1.f; // through to the far side
    }
}

// Low and inside, on the side the enemies take longer to walk to, until no enemy chases and none is
// near enough to catch the player coming out.
bool Evader::stayInHole(const WalkerView& view) {
    const Threats::Hole& hole = *inHole_;
    const Vec3 at = view.player->position();
    const std::vector<Threats::Enemy> enemies = threats_.enemies();
    const bool inside = hole.space->Inhole;
    // How far the nearest enemy walks to the mouth of the half the player keeps to, and of the
    // other.
    float here = INFINITY, there = INFINITY;
    for (const Threats::Enemy& e : enemies) {
        here = std::min(
            here, walkBetween(*view.nav, e.at, hole.centre + holeSide_ * kMouth * hole.across));
        there = std::min(
            there, walkBetween(*view.nav, e.at, hole.centre - holeSide_ * kMouth * hole.across));
    }
    // Out once no enemy is about; an enemy whose round runs past the hole is waited out for a
    // while only, then the player goes as soon as it is out of reach, and one that stands about
    // unchasing is left behind, crouching out of its sight.
    quietFrames_ = threats_.chased() ? 0 : quietFrames_ + 1;
    const float keepAway = quietFrames_ < kQuietWait       ? kLeaveHole
                           : quietFrames_ < 3 * kQuietWait ? kLeaveHoleAnyway
                                                           : 0;
    if ((!threats_.chased() && std::min(here, there) >= keepAway) ||
        (!inside && ++holeFrames_ > kHolePatience)) {
        leftHole_ = inHole_;
        leftAt_ = scene_.time().time;
        inHole_ = nullptr;
        fingers_.release();
        return threatened();
    }
    // Low before going in: inside, the posture buttons are gone, and the enemies' eyes look over
    // a crouching body. A tap takes a frame or two, so the bot waits for it.
    const CharacterControl* body = view.player->get<CharacterControl>();
    if (body && !body->Crouching && !inside) {
        fingers_.stick(*view.stick, Vec2(0));
        if (postureHeld_ > kPostureSettle)
            press(body->crouch_Button);
        return true;
    }
    // The half whose mouth the enemies take longer to walk to; a small difference changes nothing.
    if (there - here > kSideChange)
        holeSide_ = -holeSide_;
    const Vec3 hold = hole.centre + holeSide_ * kHoldDepth * hole.across;
    if (flatDistance(at, hold) < 0.1f) {
        fingers_.stick(*view.stick, Vec2(0));
        fingers_.look(*view.lookArea, Vec2(0));
        return true;
    }
    if (walker_.arrived() || flatDistance(walker_.goal(), hold) > 0.05f)
        walker_.walkStraight(hold, 0.08f);
    walker_.step(view, fingers_);
    return true;
}

// A hole the player has just come out of is no refuge: the enemies it hid from are still about
// and see the player step out, and going back in would only start the wait over.
bool Evader::justLeft(const Threats::Hole& hole) const {
    return leftHole_ == &hole && scene_.time().time - leftAt_ < kHoleRest;
}

bool Evader::press(const Ref<SceneObject>& button) {
    const UiRect* rect = shownButton(button);
    if (rect) {
        fingers_.tap(*rect);
        postureHeld_ = 0;
    }
    return rect != nullptr;
}

// Chased, the player runs upright (crouching halves the pace); else low while watched or while
// an enemy is close.
bool Evader::keepLow(const WalkerView& view, bool mayCrouch, bool moving) {
    const CharacterControl* body = view.player->get<CharacterControl>();
    const PhysicsWorld* physics = scene_.system<PhysicsWorld>();
    ++postureHeld_;
    // Not while the player has no control (the opening, a catch), nor before the last tap has taken.
    if (!body || !physics || hidden_ || inHole_ || !body->canMove || postureHeld_ <= kPostureSettle)
        return false;
    if (!mayCrouch)
        return press(body->stand_Button);
    // Moving, a step ahead too: the crouch takes a moment, and a doorway is where the corridor sees
    // in. An enemy near enough to be heard through a wall may step into view at any moment.
    const Vec3 at = view.player->position(), ahead = at + kLookAhead * view.player->forward();
    const bool low = !threats_.chased() &&
                     (threats_.near(at, kHeard) || threats_.watched(*physics, at) ||
                      (moving && threats_.watched(*physics, Vec3(ahead.x, at.y, ahead.z))));
    // Down as soon as the last tap has taken, up only after a while: a crouch that comes late is
    // seen.
    if (low)
        return press(body->crouch_Button);
    return postureHeld_ >= kPostureHold && press(body->stand_Button);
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
    fingers_.look(*view.lookArea,
                  Vec2(std::abs(error) < 1 ? 0 : Fingers::dragFor(error, view.lookSpeed), 0));
}

} // namespace nl
