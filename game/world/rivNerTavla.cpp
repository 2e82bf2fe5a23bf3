#include "game/world/rivNerTavla.h"

#include "game/world/PropFall.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace nl {

rivNerTavla::rivNerTavla() = default;
rivNerTavla::~rivNerTavla() = default;

void rivNerTavla::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("sOUND", sOUND);
}

void rivNerTavla::onCollisionEnter(SceneObject& other) { hit(other); }
void rivNerTavla::onTriggerEnter(SceneObject& other) { hit(other); }

void rivNerTavla::hit(const SceneObject& other) {
    if (other.compareTag("bullet") || other.compareTag("CosmicExplosion"))
        fallAndSound(object(), *sOUND);
}

} // namespace nl
