/*
 * Finds the tag under a probe's look ray, and words an offer button to match an open or closed
 * state. Neither function keeps anything between calls.
 */
#include "game/items/LookProbe.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiText.h"

namespace nl::lookprobe {

std::optional<std::string> hitTag(const Behaviour& probe, const SceneObject& seeRay, float length,
                                  LayerMask mask) {
    const PhysicsWorld* physics = probe.scene().system<PhysicsWorld>();
    if (!physics)
        throw MissingReference("PhysicsWorld");
    const auto hit = physics->raycastFrom(seeRay, length, mask);
    if (!hit)
        return std::nullopt;
    return hit->object->tag();
}

void labelToggle(SceneObject& button, bool open, const char* what) {
    const SceneObject* label = button.findChild("Label");
    // The child and its UiText may each be absent; either way the button is left as it is.
    if (UiText* text = label ? label->get<UiText>() : nullptr)
        text->text = std::string(open ? "CLOSE " : "OPEN ") + what;
}

} // namespace nl::lookprobe
