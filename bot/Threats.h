#pragma once
// What hunts the player, as a careful player sees it: which enemies are chasing and where, where
// the ghost watches from, and the hiding places a chase gives up on. Read from the scene to plan.
#include "platform/core/MathTypes.h"

#include <map>
#include <optional>
#include <vector>

namespace nl {

class ChasingEnemy;
class CrouchBlock;
class HidePlayer;
class NavMeshSystem;
class PhysicsWorld;
class Scene;
class WispethAI;

class Threats {
  public:
    explicit Threats(const Scene& scene);

    struct Enemy {
        Vec3 at{0};
        float speed = 0; // metres per second while chasing
        bool chasing = false;
        float chaseLeft = 0; // seconds until the chase ends unless the player is seen again
    };
    /// Notes when chases begin; once a frame.
    void observe();
    /// The enemies about the house now; any of them chases on sight.
    std::vector<Enemy> enemies() const;
    /// Whether any enemy chases the player now.
    bool chased() const;
    /// Where the ghost stands while its gaze holds the player (and drains its health).
    std::optional<Vec3> gaze() const;
    /// Whether an enemy, chasing or not, would see someone stepping out at `spot`: near enough
    /// for its sight ray and nothing in between.
    bool watched(const PhysicsWorld& physics, Vec3 spot) const;
    /// Whether an enemy stands within `metres` of `spot`, walls or not.
    bool near(Vec3 spot, float metres) const;
    /// The hiding places where a chase ends once the enemy is far enough away.
    const std::vector<HidePlayer*>& refuges() const { return refuges_; }
    /// How far an enemy must be from a hidden player for its chase to end, metres.
    static constexpr float kGiveUpDistance = 15;
    /// How long a chase lasts, seconds.
    static constexpr float kChaseTime = 15;
    /// How near a chasing enemy comes to catch, metres.
    static constexpr float kCatchDistance = 2.5f;
    /// A crawl hole: a gap low in a wall that only a crouching body goes through. Inside it the
    /// enemies catch only at arm's length, which the wall keeps them from.
    struct Hole {
        Vec3 centre{0};
        Vec3 across{0}; // along the way through, unit length
        const CrouchBlock* space = nullptr;
    };
    const std::vector<Hole>& holes() const { return holes_; }
    /// Where the enemies walk their rounds: every room door is near one.
    const std::vector<Vec3>& patrolPoints() const { return patrolPoints_; }

  private:
    const Scene& scene_;
    std::vector<ChasingEnemy*> enemies_;
    std::map<const ChasingEnemy*, double> chaseBegan_;
    std::vector<WispethAI*> ghosts_;
    std::vector<HidePlayer*> refuges_;
    std::vector<Vec3> patrolPoints_;
    std::vector<Hole> holes_;
};

} // namespace nl
