#pragma once
// The scenes the game loads by index (content/scenes.json lists them in this order).
namespace nl::scenes {
inline constexpr int Menu = 0;
inline constexpr int Intro = 1;
inline constexpr int House = 2;
} // namespace nl::scenes
