#include "bot/GameRecord.h"

#include "game/enemies/ChasingEnemy.h"
#include "game/enemies/WispethAI.h"
#include "game/flow/DaysManager.h"
#include "platform/core/Scene.h"

#include <cstdio>

namespace nl {
namespace {

// Each room of the house is a root object placed at its corner of least x and z.
constexpr const char* kRooms[] = {"Bedroom1", "Bedroom2", "Storage", "Study",    "Living",
                                  "Kitchen",  "Bathroom", "Jail",    "Corridor", "Garage"};
// The floors the rooms stand on: inside them a point belongs to the room whose corner is
// nearest below and left of it.
constexpr const char* kFloors[] = {"Shell/Ground/HouseFloor", "Shell/Ground/GarageFloor"};

bool onFloor(const Scene& house, float x, float z) {
    for (const char* path : kFloors) {
        const SceneObject* floor = house.findPath(path);
        if (!floor)
            continue;
        const Vec3 c = floor->position(), half = floor->localScale() * 0.5f;
        if (x >= c.x - half.x && x <= c.x + half.x && z >= c.z - half.z && z <= c.z + half.z)
            return true;
    }
    return false;
}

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

std::string roomAt(const Scene& house, float x, float z) {
    if (!onFloor(house, x, z))
        return "Yard";
    std::string best = "Yard";
    Vec3 corner(-1e9f);
    for (const char* name : kRooms) {
        const SceneObject* room = house.findPath(name);
        if (!room)
            continue;
        const Vec3 c = room->position();
        if (c.x > x || c.z > z)
            continue;
        if (c.z > corner.z || (c.z == corner.z && c.x > corner.x)) {
            corner = c;
            best = name;
        }
    }
    return best;
}

void GameRecord::observe(const Scene& house, float dt) {
    seconds_ += dt;
    const SceneObject* daysObject = house.findPath("Days");
    const DaysManager* days = daysObject ? daysObject->get<DaysManager>() : nullptr;
    if (days && days->DaysCounter != day_) {
        const SceneObject* player = house.findPath("Player");
        const Vec3 at = player ? player->position() : Vec3(0);
        catches_.push_back({static_cast<int>(day_), catcher(house), roomAt(house, at.x, at.z), seconds_});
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
        line += (i ? "," : "") + catches_[i].by + "@" + catches_[i].room;
    if (catches_.empty())
        line += "-";
    return line;
}

} // namespace nl
