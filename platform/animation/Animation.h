#pragma once
// The animation service: Animator (controllers) and ClipPlayer (legacy clips).
namespace nl {

class Engine;

/// Registers "Animator" and "ClipPlayer" and installs an AnimationSystem in every new scene.
void installAnimation(Engine& engine);

} // namespace nl
