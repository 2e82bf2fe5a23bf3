/*
 * Draws shadow casters as seen from one light into a depth texture the object owns. A caller gets
 * a view-projection from directional() or spot(), passes it to render(), then hands matrix() and
 * texture() to the shadowed shape shader. Construction and render() both leave framebuffer 0
 * bound. The destructor also needs the GL context.
 */
#include "platform/frontend/ShadowMap.h"

#include "platform/frontend/SceneShaders.h"
#include "platform/frontend/ShapeMeshes.h"
#include "platform/render/MeshRenderer.h"

#include <SDL_opengl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

// lookAt breaks down when up is parallel to the view, so within about 18 degrees of vertical the x
// axis is used. The direction must not be zero.
Vec3 upFor(Vec3 direction) {
    return std::abs(glm::normalize(direction).y) > 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
}

} // namespace

ShadowMap::ShadowMap(Log& log) {
    const bool built =
        depth_.build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment, log);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the texture readable through sampler2DShadow: a look-up yields 1 where the point is no
    // deeper than the stored depth, so 1 means lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // With no colour attachment, drawing and reading colour are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    ok_ = built && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// For extent 20 the eye sits 40 m before the centre and depth runs to 80 m, so casters well
// outside the box towards the light still count.
Mat4 ShadowMap::directional(Vec3 direction, Vec3 centre, float extent) {
    const Vec3 d = glm::normalize(direction);
    const Mat4 view = glm::lookAt(centre - d * extent * 2.f, centre, upFor(d));
    const float h = extent * 0.5f;
    return glm::ortho(-h, h, -h, h, 0.1f, extent * 4.f) * view;
}

Mat4 ShadowMap::spot(Vec3 position, Vec3 direction, float angleDegrees, float range) {
    const Vec3 d = glm::normalize(direction);
    const Mat4 view = glm::lookAt(position, position + d, upFor(d));
    // At 180 degrees the projection's tangent would be infinite.
    const float angle = glm::radians(std::clamp(angleDegrees, 1.f, 179.f));
    return glm::perspective(angle, 1.f, 0.05f, std::max(range, 0.1f)) * view;
}

void ShadowMap::render(const Mat4& lightViewProjection,
                       const std::vector<const MeshRenderer*>& casters, const ShapeMeshes& meshes) {
    // Clip space -1..1 to texture space 0..1.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    matrix_ = bias * lightViewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the light, more on steep slopes, so lit surfaces do
    // not shadow themselves.
    glPolygonOffset(1.5f, 2.f);
    glUseProgram(depth_.id());
    glUniformMatrix4fv(depth_.uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    const int model = depth_.uniform("uModel");
    for (const MeshRenderer* r : casters)
        forEachPart(*r, [&](ShapeMeshes::Kind kind, const Mat4& m) {
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
            meshes.drawCoarse(kind);
        });
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace nl
