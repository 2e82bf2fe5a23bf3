#pragma once
// The puzzle room loaded and started, with short ways to its behaviours and objects.
#include "game/items/Interact.h"
#include "game/puzzles/Escape.h"
#include "game/puzzles/LeverUPGarageRoom.h"
#include "game/puzzles/Locks.h"
#include "game/puzzles/Planks.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsBody.h"
#include "tests/game/puzzles/PuzzleScene.h"
#include "tests/support/GameFixture.h"

namespace nl::test {

struct PuzzleRoom : ::testing::Test {
    GameFixture g;
    Scene* s = nullptr;

    void SetUp() override {
        registerPuzzleProbes(g.engine.registry());
        s = g.load(puzzleScene());
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    void reload(const std::string& scene) {
        s = g.load(scene);
        ASSERT_NE(s, nullptr);
        g.frames(1);
    }
    Locks& locks() { return *s->findPath("Puzzles")->get<Locks>(); }
    Planks& planks() { return *s->findPath("Planks")->get<Planks>(); }
    LeverUPGarageRoom& garage() { return *s->findPath("Garage")->get<LeverUPGarageRoom>(); }
    Escape& escape() { return *s->findPath("CarSeat")->get<Escape>(); }
    Interact& hand() { return *s->findPath("Player")->get<Interact>(); }
    SceneObject* object(const char* path) { return s->findPath(path); }
    bool shown(const char* path) { return s->findPath(path)->activeSelf(); }
    /// Looks at `target` for one frame.
    void look(const char* target) {
        lookAt(*s, target);
        g.frames(1);
    }
    /// Calls the operation a button is bound to, as a press of it does, then runs a frame.
    void press(const char* path, const char* operation) {
        if (!call(path, operation))
            ADD_FAILURE() << path << " has no operation " << operation;
        g.frames(1);
    }
    bool call(const char* path, const char* operation) {
        for (const auto& c : s->findPath(path)->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->invoke(operation))
                return true;
        return false;
    }
    /// Puts one item in the otherwise empty hand, as picking it up does.
    void carry(bool Interact::*item) { holdOnly(hand(), item); }
    std::string state(const char* path) { return s->findPath(path)->get<Animator>()->currentState(); }
};

} // namespace nl::test
