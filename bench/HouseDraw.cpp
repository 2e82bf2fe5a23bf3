// The house drawn in a 1280 x 720 window along a fixed camera path: a slow turn in each of
// twelve places (the corridor, eight rooms, the garage), at each quality level, plainly, with
// the ghost's static at full strength over it, and with a chasing enemy in view. Prints, per
// level and view, the median and p95 frame time, the process's CPU time per frame (the
// software renderer's threads included), the draw calls, the lit samples and the lit draws hidden
// whole behind nearer ones per frame.
// With --shots DIR, the middle frame of the turn in each place is written there as a PNG.
//   HouseDraw [--frames-per-place N] [--levels 0,1,2] [--views plain,static,chase] [--shots DIR]
#include "game/GameRegistry.h"
#include "game/enemies/Muldra.h"
#include "game/enemies/WispethAI.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/SceneRenderer.h"
#include "platform/frontend/Screenshot.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/setup/Services.h"
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Mesa's software renderer and the X libraries keep some allocations until exit by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:libgallium\nleak:swrast_dri\nleak:libGLX_mesa\nleak:libX11\n"
           "leak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libfontconfig\n";
}

namespace nl {
namespace {

using Clock = std::chrono::steady_clock;

struct Place {
    const char* name;
    Vec3 eye;
};

// Eye height over the floor; the places are those the bot walks its rounds through.
constexpr Place kPath[] = {
    {"corridor", {17, 1.6f, 18.25f}},      {"kitchen", {15.5f, 1.6f, 14}},
    {"living room", {8, 1.6f, 13}},        {"corridor west", {6, 1.6f, 18.25f}},
    {"bedroom 1", {6, 1.6f, 23}},          {"bedroom 2", {13, 1.6f, 22}},
    {"storage", {19.5f, 1.6f, 23}},        {"study", {26.5f, 1.6f, 22}},
    {"corridor east", {28, 1.6f, 18.25f}}, {"garage", {33, 1.6f, 18}},
    {"jail", {25, 1.6f, 14}},              {"bathroom", {21, 1.6f, 12}},
};

// The house's opening (black screen, title, camera move) is over by then: 9 s of game time.
constexpr int kOpeningFrames = 540;

enum class View { Plain, Static, Chase };

struct Figures {
    double medianMs = 0, p95Ms = 0, cpuMs = 0, drawCalls = 0, litSamples = 0, lightsPerSample = 0,
           hiddenDraws = 0;
};

struct House {
    House() : engine(config()) {
        engine.log().setStderrLevel(LogLevel::Error);
        installServices(engine, services, true);
        registerGameBehaviours(engine.registry());
        // One chaser, taken out of the house until the chase view brings it in; the ghost
        // present but held.
        SettingsStore& s = engine.settings();
        keys::Difficulty.write(s, static_cast<int>(DifficultyLevel::Easy));
        keys::MuldraSelector.write(s, 1);
        keys::Nos.write(s, 0);
        keys::Wispeth.write(s, 1);
        keys::randomNR.write(s, 1);
        scene = engine.loadSceneFile(std::string(NL_SOURCE_DIR) + "/content/house.json");
    }
    // Runs the opening; the chaser leaves once the first frame has applied the selection.
    void skipOpening() {
        for (int i = 0; i < kOpeningFrames; ++i) {
            engine.frame(1.f / 60.f);
            if (SceneObject* muldra = scene->findPath("Enemies/Muldra"); muldra && i == 0)
                muldra->setActive(false);
        }
    }
    static EngineConfig config() {
        EngineConfig c;
        c.settingsPath =
            (std::filesystem::temp_directory_path() / "nightlatch-house-draw.json").string();
        std::filesystem::remove(c.settingsPath);
        return c;
    }
    Engine engine;
    Services services;
    Scene* scene = nullptr;
};

// The ghost stands still and its static is shown at the ghost's cap, 0.9, when asked.
void holdGhost(Scene& scene, bool staticOn) {
    if (SceneObject* ghost = scene.findPath("Wispeth/Ghost"))
        if (auto* ai = ghost->get<WispethAI>())
            ai->setEnabled(false);
    if (SceneObject* overlay = scene.findPath("Wispeth/Overlay/Static"); overlay && staticOn) {
        overlay->setActive(true);
        if (auto* image = overlay->get<UiImage>())
            image->color.a = 0.9f;
    }
}

// The chaser runs at the camera from 3 m ahead of it. The player stands 3 m behind wherever the
// chaser landed (a warp snaps onto the walkable floor, nearer in a small room), out of its
// catching reach of 2.5 m: a chase in view, never a catch, whose red tint and new day would be
// measured instead.
void placeChaser(Scene& scene, const SceneObject& camera) {
    SceneObject* muldra = scene.findPath("Enemies/Muldra");
    SceneObject* player = scene.findPath("Player");
    if (!muldra || !player)
        return;
    muldra->setActive(true);
    Vec3 forward = camera.forward();
    forward.y = 0;
    forward = glm::normalize(forward);
    Vec3 ahead = camera.position() + forward * 3.f;
    ahead.y = 0;
    if (auto* agent = muldra->get<NavAgent>())
        agent->warp(ahead);
    muldra->setEulerAngles({0, camera.eulerAngles().y + 180, 0});
    player->setPosition(muldra->position() - forward * 3.f);
    if (auto* ai = muldra->get<Muldra>())
        ai->chasing = true;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * p))];
}

// Points the camera along the path: frame `i` of `perPlace` in each place, a full turn there.
void aim(SceneObject& camera, int i, int perPlace) {
    const Place& place = kPath[static_cast<size_t>(i / perPlace) % std::size(kPath)];
    camera.setPosition(place.eye);
    camera.setEulerAngles({4, 360.f * static_cast<float>(i % perPlace) / perPlace, 0});
}

struct Options {
    int perPlace = 24;
    std::vector<int> levels{0, 1, 2};
    std::vector<std::string> views{"plain", "static", "chase"};
    std::string shots; // a folder for one picture per place, or empty
};

const char* const kLevelNames[] = {"low", "medium", "high"};

// Draws the path once more, untimed, writing the middle frame of each place.
void writeShots(const std::function<void(int, Image*)>& step, const Options& o, int level,
                const std::string& view) {
    for (size_t p = 0; p < std::size(kPath); ++p) {
        Image image;
        step(static_cast<int>(p) * o.perPlace + o.perPlace / 2, &image);
        std::string name = kPath[p].name;
        std::replace(name.begin(), name.end(), ' ', '-');
        writePng(image, o.shots + "/" + name + "-" + kLevelNames[level] + "-" + view + ".png");
    }
}

bool measure(int level, const std::string& viewName, const Options& o, Figures& f,
             std::string& error) {
    const View view = viewName == "static" ? View::Static
                      : viewName == "chase" ? View::Chase
                                            : View::Plain;
    const int perPlace = o.perPlace;
    House house;
    if (!house.scene) {
        error = "the house did not load";
        return false;
    }
    house.services.quality.setQualityLevel(level);
    Frontend frontend(house.engine, house.services.quality);
    if (!frontend.open(FrontendOptions{1280, 720, false, false}, error)) {
        error = "no window to draw in, skipped: " + error;
        return false;
    }
    house.services.quality.setVSyncCount(0);
    holdGhost(*house.scene, view == View::Static);
    house.skipOpening();
    SceneObject& camera = house.scene->createObject("BenchCamera");
    Camera& lens = camera.add<Camera>();
    lens.depth = 100; // above every camera of the house
    lens.nearClip = 0.05f;
    lens.farClip = 60;
    const int frames = perPlace * static_cast<int>(std::size(kPath));
    std::function<void(int, Image*)> step = [&](int i, Image* capture) {
        aim(camera, i, perPlace);
        if (view == View::Chase)
            placeChaser(*house.scene, camera);
        frontend.frame(1.f / 60.f, capture);
    };
    for (int i = 0; i < 10; ++i) // shaders and buffers made at first use
        step(i, nullptr);
    std::vector<double> ms;
    double calls = 0;
    const std::clock_t cpu0 = std::clock();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        step(i, nullptr);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        calls += frontend.renderStats().drawCalls;
    }
    f.cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC / frames;
    f.medianMs = percentile(ms, 0.5);
    f.p95Ms = percentile(ms, 0.95);
    f.drawCalls = calls / frames;
    // The samples are counted on a second, untimed pass: every fourth frame of the path.
    frontend.setCounting(true);
    double samples = 0, evaluations = 0, hidden = 0;
    int counted = 0;
    for (int i = 0; i < frames; i += 4, ++counted) {
        step(i, nullptr);
        samples += static_cast<double>(frontend.renderStats().litSamples);
        evaluations += static_cast<double>(frontend.renderStats().lightEvaluations);
        hidden += frontend.renderStats().hiddenDraws;
    }
    f.litSamples = samples / std::max(counted, 1);
    f.lightsPerSample = samples > 0 ? evaluations / samples : 0;
    f.hiddenDraws = hidden / std::max(counted, 1);
    frontend.setCounting(false);
    if (!o.shots.empty())
        writeShots(step, o, level, viewName);
    return true;
}

std::vector<int> numbers(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(std::atoi(item.c_str()));
    return out;
}

std::vector<std::string> words(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(item);
    return out;
}

int run(const Options& o) {
    for (int level : o.levels)
        for (const std::string& view : o.views) {
            Figures f;
            std::string error;
            if (!measure(std::clamp(level, 0, 2), view, o, f, error)) {
                std::fprintf(stderr, "HouseDraw: %s\n", error.c_str());
                return error.rfind("no window", 0) == 0 ? 0 : 1;
            }
            std::printf("nightlatch house draw: level %s, view %s, median %.2f ms/frame, p95 %.2f "
                        "ms/frame, cpu %.1f ms/frame, draw calls %.0f/frame, lit samples %.0f "
                        "k/frame, lights %.2f/sample, hidden draws %.0f/frame\n",
                        kLevelNames[std::clamp(level, 0, 2)], view.c_str(), f.medianMs, f.p95Ms,
                        f.cpuMs, f.drawCalls, f.litSamples / 1000, f.lightsPerSample,
                        f.hiddenDraws);
            std::fflush(stdout);
        }
    return 0;
}

} // namespace
} // namespace nl

int main(int argc, char** argv) {
    nl::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--frames-per-place" && value) {
            o.perPlace = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--levels" && value) {
            o.levels = nl::numbers(argv[++i]);
        } else if (arg == "--views" && value) {
            o.views = nl::words(argv[++i]);
        } else if (arg == "--shots" && value) {
            o.shots = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--frames-per-place N] [--levels 0,1,2] "
                                 "[--views plain,static,chase] [--shots DIR]\n", argv[0]);
            return 2;
        }
    }
    return nl::run(o);
}
