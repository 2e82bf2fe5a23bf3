/*
 * Lists a light's fields for reflection and keeps the light registered with the scene's
 * RenderWorld from enable to disable; without that system it registers nowhere.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace nl {

void Light::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("type", type);
    r.field("color", color);
    r.field("intensity", intensity);
    r.field("range", range);
    r.field("spotAngle", spotAngle);
}

bool Light::knownType() const {
    return type == "point" || type == "spot" || type == "directional";
}

void Light::onEnable() {
    // The bad text stays in the field and the light is still added below, so readers of type must
    // handle unknown names.
    if (!knownType())
        engine().log().error("Light on '" + object().path() + "': unknown type '" + type +
                             "' (point, spot, directional); used as a point light");
    if (auto* world = scene().system<RenderWorld>())
        world->addLight(*this);
}

void Light::onDisable() {
    if (auto* world = scene().system<RenderWorld>())
        world->removeLight(*this);
}

} // namespace nl
