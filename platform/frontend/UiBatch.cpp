#include "platform/frontend/UiBatch.h"

#include <SDL_opengl.h>

namespace nl {
namespace {

// One body for GL 3.3 core and GLES 3.0 (see GlProgram).
const char* const kVertex = R"(
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape; // fill, local x, local y (-1..1), unused
layout(location = 3) in vec2 aSize;  // quad size in pixels
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec3 vShape;
out vec2 vSize;
void main() {
    vUv = aPosUv.zw;
    vColor = aColor;
    vShape = aShape.xyz;
    vSize = aSize;
    gl_Position = vec4(aPosUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vShape;
in vec2 vSize;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    float a = 1.0;
    vec2 p = vShape.yz * vSize * 0.5;
    float r = min(vSize.x, vSize.y) * 0.5;
    if (vShape.x > 0.5 && vShape.x < 1.5) {
        a = texture(uFont, vUv).r;
    } else if (vShape.x > 1.5 && vShape.x < 2.5) {
        a = clamp(0.5 - (length(p) - r + 0.5), 0.0, 1.0);
    } else if (vShape.x > 2.5 && vShape.x < 3.5) {
        a = clamp(0.5 - (abs(length(p) - r * 0.88) - r * 0.1), 0.0, 1.0);
    } else if (vShape.x > 3.5) {
        float rr = min(r, 12.0);
        vec2 q = abs(p) - (vSize * 0.5 - vec2(rr));
        a = clamp(0.5 - (length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - rr + 0.5), 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

} // namespace

UiBatch::UiBatch(Log& log) {
    ok_ = program_.build("ui", kVertex, kFragment, log);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloats * sizeof(float);
    auto at = [](int floats) { return reinterpret_cast<void*>(static_cast<size_t>(floats) * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(4));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(8));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(12));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::rect(Vec2 min, Vec2 size, Color color, Fill fill) {
    if (size.x <= 0 || size.y <= 0 || color.a <= 0)
        return;
    push(min, size, Vec2(0), Vec2(0), color, fill);
}

void UiBatch::glyph(Vec2 min, Vec2 size, Vec2 uv0, Vec2 uv1, Color color) {
    push(min, size, uv0, uv1, color, Fill::Glyph);
}

void UiBatch::push(Vec2 min, Vec2 size, Vec2 uv0, Vec2 uv1, Color c, Fill fill) {
    const Vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (Vec2 k : corners) {
        const Vec2 p = min + size * k;
        // Glyph atlases run top to bottom, screen y runs bottom to top.
        const Vec2 uv(uv0.x + (uv1.x - uv0.x) * k.x, uv1.y + (uv0.y - uv1.y) * k.y);
        const Vec2 local = k * 2.f - 1.f;
        for (float v : {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a, static_cast<float>(fill), local.x, local.y, 0.f,
                        size.x, size.y})
            vertices_.push_back(v);
    }
}

void UiBatch::flush(int width, int height, unsigned fontTexture) {
    if (vertices_.empty() || !ok_) {
        vertices_.clear();
        return;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.uniform("uFont"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    vertices_.clear();
}

} // namespace nl
