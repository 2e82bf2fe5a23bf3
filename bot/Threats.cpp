#include "bot/Threats.h"

#include "bot/SceneSearch.h"
#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace nl {
namespace {

bool live(const Behaviour& b) {
    return b.enabled() && b.object().activeInHierarchy();
}

// Enemies can name the same hiding place, so repeats and unset references are skipped.
void addOnce(std::vector<HidePlayer*>& places, HidePlayer* place) {
    if (place && std::find(places.begin(), places.end(), place) == places.end())
        places.push_back(place);
}

// Whether the enemy honours the crawl space: with the player in it, it catches only close in.
bool honours(const ChasingEnemy& enemy, const CrouchBlock& space) {
    for (const Ref<CrouchBlock>* known :
         {&enemy.CrouchBlocker1, &enemy.CrouchBlocker2, &enemy.CrouchBlocker3,
          &enemy.CrouchBlocker4, &enemy.CrouchBlocker5})
        if (known->get() == &space)
            return true;
    return false;
}

} // namespace

Threats::Threats(const Scene& scene)
    : scene_(scene), enemies_(allOf<ChasingEnemy>(scene)), ghosts_(allOf<WispethAI>(scene)) {
    for (ChasingEnemy* enemy : enemies_) {
        // The beds the enemies check on: a chase ends when the player hides there far enough away.
        addOnce(refuges_, enemy->HideScript.get());
        addOnce(refuges_, enemy->HideScript2.get());
        for (const Ref<SceneObject>* point :
             {&enemy->nav1, &enemy->nav2, &enemy->nav3, &enemy->nav4, &enemy->nav5, &enemy->nav6,
              &enemy->nav7, &enemy->nav8, &enemy->nav9})
            if (*point)
                patrolPoints_.push_back((*point)->position());
    }
    // The crawl holes where every enemy catches only at arm's length; each one's box is longer
    // along the way through than across the wall.
    for (const CrouchBlock* space : allOf<CrouchBlock>(scene)) {
        const BoxCollider* box = space->object().get<BoxCollider>();
        if (!box || enemies_.empty() ||
            !std::all_of(enemies_.begin(), enemies_.end(),
                         [&](const ChasingEnemy* e) { return honours(*e, *space); }))
            continue;
        const SceneObject& o = space->object();
        const Vec3 way = box->size.x >= box->size.z ? o.right() : o.forward();
        holes_.push_back({o.position(), glm::normalize(Vec3(way.x, 0, way.z)), space});
    }
}

void Threats::observe() {
    for (const ChasingEnemy* enemy : enemies_) {
        // Forgetting an ended chase gives the next one a full countdown; emplace leaves an
        // existing entry alone, which keeps the first time noted.
        if (!live(*enemy) || !enemy->chasing)
            chaseBegan_.erase(enemy);
        else
            chaseBegan_.emplace(enemy, scene_.time().time);
    }
}

std::vector<Threats::Enemy> Threats::enemies() const {
    std::vector<Enemy> out;
    for (const ChasingEnemy* enemy : enemies_) {
        if (!live(*enemy))
            continue;
        const auto began = chaseBegan_.find(enemy);
        const float chased =
            began == chaseBegan_.end() ? 0 : static_cast<float>(scene_.time().time - began->second);
        out.push_back({enemy->object().position(), enemy->chaseSpeed, enemy->chasing,
                       std::max(0.f, kChaseTime - chased)});
    }
    return out;
}

bool Threats::chased() const {
    return std::any_of(enemies_.begin(), enemies_.end(),
                       [](const ChasingEnemy* e) { return live(*e) && e->chasing; });
}

std::optional<Vec3> Threats::gaze() const {
    for (const WispethAI* ghost : ghosts_)
        if (live(*ghost) && ghost->DontGoAway)
            return ghost->object().position();
    return std::nullopt;
}

bool Threats::near(Vec3 spot, float metres) const {
    return std::any_of(enemies_.begin(), enemies_.end(), [&](const ChasingEnemy* e) {
        const Vec3 at = e->object().position();
        return live(*e) && glm::length(Vec2(at.x - spot.x, at.z - spot.z)) < metres;
    });
}

// As the enemies look: a ray from the eye parallel to the line between the two standing places,
// no view cone; someone at `spot` is seen when nothing stops the ray short of their body.
bool Threats::watched(const PhysicsWorld& physics, Vec3 spot) const {
    for (const ChasingEnemy* enemy : enemies_) {
        if (!live(*enemy))
            continue;
        const Vec3 towards = spot - enemy->object().position();
        const float length = glm::length(towards);
        if (length > enemy->detectionDistance)
            continue;
        if (length < 0.5f)
            return true;
        const auto hit = physics.raycast(enemy->object().position() + enemy->rayCastOffset,
                                         towards / length, length, enemy->layerMask);
        if (!hit || glm::distance(hit->point, enemy->object().position() + enemy->rayCastOffset) >
                        length - 0.5f)
            return true;
    }
    return false;
}

} // namespace nl
