#pragma once
// The end of the car's path: when the car arrives, the game world goes dark and the ending
// camera, characters and screen take over.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace nl {

class CarEnd : public Behaviour {
  public:
    Ref<SceneObject> Car;
    Ref<SceneObject> Player;
    Ref<SceneObject> Enemies;
    Ref<SceneObject> EndingEnemies;
    Ref<SceneObject> EndingCam;
    Ref<SceneObject> Canvas;
    Ref<SceneObject> EndingCanvas;
    Ref<SceneObject> CarPlayer;
    Ref<SceneObject> Bullet;

    void reflect(Reflector& r) override;
    /// Only a body tagged "car" shows the ending.
    void onTriggerEnter(SceneObject& other) override;
};

} // namespace nl
