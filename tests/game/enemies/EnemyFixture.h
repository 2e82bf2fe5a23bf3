#pragma once
// Loads the enemy scene and steps it at 50 frames a second; finds the parts tests look at.
#include "game/enemies/ChasingEnemy.h"
#include "game/flow/DaysManager.h"
#include "game/player/CharacterControl.h"
#include "game/player/CrouchBlock.h"
#include "game/player/HidePlayer.h"
#include "game/player/PITIO.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "tests/support/EnemyScene.h"
#include "tests/support/GameFixture.h"

#include <stdexcept>

namespace nl::test {

inline constexpr float kEnemyFrame = 1.f / 50.f;

struct EnemyWorld {
    /// Loads the scene text and runs `warmUp` frames (0: starts have not run yet).
    void open(const std::string& text, int warmUp = 1, const std::string& file = "fixture.json") {
        scene = g.load(text, file);
        ASSERT_NE(scene, nullptr);
        if (warmUp > 0)
            g.frames(warmUp, kEnemyFrame);
    }
    void open(const std::string& enemy, const std::string& enemyAt, const std::string& playerAt,
              const std::string& extra = "", int warmUp = 1) {
        enemyName = enemy;
        open(enemyScene(enemy, enemyAt, playerAt, extra), warmUp);
    }

    /// As `open`, with the enemy built from its content template.
    void openTemplate(const std::string& enemy, const std::string& enemyAt, const std::string& playerAt,
                      int warmUp = 1) {
        enemyName = enemy;
        open(enemyScene(enemy, enemyAt, playerAt, "", true), warmUp, kTemplateSceneFile);
    }

    SceneObject& at(std::string_view path) const {
        SceneObject* o = scene->findPath(path);
        if (!o)
            throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    ChasingEnemy& enemy() const { return *at("Enemies/" + enemyName).get<ChasingEnemy>(); }
    template <class T> T& enemyAs() const { return *at("Enemies/" + enemyName).get<T>(); }
    NavAgent& agent() const { return *enemy().ai; }
    Animator& anim() const { return *enemy().aiAnim; }
    CharacterControl& player() const { return *at("Player").get<CharacterControl>(); }
    DaysManager& days() const { return *at("Days").get<DaysManager>(); }
    HidePlayer& bed(int n) const { return *at("Bed" + std::to_string(n)).get<HidePlayer>(); }
    CrouchBlock& hole(int n) const { return *at("Holes/" + std::to_string(n)).get<CrouchBlock>(); }
    SceneObject& nav(int n) const { return at("Nav/" + std::to_string(n)); }
    double now() const { return scene->time().time; }
    void frame() { g.frames(1, kEnemyFrame); }
    /// Runs frames until `seconds` of game time have passed from now.
    void runFor(double seconds, float dt = kEnemyFrame) {
        const double end = now() + seconds - 1e-6;
        while (now() < end)
            g.frames(1, dt);
    }
    /// Runs frames until `done` holds or `limit` seconds passed; true when it held.
    template <class F> bool runUntil(F done, double limit) {
        const double end = now() + limit;
        while (!done() && now() < end)
            frame();
        return done();
    }
    /// Which of the voices V1..V5 plays now (0: none).
    int voicePlaying() const {
        for (int n = 1; n <= 5; ++n)
            if (at("Enemies/" + enemyName + "/V" + std::to_string(n)).get<SoundSource>()->isPlaying())
                return n;
        return 0;
    }

    GameFixture g;
    Scene* scene = nullptr;
    std::string enemyName = "Muldra";
};

} // namespace nl::test
