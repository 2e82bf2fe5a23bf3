/*
 * Keeps one scene's lists of live render components along with its fog, ambient and sky state. The
 * lists hold bare pointers, so a component has to be removed before it is destroyed. Fog passes
 * through checked() before it is stored, whether it comes from a RenderSettings or from setFog().
 * When a frame ends, the active camera decides which emitters get a full step.
 */
#include "platform/render/RenderWorld.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>

namespace nl {

namespace {
// Drops every entry for the item and keeps the order of the rest; an item not in the list changes
// nothing.
template <class T> void erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
} // namespace

Camera* RenderWorld::activeCamera() const {
    Camera* best = nullptr;
    // Depths 0, 5, 5 with enable orders 1, 2, 3 pick the third camera.
    for (Camera* c : cameras_)
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && c->enableOrder() > best->enableOrder()))
            best = c;
    return best;
}

float RenderWorld::aspect() const {
    return quality_.aspect();
}

bool RenderWorld::isVisible(const Bounds& worldBox, const Camera& camera) const {
    return nl::isVisible(worldBox, camera, aspect());
}

void RenderWorld::setFog(const Fog& fog) {
    fog_ = checked(fog, "RenderWorld::setFog");
}

void RenderWorld::setSkyColors(Color top, Color horizon) {
    skyTop_ = top;
    skyHorizon_ = horizon;
}

float RenderWorld::skyFloat(const std::string& name) const {
    // Looking up with find adds no entry, so hasSkyFloat() stays false for a name that was only
    // read.
    const auto it = skyFloats_.find(name);
    return it == skyFloats_.end() ? 0.0f : it->second;
}

void RenderWorld::apply(const RenderSettings& settings) {
    const std::string where = "RenderSettings on '" + settings.object().path() + "'";
    fog_ = checked(settings.fog, where);
    ambient_ = settings.ambientColor;
    setSkyColors(settings.skyTopColor, settings.skyHorizonColor);
    // Merges into the map: names not listed keep their value, and of duplicates the last wins.
    for (const SkyFloat& f : settings.skyFloats) {
        if (f.name.empty())
            engine_.log().error(where + ": skyFloats entry without a name ignored");
        else
            skyFloats_[f.name] = f.value;
    }
}

Fog RenderWorld::checked(Fog fog, const std::string& where) const {
    Log& log = engine_.log();
    if (fog.mode != "exponential" && fog.mode != "linear") {
        log.error(where + ": fog.mode '" + fog.mode +
                  "' is not exponential or linear; using exponential");
        fog.mode = "exponential";
    }
    // Negated so that NaN, for which the comparison is false, is replaced too.
    if (!(fog.density >= 0)) {
        log.error(where + ": fog.density must be >= 0; using 0");
        fog.density = 0;
    }
    if (!(fog.start >= 0 && fog.end > fog.start)) {
        log.error(where + ": fog.start and fog.end need 0 <= start < end; using 0 and 300");
        fog.start = 0;
        fog.end = 300;
    }
    return fog;
}

uint64_t RenderWorld::addCamera(Camera& camera) {
    cameras_.push_back(&camera);
    return nextEnableOrder_++;
}

void RenderWorld::removeCamera(Camera& camera) {
    erase(cameras_, camera);
}

void RenderWorld::removeRenderer(MeshRenderer& renderer) {
    erase(renderers_, renderer);
}

void RenderWorld::removeLight(Light& light) {
    erase(lights_, light);
}

void RenderWorld::removeEmitter(ParticleEmitter& emitter) {
    erase(emitters_, emitter);
}

void RenderWorld::endFrame(Scene& scene) {
    if (emitters_.empty())
        return;
    const float dt = scene.time().deltaTime;
    // Chosen once for all emitters; with no live camera each of them takes the skip path.
    const Camera* camera = activeCamera();
    for (ParticleEmitter* e : emitters_) {
        if (camera && isVisible(e->reach(), *camera))
            e->simulate(dt);
        else
            e->skip(dt);
    }
}

} // namespace nl
