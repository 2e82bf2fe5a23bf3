/*
 * Reads a JSON workload file into a Workload. Small readers each turn one piece of JSON into its
 * struct, and parse() puts the results together. A missing key or a value of the wrong type throws
 * out of the JSON library, and loadWorkload() rethrows such errors with the file's path in front.
 * The checks here protect later code that divides by the rates and wraps indices by the list
 * sizes.
 */
#include "bench/house/Workload.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace nl::bench {
namespace {

using nlohmann::json;

Vec3 vec3(const json& j) {
    if (!j.is_array() || j.size() != 3)
        throw std::runtime_error("expected [x, y, z], got " + j.dump());
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

WorkloadBox box(const json& j) { return {vec3(j.at("centre")), vec3(j.at("size"))}; }

// An empty array gives an empty list without complaint; callers that need a point check for it
// themselves.
std::vector<Vec3> points(const json& j) {
    std::vector<Vec3> out;
    for (const json& p : j)
        out.push_back(vec3(p));
    return out;
}

WorkloadEnemy enemy(const json& j) {
    WorkloadEnemy e;
    e.name = j.at("name").get<std::string>();
    e.walkSpeed = j.at("walkSpeed").get<float>();
    e.chaseSpeed = j.at("chaseSpeed").get<float>();
    e.eye = vec3(j.at("eye"));
    e.sightLength = j.at("sightLength").get<float>();
    e.spawn = vec3(j.at("spawn"));
    e.patrol = points(j.at("patrol"));
    // The chaser heads for point 0 at its start and later takes the index modulo the list's size.
    if (e.patrol.empty())
        throw std::runtime_error("enemy '" + e.name + "' has no patrol points");
    return e;
}

void readPlayer(const json& p, Workload& w) {
    w.playerStart = vec3(p.at("start"));
    w.playerSpeed = p.at("speed").get<float>();
    w.playerRadius = p.at("radius").get<float>();
    w.playerHeight = p.at("height").get<float>();
    w.playerEye = p.at("eye").get<float>();
    w.playerLoop = points(p.at("loop"));
    if (w.playerLoop.empty())
        throw std::runtime_error("the player's loop is empty");
    // An empty list of probes is allowed: the player then casts no rays.
    for (const json& probe : p.at("probes"))
        w.probeLengths.push_back(probe.at("length").get<float>());
}

Workload parse(const json& j) {
    Workload w;
    w.frameRate = j.at("frameRate").get<int>();
    w.physicsRate = j.at("physicsRate").get<int>();
    w.frames = j.at("frames").get<int>();
    // get<int>() drops fractions, so a rate of 0.5 arrives here as 0 and is refused.
    if (w.frameRate <= 0 || w.physicsRate <= 0 || w.frames <= 0)
        throw std::runtime_error("frameRate, physicsRate and frames must be above 0");
    w.floor = box(j.at("floor"));
    for (const json& wall : j.at("walls"))
        w.walls.push_back(box(wall));
    w.agentRadius = j.at("agentRadius").get<float>();
    w.agentHeight = j.at("agentHeight").get<float>();
    for (const json& e : j.at("enemies"))
        w.enemies.push_back(enemy(e));
    w.ghostSpeed = j.at("ghost").at("speed").get<float>();
    w.ghostSpawn = vec3(j.at("ghost").at("spawn"));
    readPlayer(j.at("player"), w);
    for (const json& p : j.at("props"))
        w.props.push_back({box(p), p.at("mass").get<float>()});
    return w;
}

} // namespace

Workload loadWorkload(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    try {
        return parse(json::parse(in));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

} // namespace nl::bench
