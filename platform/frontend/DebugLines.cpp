/*
 * Collects coloured lines as plain floats in memory and draws them in a single call. Each line()
 * appends two vertices to the shared list; flush() uploads the list, draws it and empties it, so
 * lines must be queued again for every flush.
 */
#include "platform/frontend/DebugLines.h"

#include "platform/frontend/SceneShaders.h"

#include <SDL_opengl.h>
#include <glm/gtc/type_ptr.hpp>

namespace nl {

DebugLines::DebugLines(Log& log) {
    program_.build("lines", shaders::kLineVertex, shaders::kLineFragment, log);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // A vertex is 7 floats, 28 bytes apart: position at offset 0, colour at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

DebugLines::~DebugLines() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void DebugLines::line(Vec3 a, Vec3 b, Color c) {
    for (float v : {a.x, a.y, a.z, c.r, c.g, c.b, c.a, b.x, b.y, b.z, c.r, c.g, c.b, c.a})
        vertices_.push_back(v);
}

void DebugLines::flush(const Mat4& viewProjection) {
    // Without a usable program the list is still emptied, or it would grow with every frame.
    if (vertices_.empty() || !program_.id()) {
        vertices_.clear();
        return;
    }
    // Depth-tested against the drawn scene, so walls hide what lies behind them.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Lines test depth but do not write it, so blended lines leave the scene's depth values
    // intact.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size() / 7));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    vertices_.clear();
}

} // namespace nl
