/*
 * Rebuilds one vertex list on the CPU each frame, six vertices a particle, and draws it in a
 * single call. Particles are blended in the order the emitters hold them, without sorting by
 * depth. Expects the scene's depth to be in the bound framebuffer already.
 */
#include "platform/frontend/ParticleRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/frontend/SceneShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderWorld.h"

#include <SDL_opengl.h>
#include <glm/gtc/type_ptr.hpp>

namespace nl {

ParticleRenderer::ParticleRenderer(Log& log) {
    program_.build("particles", shaders::kParticleVertex, shaders::kParticleFragment, log);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array remembers the buffer and layout set below. A vertex is 9 floats, or 36
    // bytes: position at byte 0, corner at 12, colour at 20.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void ParticleRenderer::draw(const RenderWorld& world, const Camera& camera, const Mat4& viewProjection) {
    vertices_.clear();
    drawn_ = 0;
    // Halved because the corners run from -1 to 1: a size of 2 puts them 1 unit either side of the
    // centre, making a quad 2 units wide.
    const Vec3 right = camera.object().right() * 0.5f;
    const Vec3 up = camera.object().up() * 0.5f;
    const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const ParticleEmitter* e : world.emitters())
        for (const Particle& p : e->particles()) {
            const float size = e->sizeOf(p);
            const Color c = e->colorOf(p);
            for (Vec2 k : corners) {
                const Vec3 at = p.position + (right * k.x + up * k.y) * size;
                // The order must match the attribute offsets set in the constructor.
                for (float v : {at.x, at.y, at.z, k.x, k.y, c.r, c.g, c.b, c.a})
                    vertices_.push_back(v);
            }
            ++drawn_;
        }
    if (vertices_.empty() || !program_.id())
        return;
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the scene's depth but do not write their own, or the clear edge
    // of one quad would cut holes in those behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    // One particle gives 54 floats, and 54 / 9 = 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Must be switched on again, since a depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
}

} // namespace nl
