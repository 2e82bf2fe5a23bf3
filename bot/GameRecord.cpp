#include "bot/GameRecord.h"

#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "platform/core/Scene.h"

#include <cstdio>

namespace nl {
namespace {

// The rooms of the house, by their floor area in x and z (metres); everything else is the yard.
const struct {
    const char* name;
    float x0, z0, x1, z1;
} kRooms[] = {
    {"Bedroom1", 4, 19.5f, 10, 28}, {"Bedroom2", 10, 19.5f, 16, 28}, {"Storage", 16, 19.5f, 23, 28},
    {"Study", 23, 19.5f, 30, 28},   {"Corridor", 4, 17, 30, 19.5f},  {"Living", 4, 8, 12, 17},
    {"Kitchen", 12, 8, 19, 17},     {"Bathroom", 19, 8, 23, 17},     {"Jail", 23, 8, 30, 17},
    {"Garage", 30, 8, 38, 20},
};

// What ended the day: the ghost when it drained the player, else the nearest chasing enemy
// within a few metres (an under-bed jumpscare ends the day 3 s after the enemy reached the bed).
std::string catcher(const Scene& house) {
    const SceneObject* ghost = house.findPath("Wispeth");
    if (const WispethAI* ai = ghost ? ghost->getInChildren<WispethAI>() : nullptr; ai && ai->playerHealth <= 0)
        return "Wispeth";
    std::string by = "other";
    float nearest = 5.f;
    for (const char* name : {"Muldra", "Grandpa", "NOS"}) {
        const SceneObject* enemy = house.findPath(std::string("Enemies/") + name);
        const ChasingEnemy* ai = enemy ? enemy->get<ChasingEnemy>() : nullptr;
        if (ai && enemy->activeInHierarchy() && ai->aiDistance <= nearest) {
            nearest = ai->aiDistance;
            by = name;
        }
    }
    return by;
}

} // namespace

std::string roomAt(float x, float z) {
    for (const auto& room : kRooms)
        if (x >= room.x0 && x < room.x1 && z >= room.z0 && z < room.z1)
            return room.name;
    return "Yard";
}

void GameRecord::observe(const Scene& house, float dt) {
    seconds_ += dt;
    const SceneObject* daysObject = house.findPath("Days");
    const DaysManager* days = daysObject ? daysObject->get<DaysManager>() : nullptr;
    if (days && days->DaysCounter != day_) {
        const SceneObject* player = house.findPath("Player");
        const Vec3 at = player ? player->position() : Vec3(0);
        catches_.push_back({static_cast<int>(day_), catcher(house), roomAt(at.x, at.z), seconds_});
        day_ = days->DaysCounter;
    }
    gameOver_ = gameOver_ || (days && days->GameOver);
    const SceneObject* ending = house.findPath("EndingCanvas");
    if (!escaped_ && ending && ending->activeInHierarchy()) {
        escaped_ = true;
        escapeSeconds_ = seconds_;
    }
}

std::string GameRecord::summary() const {
    char head[96];
    std::snprintf(head, sizeof head, "escaped=%d days_lost=%zu seconds=%.1f catches=", escaped_ ? 1 : 0,
                  catches_.size(), escaped_ ? escapeSeconds_ : seconds_);
    std::string line = head;
    for (size_t i = 0; i < catches_.size(); ++i)
        line += (i ? "," : "") + catches_[i].by + "@" + catches_[i].room + "@" + std::to_string(static_cast<int>(catches_[i].seconds));
    if (catches_.empty())
        line += "-";
    return line;
}

} // namespace nl
