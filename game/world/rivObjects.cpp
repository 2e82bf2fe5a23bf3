#include "game/world/rivObjects.h"

#include "game/world/PropFall.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

rivObjects::rivObjects() = default;
rivObjects::~rivObjects() = default;

void rivObjects::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("Sound", Sound);
}

void rivObjects::onCollisionEnter(SceneObject& other) { hit(other); }
void rivObjects::onTriggerEnter(SceneObject& other) { hit(other); }

void rivObjects::hit(const SceneObject& other) {
    if (other.compareTag("Player"))
        fallAndSound(object(), *Sound);
}

} // namespace nl
