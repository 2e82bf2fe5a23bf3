/*
 * Describes one drawn primitive and supplies its boxes in local and world space. From enable to
 * disable it is registered with the scene's RenderWorld, if there is one; an unknown shape is
 * logged and registered all the same.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

#include <array>
#include <string_view>

namespace nl {

namespace {
constexpr std::array<std::string_view, 5> kShapes{"box", "sphere", "capsule", "plane", "cylinder"};
} // namespace

void MeshRenderer::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("shape", shape);
    r.field("center", center);
    r.field("size", size);
    r.field("color", color);
    r.field("emission", emission);
    r.field("castShadows", castShadows);
}

bool MeshRenderer::knownShape() const {
    for (std::string_view s : kShapes)
        if (s == shape)
            return true;
    return false;
}

Bounds MeshRenderer::localBounds() const {
    Vec3 extent = size;
    // A plane has no thickness: size (4, 1, 2) about centre 0 gives corners (-2, 0, -1) and (2, 0,
    // 1).
    if (shape == "plane")
        extent.y = 0;
    return Bounds::fromCenterSize(center, extent);
}

Bounds MeshRenderer::worldBounds() const {
    // Computed afresh on each call, so it follows changes to the fields and the object's
    // transform.
    return Bounds::transformed(localBounds(), object().localToWorld());
}

void MeshRenderer::onEnable() {
    if (!knownShape())
        engine().log().error("MeshRenderer on '" + object().path() + "': unknown shape '" + shape +
                             "' (box, sphere, capsule, plane, cylinder); drawn as a box");
    if (auto* world = scene().system<RenderWorld>())
        world->addRenderer(*this);
}

void MeshRenderer::onDisable() {
    if (auto* world = scene().system<RenderWorld>())
        world->removeRenderer(*this);
}

} // namespace nl
