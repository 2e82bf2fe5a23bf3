#pragma once
#include <cstdint>

namespace nl {

/// The clocks of a scene, in seconds.
struct Time {
    /// Duration of this frame in game seconds: real duration, capped, times the time scale.
    float deltaTime = 0;
    /// Real duration of this frame, capped.
    float unscaledDeltaTime = 0;
    /// Game seconds since the scene started (stands still while the time scale is 0).
    double time = 0;
    /// Real seconds since the scene started.
    double unscaledTime = 0;
    /// Multiplier of game time; 0 freezes every game-time wait and the physics.
    float timeScale = 1;
    /// Duration of one physics and navigation step (1/50 s).
    float fixedDeltaTime = 1.0f / 50.0f;
    /// Longest real frame duration counted; a hitch beyond it must not teleport the game.
    float maxDeltaTime = 0.1f;
    /// Frames run so far.
    uint64_t frameCount = 0;
};

} // namespace nl
