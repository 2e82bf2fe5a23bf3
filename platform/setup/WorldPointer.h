#pragma once
// Pointer presses on 3D scene objects: a press that misses the interface is cast as a ray from
// the active camera into the physics world, and the object hit receives it like an interface
// element would (see UiSystem).
namespace nl {

class Scene;

/// Gives `scene`'s UiSystem a world picker using its RenderWorld and PhysicsWorld; does
/// nothing when one of the three is missing.
void installWorldPointer(Scene& scene);

} // namespace nl
