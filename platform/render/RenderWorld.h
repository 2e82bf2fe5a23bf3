#pragma once
// The render state of one scene, which the front end draws each frame: the live cameras,
// renderers and lights, fog, ambient light and sky. Gameplay reaches it through
// scene.system<RenderWorld>().
//
// The active camera is, among live cameras (enabled, on an active object), the one with the
// highest depth; between equal depths the one that went live most recently wins. Switching
// it off falls back to the next by the same rule; with no live camera there is none.
#include "platform/core/MathTypes.h"
#include "platform/core/Scene.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Bounds.h"

#include <map>
#include <string>
#include <vector>

namespace nl {

class Camera;
class GraphicsQuality;
class Light;
class MeshRenderer;
class ParticleEmitter;
class RenderSettings;

class RenderWorld : public SceneSystem {
  public:
    /// `quality` is shared by every scene and must outlive this system.
    RenderWorld(Engine& engine, GraphicsQuality& quality) : engine_(engine), quality_(quality) {}

    /// The camera drawn now (rule above), or null when no camera is live.
    Camera* activeCamera() const;
    /// Live cameras, in the order they went live.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    /// Live renderers, in the order they went live.
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    /// Live lights, in the order they went live.
    const std::vector<Light*>& lights() const { return lights_; }
    /// Live particle emitters, in the order they went live.
    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }

    /// Steps the particle emitters by the frame's game time: those whose reach is in the active
    /// camera's view simulate, the others only keep their clocks.
    void endFrame(Scene& scene) override;

    /// width / height of the screen, > 0.
    float aspect() const;
    /// True when `worldBox` is at least partly in the view volume of `camera` on this screen.
    bool isVisible(const Bounds& worldBox, const Camera& camera) const;

    /// The fog in force.
    const Fog& fog() const { return fog_; }
    /// Replaces the fog settings (bad values are reported and corrected, see Fog).
    void setFog(const Fog& fog);
    /// Switches fog on or off, keeping its other settings.
    void setFogEnabled(bool enabled) { fog_.enabled = enabled; }
    /// True while fog is drawn (off unless the scene or code switches it on).
    bool fogEnabled() const { return fog_.enabled; }

    /// Ambient light colour, linear RGB 0..1.
    Color ambientColor() const { return ambient_; }
    /// Sets the ambient light colour, linear RGB 0..1.
    void setAmbientColor(Color c) { ambient_ = c; }
    /// Sky colour straight up, linear RGB 0..1.
    Color skyTopColor() const { return skyTop_; }
    /// Sky colour at the horizon, linear RGB 0..1.
    Color skyHorizonColor() const { return skyHorizon_; }
    /// Sets both sky gradient colours, linear RGB 0..1.
    void setSkyColors(Color top, Color horizon);
    /// Sets the sky material's float `name` ("_Rotation": degrees about the vertical axis).
    void setSkyFloat(const std::string& name, float value) { skyFloats_[name] = value; }
    /// The sky material's float `name`; 0 when never set.
    float skyFloat(const std::string& name) const;
    /// True when `name` was set.
    bool hasSkyFloat(const std::string& name) const { return skyFloats_.count(name) != 0; }

    /// The engine-wide quality level, vsync count and screen size.
    GraphicsQuality& quality() const { return quality_; }

    /// Takes over a scene's RenderSettings (called when one goes live).
    void apply(const RenderSettings& settings);
    // Registration, called by the components themselves when they go live / stop being live.
    /// Adds a live camera; returns its enable order (1, 2, ...: later is larger).
    uint64_t addCamera(Camera& camera);
    /// Forgets a camera that stopped being live.
    void removeCamera(Camera& camera);
    /// Adds a live renderer.
    void addRenderer(MeshRenderer& renderer) { renderers_.push_back(&renderer); }
    /// Forgets a renderer that stopped being live.
    void removeRenderer(MeshRenderer& renderer);
    /// Adds a live light.
    void addLight(Light& light) { lights_.push_back(&light); }
    /// Forgets a light that stopped being live.
    void removeLight(Light& light);
    /// Adds a live particle emitter.
    void addEmitter(ParticleEmitter& emitter) { emitters_.push_back(&emitter); }
    /// Forgets an emitter that stopped being live.
    void removeEmitter(ParticleEmitter& emitter);

  private:
    Fog checked(Fog fog, const std::string& where) const;

    Engine& engine_;
    GraphicsQuality& quality_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleEmitter*> emitters_;
    uint64_t nextEnableOrder_ = 1;
    Fog fog_;
    Color ambient_ = kDefaultAmbientColor;
    Color skyTop_ = kDefaultSkyTopColor;
    Color skyHorizon_ = kDefaultSkyHorizonColor;
    std::map<std::string, float> skyFloats_;
};

/// Registers Camera, MeshRenderer, Light, ParticleEmitter and RenderSettings and gives every new scene a
/// RenderWorld sharing `quality`, which must outlive `engine` (defined in InstallRender.cpp).
void installRender(Engine& engine, GraphicsQuality& quality);

} // namespace nl
