#pragma once
// How the bot keeps out of the enemies' hands, as a careful player does: when an enemy chases it
// runs, to a hiding place it can get into with the enemy still far enough away for the chase to
// end there, or to a crawl hole it gets into well before any chaser, or else along the walkable
// floor to where it arrives well before any chaser; hidden, it comes out once no enemy chases or
// could see it step out, and in a crawl hole it keeps to the half the enemies take longer to walk
// to. Unchased, it goes crouching wherever an enemy would see it standing or is near enough to be
// heard, as their eyes look over a crouching body. The ghost's gaze it turns away from.
#include "bot/Threats.h"
#include "bot/Walker.h"
#include "platform/core/Ref.h"

#include <string>

namespace nl {

class Fingers;
class HidePlayer;
class NavMeshSystem;
class Scene;
class SceneObject;

class Evader {
  public:
    Evader(const Scene& scene, Fingers& fingers);

    /// Looks round; once a frame, before threatened().
    void observe() { threats_.observe(); }
    /// Whether anything needs evading now: a chase, or the ghost's gaze.
    bool threatened() const;
    /// One frame of evading; false once nothing is left to evade and the player is out of hiding.
    bool update(const WalkerView& view);
    /// Crouches while an enemy would see the player standing (its sight passes over a crouching
    /// player) and stands up again when none would or `mayCrouch` is false; `moving` looks a step
    /// ahead too. True on a frame it presses a posture button.
    bool keepLow(const WalkerView& view, bool mayCrouch, bool moving);
    /// What it does now, for the log and for people watching.
    std::string doing() const;
    /// The walk under way while running (a shut door on it gets opened first).
    const Walker* walk() const {
        return mode_ == Mode::Run && !hidden_ && !inHole_ ? &walker_ : nullptr;
    }

  private:
    enum class Mode { Run, LookAway };
    struct Option {
        Vec3 at{0};
        HidePlayer* refuge = nullptr;
        const Threats::Hole* hole = nullptr; // `at` is the mouth of this crawl hole
        bool hide = false; // safe there: the chase ends with the player hidden, or in the hole
        float score = 0;
    };
    bool run(const WalkerView& view, const std::vector<Threats::Enemy>& enemies);
    void choose(const WalkerView& view, const std::vector<Threats::Enemy>& enemies);
    Option judge(const WalkerView& view, const std::vector<Threats::Enemy>& enemies, Vec3 at,
                 HidePlayer* refuge, const Threats::Hole* hole = nullptr) const;
    static bool chaseEndsThere(const Threats::Enemy& enemy, Vec3 at, float arrival,
                               const NavMeshSystem& nav);
    void tryHide(const WalkerView& view, const std::vector<Threats::Enemy>& enemies,
                 HidePlayer& refuge);
    bool stayHidden(const WalkerView& view);
    void stepOntoFloor(const WalkerView& view);
    void enterHole(const WalkerView& view, const std::vector<Threats::Enemy>& enemies);
    bool stayInHole(const WalkerView& view);
    bool justLeft(const Threats::Hole& hole) const;
    void lookAway(const WalkerView& view, Vec3 ghost);
    bool press(const Ref<SceneObject>& button);

    const Scene& scene_;
    Fingers& fingers_;
    Threats threats_;
    Walker walker_;
    Mode mode_ = Mode::Run;
    Option goal_;
    bool hasGoal_ = false;
    int replanIn_ = 0;
    int atRefugeFor_ = 0;                   // frames spent where the hide button should show
    HidePlayer* hidden_ = nullptr;          // where the player hides now
    const Threats::Hole* inHole_ = nullptr; // the crawl hole the player is in or getting into
    int holeFrames_ = 0;  // frames since the player made for the inside of the hole
    int quietFrames_ = 0; // frames in the hole with no enemy chasing
    const Threats::Hole* leftHole_ = nullptr; // the hole the player came out of last, and when
    double leftAt_ = 0;
    float holeSide_ = 1;   // which half of the hole the player keeps to, along its way through
    bool leaving_ = false; // the stop-hiding button is pressed
    int waited_ = 0;       // frames since the hide button was pressed
    std::vector<HidePlayer*> unusable_; // places whose hide button never showed
    std::vector<Vec3> blocked_;         // places this evasion could not get to
    int postureHeld_ = 0;               // frames since the last posture change
};

} // namespace nl
