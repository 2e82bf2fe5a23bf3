/*
 * Registers three animation component types by name and adds a scene setup that creates the
 * AnimationSystem, which AnimatedComponent looks up when it is enabled or disabled.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/MomSkin.h"
#include "platform/core/Engine.h"

namespace nl {

void installAnimation(Engine& engine) {
    engine.registry().add<Animator>("Animator");
    engine.registry().add<ClipPlayer>("ClipPlayer");
    engine.registry().add<MomSkin>("MomSkin");
    engine.addSceneSetup([](Scene& scene) { scene.addSystem<AnimationSystem>(); });
}

} // namespace nl
