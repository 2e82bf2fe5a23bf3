#pragma once
// What the falling props share: the prop's own body is let go and its sound plays.
namespace nl {

class SceneObject;
class SoundSource;

/// Makes the physics body on `prop` non-kinematic (it falls; no body: nothing falls) and plays
/// `sound`, again on every call.
void fallAndSound(SceneObject& prop, SoundSource& sound);

} // namespace nl
