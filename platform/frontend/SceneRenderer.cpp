/*
 * Draws one frame of a RenderWorld into the framebuffer bound on entry. draw() collects the
 * visible shapes, picks the frame's lights, renders a shadow map for at most one of them, settles
 * on one shape program, and then draws opaque shapes, sky, blended shapes and particles in that
 * order. The steps hand their results on in members: the view matrix and eye, the occluders, the
 * chosen lights, the shadow slot and the current program. Shapes go out through drawLit(), which
 * uploads the lights reaching a box just before its geometry is drawn.
 */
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

LightSlot slotFor(const Light& light, Vec3 eye) {
    const SceneObject& o = light.object();
    const Vec3 c = rgb(light.color) * std::max(light.intensity, 0.f);
    // Kept above zero because the falloff divides by the range squared.
    const float range = std::max(light.range, 0.01f);
    // The half angle stays between 0.5 and 89.5 degrees, so a spot's cosine is positive.
    const float half = glm::radians(std::clamp(light.spotAngle, 1.f, 179.f) * 0.5f);
    // A directional light has no distance to the eye; its score of -1e9 sorts it ahead of point
    // and spot lights.
    if (light.type == "directional")
        return {LightSlot::Directional, Vec3(0), o.forward(), range, 1, c, -1e9f, &light};
    const LightSlot::Kind kind = light.type == "spot" ? LightSlot::Spot : LightSlot::Point;
    // Distance from the eye to the edge of the light's range, negative inside it: with range 10, a
    // light 12 away scores 2 and one 5 away scores -5, so the nearer is chosen first.
    const float score = glm::length(o.position() - eye) - range;
    return {kind, o.position(), o.forward(), range, std::cos(half), c, score, &light};
}

// A light as the shape shader takes it: w of the position tells the kind (0 point, 1 spot,
// 2 directional), w of the direction a spot's cosine, alpha of the colour the range.
void shaderForm(const LightSlot& l, Vec4& pos, Vec4& dir, Vec4& color) {
    pos = Vec4(l.position, static_cast<float>(l.kind));
    dir = Vec4(l.axis, l.kind == LightSlot::Spot ? l.cosHalf : 0.f);
    color = Vec4(l.color, l.range);
}

// Whether `m` turns and mirrors only by quarter turns: a box it places is its own world box.
bool axisAligned(const Mat4& m) {
    for (int column = 0; column < 3; ++column) {
        const Vec3 v = glm::abs(Vec3(m[column]));
        const float most = std::max({v.x, v.y, v.z});
        // The comparisons add up as 0 or 1 each: exactly one component may matter beside the
        // largest. A column turned by 45 degrees has two and fails; a column of zeros has none and
        // fails too.
        if ((v.x > 1e-5f * most) + (v.y > 1e-5f * most) + (v.z > 1e-5f * most) != 1)
            return false;
    }
    return true;
}

} // namespace

bool SceneRenderer::ShapeProgram::build(const char* name, const char* fragment, Log& log) {
    if (!program.build(name, shaders::kShapeVertex, fragment, log))
        return false;
    // These uniforms change from draw to draw, so their locations are looked up once here. The
    // ones set once a frame are looked up by name in setFrameUniforms().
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
    const std::string approximate =
        std::string(shaders::kApproximateGammaDefine) + shaders::kShapeFragment;
    // Building stops at the first program that fails; ok_ is then false and draw() only clears the
    // target to black.
    ok_ = shapes_.build("shape", shaders::kShapeFragment, log) &&
          shadowedShapes_.build("shadowed shape", shadowed.c_str(), log) &&
          approximateShapes_.build("approximate shape", approximate.c_str(), log) &&
          sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, log);
    // A core profile refuses to draw without a vertex array bound, even for the sky's triangle,
    // which reads no vertex buffer.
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
    // glClear leaves the depth buffer untouched while the depth mask is off, so the mask goes on
    // before either clear below.
    glDepthMask(GL_TRUE);
    const Camera* camera = world.activeCamera();
    // The counters are reset before the early return, so a frame without a camera reports zeros
    // and not the last frame's figures.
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
    // The order from here matters: collect() uses viewProj_ and aspect_, renderShadow() searches
    // the lights chosen by chooseLights(), and programFor() depends on the shadow slot
    // renderShadow() leaves.
    collect(world, *camera);
    lightsPerDraw_ = static_cast<size_t>(
        std::clamp(world.quality().current().lightsPerDraw, 1, shaders::kMaxLights));
    chooseLights(world, *camera);
    renderShadow(world, *camera, width, height);
    program_ = &programFor(world);
    glUseProgram(program_->program.id());
    setFrameUniforms(world, *camera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Says that culling is off, as the line above made it. setCulling() skips changes by comparing
    // with this value, so it must match the real GL state.
    culling_ = -1;
    for (const Item& item : opaque_)
        drawShape(item);
    setCulling(false, false);
    // The sky after the opaque shapes: only the pixels they left uncovered are shaded.
    if (camera->drawSky)
        drawSky(world);
    // drawSky() switched to its own program. The frame uniforms need no second upload, as GL keeps
    // them with the shape program.
    glUseProgram(program_->program.id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still tested against the opaque depth but write none, so one of them
    // cannot cut away another behind it.
    glDepthMask(GL_FALSE);
    for (const Item& item : blended_)
        drawShape(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    particles_.draw(world, *camera, viewProj_);
    // Counts shapes left after culling; one drawn in many tiles counts once here.
    drawn_ = static_cast<int>(opaque_.size() + blended_.size());
    stats_.drawCalls = meshes_.drawCalls() + (camera->drawSky ? 1 : 0) + (particles_.drawn() > 0);
}

const SceneRenderer::ShapeProgram& SceneRenderer::programFor(const RenderWorld& world) const {
    // A shadow slot takes precedence over approximateGamma, as no program is built with both
    // defines.
    if (shadowSlot_ >= 0)
        return shadowedShapes_;
    return world.quality().current().approximateGamma ? approximateShapes_ : shapes_;
}

void SceneRenderer::collect(const RenderWorld& world, const Camera& camera) {
    opaque_.clear();
    blended_.clear();
    frustum_ = Frustum::fromViewProjection(viewProj_);
    eye_ = camera.object().position();
    const Vec3 eye = eye_;
    // A shape whose box holds the near plane's corners is seen from inside: both sides drawn.
    const float t = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
    // Distance from the eye to a corner of the near plane. With nearClip 0.1, a 90 degree field of
    // view and aspect 2, t is 1 and the reach 0.1 * sqrt(6), about 0.245.
    const float reach = camera.nearClip * std::sqrt(1 + t * t * (1 + aspect_ * aspect_));
    occluders_.begin(eye, reach);
    for (const MeshRenderer* r : world.renderers()) {
        if (r->color.a <= 0.f)
            continue;
        const Bounds box = r->worldBounds();
        if (!frustum_.intersects(box))
            continue;
        const bool blended = r->color.a < 1.f;
        const bool inside = glm::all(glm::greaterThanEqual(eye, box.min - reach)) &&
                            glm::all(glm::lessThanEqual(eye, box.max + reach));
        // Back faces are dropped only for opaque shapes seen from outside: a blended shape shows
        // its far side through the near one, and from inside the back faces are all there is to
        // see.
        const Item item{r, box, glm::length(box.center() - eye), !blended && !inside};
        (blended ? blended_ : opaque_).push_back(item);
        // Only an opaque box without an oblique turn fills its world bounds. A sphere or a tilted
        // box leaves gaps there, and shapes visible through them would be dropped.
        if (!blended && r->shape == "box" && axisAligned(r->object().localToWorld()))
            occluders_.offer(box);
    }
    const auto hidden = [this](const Item& item) { return occluders_.hides(item.box); };
    // Done after the loop because an occluder may come later in the list than the shape it covers.
    // An occluder in opaque_ does not hide itself, since its box is not beyond its own far side.
    std::erase_if(opaque_, hidden);
    std::erase_if(blended_, hidden);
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
    // Lets a sky lying exactly at the cleared depth pass, which GL_LESS would reject. Both depth
    // settings are put back after the draw for the shapes that follow.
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
    // The shadow map stays on texture unit 1 for the frame; unit 0 is made active again so that
    // later texture binds do not replace it.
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
    for (const Light* light : world.lights())
        frameLights_.push_back(slotFor(*light, eye));
    std::sort(frameLights_.begin(), frameLights_.end(),
              [](auto& a, auto& b) { return a.score < b.score; });
    // Leaves one place for the view light, which goes in front whatever the scores say, so the
    // list never exceeds kMaxLights. Inserting it moves the others up by one; shadowSlot_ and
    // drawLights_ index this final list.
    frameLights_.resize(std::min<size_t>(frameLights_.size(), shaders::kMaxLights - 1));
    frameLights_.insert(frameLights_.begin(),
                        LightSlot{LightSlot::Point, eye + camera.object().up() * 0.15f, Vec3(0),
                                  std::max(viewLight_.range, 0.01f), 1, viewLight_.color, 0,
                                  nullptr});
}

// The first chosen spot or directional light casts shadows, at the levels that draw them.
void SceneRenderer::renderShadow(const RenderWorld& world, const Camera& camera, int width,
                                 int height) {
    shadowSlot_ = -1;
    if (!shadows_.ok() || !world.quality().current().shadows)
        return;
    // Slots are in score order, so a directional light is taken before a spot. The view light is
    // passed over: it is a point light with no Light behind it, and slot.light is read below for a
    // spot.
    for (size_t i = 0; i < frameLights_.size() && shadowSlot_ < 0; ++i)
        if (frameLights_[i].light && frameLights_[i].kind != LightSlot::Point)
            shadowSlot_ = static_cast<int>(i);
    if (shadowSlot_ < 0)
        return;
    const LightSlot& slot = frameLights_[static_cast<size_t>(shadowSlot_)];
    const Vec3 ahead = camera.object().position() + camera.object().forward() * 6.f;
    const Mat4 lightViewProj =
        slot.kind == LightSlot::Directional
            ? ShadowMap::directional(slot.axis, ahead, 24.f)
            : ShadowMap::spot(slot.position, slot.axis, slot.light->spotAngle, slot.range);
    casters_.clear();
    // Casters come from the whole world and not from opaque_: a shape outside the view, or hidden
    // from the eye, can still throw its shadow into the picture.
    for (const MeshRenderer* r : world.renderers())
        if (r->castShadows && r->color.a >= 1.f)
            casters_.push_back(r);
    shadows_.render(lightViewProj, casters_, meshes_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
}

// Only the lights that reach the shape's box go to the shader (at most the level's number of
// them, the strongest): most shapes see two or three.
int SceneRenderer::uploadLightsFor(const Bounds& box) {
    // draw() clamps lightsPerDraw_ to kMaxLights, so n cannot run past these arrays.
    Vec4 pos[shaders::kMaxLights], dir[shaders::kMaxLights], color[shaders::kMaxLights];
    GLsizei n = 0;
    int shadowIndex = -1;
    lightsFor(frameLights_, box, lightsPerDraw_, drawLights_);
    for (size_t k : drawLights_) {
        shaderForm(frameLights_[k], pos[n], dir[n], color[n]);
        // shadowSlot_ counts in the frame's list, the uniform in this draw's shorter one: with
        // slot 3 and drawLights_ holding 0, 3 and 5, the index sent is 1. It stays -1 when the
        // shadowed light is not among this draw's lights.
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
    const Color c = r.color;
    // Colour, emission and highlight hold for the whole shape and are set once; matrices and
    // lights follow for each part or tile.
    glUniform4f(program_->color, c.r, c.g, c.b, std::clamp(c.a, 0.f, 1.f));
    glUniform1f(program_->emission, std::max(r.emission, 0.f));
    glUniform1f(program_->highlight, std::clamp(r.highlight, 0.f, 1.f));
    forEachPart(r, [this, &item](ShapeMeshes::Kind kind, const Mat4& model) {
        drawTiledPart(item, kind, model);
    });
}

// A big box or plane goes in tiles, each lit by the lights that reach it; the rest whole.
void SceneRenderer::drawTiledPart(const Item& item, ShapeMeshes::Kind kind, const Mat4& model) {
    tiles_.clear();
    if (kind == ShapeMeshes::Box)
        boxTiles(model, eye_, item.cullBackFaces, frustum_, tiles_);
    else if (kind == ShapeMeshes::Plane)
        planeTiles(model, frustum_, tiles_);
    // Without tiles the part is drawn whole, with the lights chosen for the box of the entire
    // shape.
    if (tiles_.empty()) {
        drawLit(item.box, [&] { drawPart(kind, model, item.cullBackFaces); });
        return;
    }
    // Tiles are drawn as Face, so drawPart() can no longer tell a plane by its kind. Culling has
    // to be ruled out here, or a tiled plane would vanish when seen from behind.
    const bool cull = item.cullBackFaces && kind == ShapeMeshes::Box;
    // Tiles are tested one by one, as a large shape that is partly visible may still have tiles
    // wholly behind an occluder.
    for (const ShapeTile& tile : tiles_)
        if (!occluders_.hides(tile.box))
            drawLit(tile.box, [&] { drawPart(ShapeMeshes::Face, tile.model, cull); });
}

// Uploads the lights reaching `box`, then draws; while counting, the samples drawn are added up.
template <class Draw> void SceneRenderer::drawLit(const Bounds& box, const Draw& draw) {
    const int lights = uploadLightsFor(box);
    if (!counting_) {
        draw();
        return;
    }
    glBeginQuery(GL_SAMPLES_PASSED, query_);
    draw();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0; // the 32-bit query also links in the page (GLES 3.0)
    // Asking for the result right after the draw makes the CPU wait for the GPU, a cost paid only
    // while counting.
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
    stats_.litSamples += static_cast<long long>(samples);
    stats_.hiddenDraws += samples == 0;
    // Samples times lights: 300 samples with 3 lights add 900.
    stats_.lightEvaluations += static_cast<long long>(samples) * lights;
}

void SceneRenderer::drawPart(ShapeMeshes::Kind kind, const Mat4& model, bool cullBackFaces) {
    const glm::mat3 m(model);
    const float det = glm::determinant(m);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: a
    // stretch by 2 along x scales a normal's x by 0.5. A shape flattened to nearly no volume has
    // no usable inverse, so the matrix itself serves.
    const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(m)) : m;
    // A negative determinant means the matrix mirrors the shape, which reverses the winding of its
    // faces.
    setCulling(cullBackFaces && kind != ShapeMeshes::Plane, det < 0);
    glUniformMatrix4fv(program_->model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program_->normalMat, 1, GL_FALSE, glm::value_ptr(normal));
    meshes_.draw(kind);
}

// Culling the faces turned away halves what a closed shape rasterises and shades. The scene's
// axes are left-handed, so a face wound counter-clockwise seen from outside reaches the screen
// clockwise, unless the shape is mirrored.
void SceneRenderer::setCulling(bool on, bool mirrored) {
    // The state is -1 for off, 0 for culling with clockwise fronts and 1 for a mirrored shape.
    // Going between 0 and 1 leaves culling enabled and only changes the front face.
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
