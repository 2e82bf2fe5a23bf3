#pragma once
// The house workload: a fixed scene and fixed rules for measuring the cost of a game frame
// (static boxes, props, the player's capsule, enemies and a ghost on the navigation mesh).
#include "platform/core/MathTypes.h"

#include <string>
#include <vector>

namespace nl::bench {

/// A box by its centre and full edge lengths, metres.
struct WorkloadBox {
    Vec3 centre{0};
    Vec3 size{1};
};

/// A loose prop: a dynamic box of `mass` kilograms.
struct WorkloadProp {
    WorkloadBox box;
    float mass = 1;
};

/// One chasing enemy: patrols its points, chases the player once it sees them.
struct WorkloadEnemy {
    std::string name;
    float walkSpeed = 1.5f;  // metres per second
    float chaseSpeed = 3.5f; // metres per second
    Vec3 eye{0, 1.5f, 0};    // sight origin above the feet, metres
    float sightLength = 30;  // metres
    Vec3 spawn{0};
    std::vector<Vec3> patrol;
};

/// Everything a workload file holds.
struct Workload {
    int frameRate = 60;   // frames per second of game time
    int physicsRate = 50; // physics steps per second
    int frames = 3600;
    WorkloadBox floor;
    std::vector<WorkloadBox> walls;
    float agentRadius = 0.3f; // metres
    float agentHeight = 1.8f; // metres
    std::vector<WorkloadEnemy> enemies;
    float ghostSpeed = 3;     // metres per second
    Vec3 ghostSpawn{0};
    Vec3 playerStart{0};
    float playerSpeed = 3.5f; // metres per second
    float playerRadius = 0.3f;
    float playerHeight = 1.8f;
    float playerEye = 1.6f;   // metres above the feet
    std::vector<Vec3> playerLoop;
    std::vector<float> probeLengths; // metres, one ray each
    std::vector<WorkloadProp> props;
};

/// Reads a workload file; throws std::runtime_error naming the file and the field at fault.
Workload loadWorkload(const std::string& path);

} // namespace nl::bench
