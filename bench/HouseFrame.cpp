// The house as it is played, headless: content/house.json with every enemy and the ghost on,
// the bot playing its way out (then walking rounds of the rooms) by touch for a span of game time. Prints the load (scene
// file, physics, navigation mesh; the sounds go on rendering in the background) and the frame
// cost (median, p95) with the peak memory.
//   HouseFrame [--seconds S] [house.json]
#include "bot/Bot.h"
#include "bot/HousePlan.h"
#include "game/GameRegistry.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/SceneLoader.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace nl {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameRate = 60;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

// A round through every room, from the bedroom wing over the corridor to the garage and back.
void planRound(Bot& bot) {
    const struct {
        const char* what;
        Vec3 at;
    } round[] = {
        {"corridor", {17, 0, 18.25f}}, {"kitchen", {15.5f, 0, 14}}, {"living room", {8, 0, 13}},
        {"corridor west", {6, 0, 18.25f}}, {"bedroom 1", {6, 0, 23}}, {"bedroom 2", {13, 0, 22}},
        {"storage", {19.5f, 0, 23}}, {"study", {26.5f, 0, 22}}, {"corridor east", {28, 0, 18.25f}},
        {"garage", {33, 0, 18}}, {"jail", {25, 0, 14}}, {"bathroom", {21, 0, 12}},
    };
    for (const auto& r : round)
        bot.add(Bot::walk(r.what, r.at));
}

// The enemies and the ghost switched on in the house, by name.
std::string enemiesOn(const Scene& house) {
    std::string on;
    for (const char* name : {"Muldra", "Grandpa", "NOS", "Wispeth"})
        if (const SceneObject* o = house.find(name); o && o->activeInHierarchy())
            on += on.empty() ? name : std::string(", ") + name;
    return on.empty() ? "none" : on;
}

struct Figures {
    double loadMs = 0, navigationMs = 0, physicsMs = 0;
    std::vector<double> frameUs;
    int rounds = 0;
};

int run(const std::string& path, float seconds) {
    test::TestEngine t;
    Services services;
    installServices(t.engine, services, true);
    registerGameBehaviours(t.engine.registry());
    // Every enemy takes part: both chasers, the third one and the ghost, on the Normal level.
    SettingsStore& settings = t.engine.settings();
    keys::MuldraSelector.write(settings, 0);
    keys::Nos.write(settings, 1);
    keys::Wispeth.write(settings, 1);
    keys::Difficulty.write(settings, static_cast<int>(DifficultyLevel::Normal));
    keys::randomNR.write(settings, 1); // one item layout, the same every run

    Figures f;
    const auto t0 = Clock::now();
    SceneLoader loader(t.engine);
    auto loaded = loader.load(path);
    for (const auto& e : loader.errors())
        std::fprintf(stderr, "error: %s\n", e.message().c_str());
    if (!loaded)
        return 1;
    Scene& house = t.engine.setScene(std::move(loaded));
    const auto t1 = Clock::now();
    // Bullet's objects are made at first use: make them now, as part of the load.
    if (auto* physics = house.system<PhysicsWorld>())
        physics->raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 1);
    const auto t2 = Clock::now();
    f.loadMs = millis(t2 - t0);
    f.physicsMs = millis(t2 - t1);
    // The mesh was built inside the load; built once more on its own, it shows its share.
    if (auto* nav = house.system<NavMeshSystem>()) {
        const auto n0 = Clock::now();
        nav->rebuild();
        f.navigationMs = millis(Clock::now() - n0);
    }

    std::unique_ptr<Bot> bot;
    const int frames = static_cast<int>(seconds * kFrameRate);
    f.frameUs.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        // The way out first, as a player takes it, once the first frame chose the item layout.
        if (i == 1) {
            bot = std::make_unique<Bot>(t.engine);
            std::string planError;
            bot->add(escapePlan(house, planError));
            if (!planError.empty()) {
                std::fprintf(stderr, "info: no way out planned (%s): rounds of the rooms\n",
                             planError.c_str());
                planRound(*bot);
            }
        }
        // A finished or stuck plan (caught, blocked) gives way to rounds of the rooms.
        if (bot && !bot->update()) {
            if (!bot->failure().empty())
                std::fprintf(stderr, "info: frame %d: %s\n", i, bot->failure().c_str());
            ++f.rounds;
            bot = std::make_unique<Bot>(t.engine);
            planRound(*bot);
        }
        const auto start = Clock::now();
        t.engine.frame(1 / kFrameRate);
        f.frameUs.push_back(millis(Clock::now() - start) * 1000);
    }
    // Sounds render in the background during the load; the first frame's end waits for those
    // that start with the scene and are not ready yet.
    const double firstFrameUs = f.frameUs.front();

    std::vector<double>& us = f.frameUs;
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    const double p95 = us[std::min(us.size() - 1, us.size() * 95 / 100)];
    const double peak = peakResidentMb();
    int reached = 0;
    for (const std::string& line : t.lines)
        reached += line.rfind("info: bot: ", 0) == 0;
    const Vec3 at = t.engine.scene()->find("Player")->position();
    std::fprintf(stderr, "info: load %.1f ms: navigation mesh %.1f of it, physics %.1f\n", f.loadMs,
                 f.navigationMs, f.physicsMs);
    std::fprintf(stderr, "info: places reached %d, rounds begun again %d, player at (%.1f, %.1f)\n",
                 reached, f.rounds, at.x, at.z);
    std::fprintf(stderr, "info: enemies on at the end: %s\n", enemiesOn(*t.engine.scene()).c_str());
    std::fprintf(stderr, "info: first frame %.1f us, slowest %.1f us, peak RSS %.1f MB\n", firstFrameUs,
                 us.back(), peak);
    std::printf("nightlatch house: load %.1f ms, frames %zu, median %.1f us/frame, p95 %.1f us/frame, "
                "peak memory %.1f MB\n",
                f.loadMs, us.size(), median, p95, peak);
    return 0;
}

} // namespace
} // namespace nl

int main(int argc, char** argv) {
    std::string path = NL_SOURCE_DIR "/content/house.json";
    float seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: %s [--seconds S] [house.json]\n", argv[0]);
            return 2;
        } else {
            path = arg;
        }
    }
    if (!(seconds > 0)) {
        std::fprintf(stderr, "%s: --seconds needs a positive number\n", argv[0]);
        return 2;
    }
    return nl::run(path, seconds);
}
