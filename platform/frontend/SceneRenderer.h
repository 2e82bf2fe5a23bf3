#pragma once
// Draws a scene's RenderWorld through its active camera: the sky (or the camera's clear
// colour), every live MeshRenderer lit by the nearest scene lights plus a soft light that
// travels with the view, fog as the world says, at the quality levels with shadows the
// shadows of the first chosen spot or directional light, and last the particle effects.
// Needs a current GL context. Internal.
#include "platform/core/MathTypes.h"
#include "platform/frontend/GlProgram.h"
#include "platform/frontend/LightReach.h"
#include "platform/frontend/Occluders.h"
#include "platform/frontend/ParticleRenderer.h"
#include "platform/frontend/ShadowMap.h"
#include "platform/frontend/SceneShaders.h"
#include "platform/frontend/ShapeMeshes.h"
#include "platform/frontend/ShapeTiles.h"
#include "platform/render/Frustum.h"
#include "platform/render/Bounds.h"

#include <vector>

namespace nl {

class Camera;
class Light;
class Log;
class MeshRenderer;
class RenderWorld;

/// What the last frame cost, for the benchmarks.
struct RenderStats {
    /// GL draw calls of the scene: shapes, shadow pass, sky and particles.
    int drawCalls = 0;
    /// Samples the lit shape shader wrote, and those times the lights each was given; both 0
    /// unless counting is on (see SceneRenderer::setCounting).
    long long litSamples = 0;
    long long lightEvaluations = 0;
    /// Lit draws of which no sample was left in view (hidden behind nearer ones), 0 unless
    /// counting is on: what culling hidden rooms could save at most.
    int hiddenDraws = 0;
};

/// The light the renderer carries with the view: dim, so the scene's lamps still lead.
struct ViewLight {
    /// Colour times intensity, linear RGB.
    Vec3 color{0.12f, 0.13f, 0.18f};
    /// Reach in metres, > 0.
    float range = 7;
};

class SceneRenderer {
  public:
    /// Builds the shaders and meshes; ok() says whether the shaders compiled.
    explicit SceneRenderer(Log& log);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();
    /// True when every shader compiled and linked.
    bool ok() const { return ok_; }

    /// Draws `world` into the bound framebuffer of `width` x `height` pixels (each >= 1), which
    /// is bound again when it returns.
    /// Without a live camera the frame is black.
    void draw(const RenderWorld& world, int width, int height);
    /// The view-projection of the last frame drawn (identity before any).
    const Mat4& viewProjection() const { return viewProj_; }
    /// Shapes drawn in the last frame (after culling).
    int drawnShapes() const { return drawn_; }
    /// What the last frame drew.
    const RenderStats& stats() const { return stats_; }
    /// Counts the lit samples of every shape drawn (an occlusion query per shape, waited for at
    /// the frame's end: slow, for measuring only).
    void setCounting(bool on) { counting_ = on; }
    /// The travelling view light's settings.
    ViewLight& viewLight() { return viewLight_; }

  private:
    struct Item {
        const MeshRenderer* renderer;
        Bounds box;
        float distance;
        bool cullBackFaces; // opaque and the eye outside: the faces turned away are hidden
    };
    // A shape program with the locations of its per-draw uniforms, looked up once.
    struct ShapeProgram {
        GlProgram program;
        int model = -1, normalMat = -1, color = -1, emission = -1, highlight = -1;
        int lightCount = -1, lightPos = -1, lightDir = -1, lightColor = -1, shadowLight = -1;
        bool build(const char* name, const char* fragment, Log& log);
        int uniform(const char* name) const { return program.uniform(name); }
    };
    void drawSky(const RenderWorld& world);
    void chooseLights(const RenderWorld& world, const Camera& camera);
    int uploadLightsFor(const Bounds& box);
    void renderShadow(const RenderWorld& world, const Camera& camera, int width, int height);
    void setFrameUniforms(const RenderWorld& world, const Camera& camera);
    const ShapeProgram& programFor(const RenderWorld& world) const;
    void drawShape(const Item& item);
    void drawTiledPart(const Item& item, ShapeMeshes::Kind kind, const Mat4& model);
    template <class Draw> void drawLit(const Bounds& box, const Draw& draw);
    void drawPart(ShapeMeshes::Kind kind, const Mat4& model, bool cullBackFaces);
    void setCulling(bool on, bool mirrored);
    void collect(const RenderWorld& world, const Camera& camera);

    ShapeProgram shapes_;
    ShapeProgram shadowedShapes_;
    ShapeProgram approximateShapes_; // the display curve approximated
    const ShapeProgram* program_ = &shapes_; // the one drawing this frame
    GlProgram sky_;
    ShapeMeshes meshes_;
    unsigned emptyVao_ = 0;
    bool ok_ = false;
    Mat4 viewProj_{1};
    ViewLight viewLight_;
    std::vector<Item> opaque_;
    std::vector<Item> blended_;
    std::vector<ShapeTile> tiles_;
    Occluders occluders_;
    Frustum frustum_;
    Vec3 eye_{0};
    std::vector<LightSlot> frameLights_;
    std::vector<size_t> drawLights_; // indices into frameLights_ of the draw's lights
    size_t lightsPerDraw_ = shaders::kMaxLights;
    ShadowMap shadows_;
    std::vector<const MeshRenderer*> casters_;
    ParticleRenderer particles_;
    int shadowSlot_ = -1; // index into frameLights_ of the shadow-casting light, or -1
    int drawn_ = 0;
    RenderStats stats_;
    bool counting_ = false;
    unsigned query_ = 0;
    int culling_ = -1; // face culling in force: -1 off, else 1 when mirrored, 0 when not
    unsigned target_ = 0; // the framebuffer this frame draws into
    float aspect_ = 1;
    Vec2 screen_{1};
};

} // namespace nl
