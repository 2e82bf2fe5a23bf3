#include "platform/frontend/SceneRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/frontend/SceneShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <SDL_opengl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

float fogMode(const Fog& fog) {
    if (!fog.enabled)
        return 0;
    return fog.mode == "linear" ? 2.f : 1.f;
}

struct Slot {
    Vec4 pos, dir, color;
    float score;
};

Slot slotFor(const Light& light, Vec3 eye) {
    const SceneObject& o = light.object();
    const Vec3 c = rgb(light.color) * std::max(light.intensity, 0.f);
    const float range = std::max(light.range, 0.01f);
    if (light.type == "directional")
        return {Vec4(0, 0, 0, 2), Vec4(o.forward(), 0), Vec4(c, range), -1e9f};
    const bool spot = light.type == "spot";
    const float half = glm::radians(std::clamp(light.spotAngle, 1.f, 179.f) * 0.5f);
    const float score = glm::length(o.position() - eye) - range;
    return {Vec4(o.position(), spot ? 1 : 0), Vec4(o.forward(), std::cos(half)), Vec4(c, range),
            score};
}

// Whether a light in shader form reaches any point of `box`; one that does not adds exactly
// nothing there (its falloff and its cone both end at zero).
bool reaches(const Vec4& pos, const Vec4& dir, float range, const Bounds& box) {
    if (pos.w > 1.5f)
        return true; // directional
    const Vec3 p(pos);
    if (glm::length(glm::clamp(p, box.min, box.max) - p) > range)
        return false;
    if (pos.w < 0.5f)
        return true; // point
    // A spot: the box's bounding sphere against the cone (D sin(angle off the rim) is never
    // more than the distance to it).
    const Vec3 axis = glm::normalize(Vec3(dir));
    const Vec3 v = box.center() - p;
    const float along = glm::dot(v, axis);
    const float across = glm::length(v - axis * along);
    const float sinHalf = std::sqrt(std::max(0.f, 1 - dir.w * dir.w));
    return across * dir.w - along * sinHalf <= glm::length(box.size()) * 0.5f;
}

} // namespace

bool SceneRenderer::ShapeProgram::build(const char* name, const char* fragment, Log& log) {
    if (!program.build(name, shaders::kShapeVertex, fragment, log))
        return false;
    model = uniform("uModel");
    normalMat = uniform("uNormalMat");
    color = uniform("uColor");
    emission = uniform("uEmission");
    highlight = uniform("uHighlight");
    lightCount = uniform("uLightCount");
    lightPos = uniform("uLightPos");
    lightDir = uniform("uLightDir");
    lightColor = uniform("uLightColor");
    shadowLight = uniform("uShadowLight");
    return true;
}

SceneRenderer::SceneRenderer(Log& log) : shadows_(log), particles_(log) {
    const std::string shadowed = std::string(shaders::kShadowsDefine) + shaders::kShapeFragment;
    ok_ = shapes_.build("shape", shaders::kShapeFragment, log) &&
          shadowedShapes_.build("shadowed shape", shadowed.c_str(), log) &&
          sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, log);
    glGenVertexArrays(1, &emptyVao_);
    glGenQueries(1, &query_);
}

SceneRenderer::~SceneRenderer() {
    glDeleteQueries(1, &query_);
    glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::draw(const RenderWorld& world, int width, int height) {
    // The shadow pass binds its own framebuffer: this one is rebound after it.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    target_ = static_cast<unsigned>(target);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    const Camera* camera = world.activeCamera();
    drawn_ = 0;
    stats_ = {};
    meshes_.resetDrawCalls();
    if (!camera || !ok_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    aspect_ = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    screen_ = Vec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    viewProj_ = camera->viewProjection(aspect_);
    const Color clear = camera->clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    collect(world, *camera);
    chooseLights(world, *camera);
    renderShadow(world, *camera, width, height);
    program_ = shadowSlot_ >= 0 ? &shadowedShapes_ : &shapes_;
    glUseProgram(program_->program.id());
    setFrameUniforms(world, *camera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    culling_ = -1;
    for (const Item& item : opaque_)
        drawShape(item);
    setCulling(false, false);
    // The sky after the opaque shapes: only the pixels they left uncovered are shaded.
    if (camera->drawSky)
        drawSky(world);
    glUseProgram(program_->program.id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : blended_)
        drawShape(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    particles_.draw(world, *camera, viewProj_);
    drawn_ = static_cast<int>(opaque_.size() + blended_.size());
    stats_.drawCalls = meshes_.drawCalls() + (camera->drawSky ? 1 : 0) + (particles_.drawn() > 0);
}

void SceneRenderer::collect(const RenderWorld& world, const Camera& camera) {
    opaque_.clear();
    blended_.clear();
    const Frustum frustum = Frustum::fromViewProjection(viewProj_);
    const Vec3 eye = camera.object().position();
    // A shape whose box holds the near plane's corners is seen from inside: both sides drawn.
    const float t = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
    const float reach = camera.nearClip * std::sqrt(1 + t * t * (1 + aspect_ * aspect_));
    for (const MeshRenderer* r : world.renderers()) {
        if (r->color.a <= 0.f)
            continue;
        const Bounds box = r->worldBounds();
        if (!frustum.intersects(box))
            continue;
        const bool blended = r->color.a < 1.f;
        const bool inside = glm::all(glm::greaterThanEqual(eye, box.min - reach)) &&
                            glm::all(glm::lessThanEqual(eye, box.max + reach));
        const Item item{r, box, glm::length(box.center() - eye), !blended && !inside};
        (blended ? blended_ : opaque_).push_back(item);
    }
    // Front to back saves fill on opaque shapes; back to front is needed for blending.
    std::sort(opaque_.begin(), opaque_.end(),
              [](auto& a, auto& b) { return a.distance < b.distance; });
    std::sort(blended_.begin(), blended_.end(),
              [](auto& a, auto& b) { return a.distance > b.distance; });
}

void SceneRenderer::drawSky(const RenderWorld& world) {
    glUseProgram(sky_.id());
    const Mat4 inv = glm::inverse(viewProj_);
    glUniformMatrix4fv(sky_.uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(sky_.uniform("uTop"), 1, glm::value_ptr(rgb(world.skyTopColor())));
    glUniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(rgb(world.skyHorizonColor())));
    glUniform1f(sky_.uniform("uRotation"), glm::radians(world.skyFloat("_Rotation")));
    glUniform2fv(sky_.uniform("uScreen"), 1, glm::value_ptr(screen_));
    glUniform1f(sky_.uniform("uBrightness"), world.quality().brightness());
    const Fog& fog = world.fog();
    glUniform4f(sky_.uniform("uFog"), fogMode(fog), fog.density, fog.start, fog.end);
    glUniform3fv(sky_.uniform("uFogColor"), 1, glm::value_ptr(rgb(fog.color)));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::setFrameUniforms(const RenderWorld& world, const Camera& camera) {
    glUniformMatrix4fv(program_->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3fv(program_->uniform("uAmbient"), 1, glm::value_ptr(rgb(world.ambientColor())));
    glUniform3fv(program_->uniform("uEye"), 1, glm::value_ptr(camera.object().position()));
    glUniform2fv(program_->uniform("uScreen"), 1, glm::value_ptr(screen_));
    glUniform1f(program_->uniform("uBrightness"), world.quality().brightness());
    glUniformMatrix4fv(program_->uniform("uShadowMatrix"), 1, GL_FALSE,
                       glm::value_ptr(shadows_.matrix()));
    glUniform1i(program_->uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    glActiveTexture(GL_TEXTURE0);
    const Fog& fog = world.fog();
    glUniform4f(program_->uniform("uFog"), fogMode(fog), fog.density, fog.start, fog.end);
    glUniform3fv(program_->uniform("uFogColor"), 1, glm::value_ptr(rgb(fog.color)));
}

void SceneRenderer::chooseLights(const RenderWorld& world, const Camera& camera) {
    const Vec3 eye = camera.object().position();
    frameLights_.clear();
    for (const Light* light : world.lights()) {
        const Slot slot = slotFor(*light, eye);
        frameLights_.push_back({slot.pos, slot.dir, slot.color, slot.score, light});
    }
    std::sort(frameLights_.begin(), frameLights_.end(),
              [](auto& a, auto& b) { return a.score < b.score; });
    frameLights_.resize(std::min<size_t>(frameLights_.size(), shaders::kMaxLights - 1));
    frameLights_.insert(frameLights_.begin(),
                        LightSlot{Vec4(eye + camera.object().up() * 0.15f, 0), Vec4(0),
                                  Vec4(viewLight_.color, viewLight_.range), 0, nullptr});
}

// The first chosen spot or directional light casts shadows, at the levels that draw them.
void SceneRenderer::renderShadow(const RenderWorld& world, const Camera& camera, int width,
                                 int height) {
    shadowSlot_ = -1;
    if (!shadows_.ok() || !world.quality().current().shadows)
        return;
    for (size_t i = 0; i < frameLights_.size() && shadowSlot_ < 0; ++i)
        if (frameLights_[i].light && frameLights_[i].pos.w > 0.5f)
            shadowSlot_ = static_cast<int>(i);
    if (shadowSlot_ < 0)
        return;
    const LightSlot& slot = frameLights_[static_cast<size_t>(shadowSlot_)];
    const Vec3 dir(slot.dir);
    const Vec3 ahead = camera.object().position() + camera.object().forward() * 6.f;
    const Mat4 lightViewProj =
        slot.pos.w > 1.5f
            ? ShadowMap::directional(dir, ahead, 24.f)
            : ShadowMap::spot(Vec3(slot.pos), dir, slot.light->spotAngle, slot.color.a);
    casters_.clear();
    for (const MeshRenderer* r : world.renderers())
        if (r->castShadows && r->color.a >= 1.f)
            casters_.push_back(r);
    shadows_.render(lightViewProj, casters_, meshes_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
}

// Only the lights that reach the shape's box go to the shader: most shapes see two or three.
int SceneRenderer::uploadLightsFor(const Bounds& box) {
    Vec4 pos[shaders::kMaxLights], dir[shaders::kMaxLights], color[shaders::kMaxLights];
    GLsizei n = 0;
    int shadowIndex = -1;
    for (size_t k = 0; k < frameLights_.size(); ++k) {
        const LightSlot& light = frameLights_[k];
        if (!reaches(light.pos, light.dir, light.color.a, box))
            continue;
        pos[n] = light.pos;
        dir[n] = light.dir;
        color[n] = light.color;
        if (static_cast<int>(k) == shadowSlot_)
            shadowIndex = n;
        ++n;
    }
    glUniform1i(program_->shadowLight, shadowIndex);
    glUniform1i(program_->lightCount, n);
    if (n == 0)
        return 0;
    glUniform4fv(program_->lightPos, n, glm::value_ptr(pos[0]));
    glUniform4fv(program_->lightDir, n, glm::value_ptr(dir[0]));
    glUniform4fv(program_->lightColor, n, glm::value_ptr(color[0]));
    return n;
}

void SceneRenderer::drawShape(const Item& item) {
    const MeshRenderer& r = *item.renderer;
    const int lights = uploadLightsFor(item.box);
    const Color c = r.color;
    glUniform4f(program_->color, c.r, c.g, c.b, std::clamp(c.a, 0.f, 1.f));
    glUniform1f(program_->emission, std::max(r.emission, 0.f));
    glUniform1f(program_->highlight, std::clamp(r.highlight, 0.f, 1.f));
    if (counting_)
        glBeginQuery(GL_SAMPLES_PASSED, query_);
    forEachPart(r, [this, &item](ShapeMeshes::Kind kind, const Mat4& model) {
        drawPart(kind, model, item.cullBackFaces);
    });
    if (counting_) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 samples = 0;
        glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
        stats_.litSamples += static_cast<long long>(samples);
        stats_.lightEvaluations += static_cast<long long>(samples) * lights;
    }
}

void SceneRenderer::drawPart(ShapeMeshes::Kind kind, const Mat4& model, bool cullBackFaces) {
    const glm::mat3 m(model);
    const float det = glm::determinant(m);
    const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(m)) : m;
    setCulling(cullBackFaces && kind != ShapeMeshes::Plane, det < 0);
    glUniformMatrix4fv(program_->model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program_->normalMat, 1, GL_FALSE, glm::value_ptr(normal));
    meshes_.draw(kind);
}

// Culling the faces turned away halves what a closed shape rasterises and shades. The scene's
// axes are left-handed, so a face wound counter-clockwise seen from outside reaches the screen
// clockwise, unless the shape is mirrored.
void SceneRenderer::setCulling(bool on, bool mirrored) {
    const int wanted = on ? (mirrored ? 1 : 0) : -1;
    if (wanted == culling_)
        return;
    if (wanted < 0) {
        glDisable(GL_CULL_FACE);
    } else {
        if (culling_ < 0)
            glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    culling_ = wanted;
}

} // namespace nl
