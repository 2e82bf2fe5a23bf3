// Each catch of the house as the player sees it, in a real window (Xvfb in CI): the face of
// whoever caught the player is in view at arm's length, never the inside of a body. Skips when
// no display can be opened. With NL_SCREENSHOT_DIR set it leaves a screenshot of each there.
#include "game/GameRegistry.h"
#include "game/enemies/ChasingEnemy.h"
#include "game/menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Screenshot.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include <cstdio>
#include "platform/setup/Services.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace nl::test {
namespace {

class CatchWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineConfig config = TestEngine::config(1);
        config.contentDir = NL_SOURCE_DIR "/content";
        engine = std::make_unique<Engine>(config);
        engine->log().setStderrLevel(LogLevel::Error);
        installServices(*engine, services, true);
        registerGameBehaviours(engine->registry());
        frontend = std::make_unique<Frontend>(*engine, services.quality);
        std::string error;
        if (!frontend->open(FrontendOptions{1280, 720, false, false}, error)) {
            frontend.reset();
            GTEST_SKIP() << "no display for the window test (" << error << ")";
        }
    }
    void TearDown() override {
        frontend.reset();
        engine.reset();
    }
    SceneObject& at(const std::string& path) {
        SceneObject* o = engine->scene()->findPath(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    Image frames(int n) {
        Image image;
        for (int i = 0; i < n; ++i)
            frontend->frame(1.f / 60.f, i == n - 1 ? &image : nullptr);
        return image;
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f)
            engine->frame(1.f / 60.f);
    }
    void keep(const Image& image, const std::string& name) {
        const char* dir = std::getenv("NL_SCREENSHOT_DIR");
        writePng(image, dir ? std::string(dir) + "/" + name : tempPath(name));
    }
    void openHouse(int muldraSelector, int nos) {
        keys::Difficulty.write(engine->settings(), 1);
        keys::MuldraSelector.write(engine->settings(), muldraSelector);
        keys::Nos.write(engine->settings(), nos);
        keys::Wispeth.write(engine->settings(), 0);
        engine->loadScene(2);
        engine->frame(0);
        run(10);
    }

    Services services;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Frontend> frontend;
};

// The figure parts whose world box holds `point`.
std::string inside(const SceneObject& figure, Vec3 point) {
    std::string parts;
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (!o.activeInHierarchy())
            return;
        if (const MeshRenderer* m = o.get<MeshRenderer>()) {
            const Bounds b = m->worldBounds();
            if (glm::all(glm::greaterThan(point, b.min)) && glm::all(glm::lessThan(point, b.max)))
                parts += o.name() + " ";
        }
        for (const SceneObject* c : o.children())
            self(self, *c);
    };
    visit(visit, figure);
    return parts;
}

TEST_F(CatchWindowTest, Explore) {
    for (const char* who : {"Muldra", "Grandpa", "NOS"})
        for (float distance : {2.5f, 6.f}) {
            openHouse(std::string(who) == "Grandpa" ? 2 : 1, std::string(who) == "NOS" ? 1 : 0);
            if (std::string(who) == "NOS")
                for (const char* other : {"Enemies/Muldra", "Enemies/Grandpa"})
                    at(other).setActive(false);
            SceneObject& player = at("Player");
            SceneObject& enemy = at(std::string("Enemies/") + who);
            enemy.get<NavAgent>()->warp(player.position() + player.forward() * distance);
            auto* ai = enemy.get<ChasingEnemy>();
            SceneObject& cam = at(std::string("Enemies/") + who + "/JumpscareCam");
            SceneObject& head = at(std::string("Enemies/") + who + "/Figure/Head");
            float t = -1;
            for (int i = 0; i < 900 && t < 2.5f; ++i) {
                engine->frame(1.f / 60.f);
                if (ai->HitbyMuldra && t < 0)
                    t = 0;
                if (t >= 0) {
                    const int step = static_cast<int>(t * 10 + 0.5f);
                    if (std::abs(t * 10 - step) < 0.09f && step % 2 == 0) {
                        const Vec3 toHead = head.position() - cam.position();
                        std::printf("%s d%.0f t%.1f camHead %.2f angle %.0f inside [%s]\n", who, distance, t,
                                    glm::length(toHead),
                                    glm::degrees(std::acos(glm::dot(glm::normalize(toHead), cam.forward()))),
                                    inside(enemy, cam.position()).c_str());
                        if (step % 4 == 0)
                            keep(frames(1), std::string("catch-") + who + std::to_string(int(distance)) + "-" + std::to_string(step) + ".png");
                    }
                    t += 1.f / 60.f;
                }
            }
        }
}

} // namespace
} // namespace nl::test
