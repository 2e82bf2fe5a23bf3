/*
 * Collects interface quads as plain floats during a frame and draws them in one upload at flush.
 * rect and glyph both go through push, which appends six vertices and groups neighbouring quads by
 * the program they need. flush replays those groups in the order added, so later quads blend over
 * earlier ones, then empties the batch. The grain texture for the noise program is made once, in
 * the constructor.
 */
#include "platform/frontend/UiBatch.h"

#include "platform/frontend/SceneShaders.h"

#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

namespace nl {
namespace {

// An integer hash whose every output bit depends on every input bit: no pattern shows.
uint32_t mix(uint32_t x) {
    // Xor-shifts and multiplications by odd numbers can each be undone modulo 2^32, so different
    // inputs never give the same 32-bit result. Zero maps to zero.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    return x ^ (x >> 16);
}

// The static's grain: a grey value per texel, the same in every run.
unsigned makeGrain() {
    std::vector<uint8_t> texels(shaders::kGrainSize * shaders::kGrainSize);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<uint8_t>(mix(static_cast<uint32_t>(i)) >> 24);
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed bytes, while GL by default expects each row to start on a multiple
    // of 4. The default is put back after the upload for other textures.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, shaders::kGrainSize, shaders::kGrainSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

} // namespace

UiBatch::UiBatch(Log& log) {
    // If the first build fails the second is not tried. The GL objects below are created either
    // way, and flush then draws nothing.
    ok_ = program_.build("ui", shaders::kUiVertex, shaders::kUiFragment, log) &&
          noise_.build("static", shaders::kUiVertex, shaders::kStaticFragment, log);
    grain_ = makeGrain();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The attributes split the 14 floats as 4 + 4 + 4 + 2, in the order push writes them. A change
    // to kFloats or that order must be made in both places and in the shaders.
    const GLsizei stride = kFloats * sizeof(float);
    auto at = [](int floats) {
        return reinterpret_cast<void*>(static_cast<size_t>(floats) * sizeof(float));
    };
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
    glDeleteTextures(1, &grain_);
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
    const bool noise = fill == Fill::Noise;
    // A run starts only when the program changes, and its first vertex is taken before this quad
    // is appended. Plain, Plain, Noise, Glyph gives runs starting at vertices 0, 12 and 18, with
    // 12, 6 and 6 vertices.
    if (runs_.empty() || runs_.back().noise != noise)
        runs_.push_back({noise, static_cast<int>(vertices_.size() / kFloats), 0});
    runs_.back().vertices += 6;
    const Vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (Vec2 k : corners) {
        const Vec2 p = min + size * k;
        // Glyph atlases run top to bottom, screen y runs bottom to top.
        const Vec2 uv(uv0.x + (uv1.x - uv0.x) * k.x, uv1.y + (uv0.y - uv1.y) * k.y);
        // Maps the corners from 0..1 to -1..1, which puts (0, 0) at the quad's centre.
        const Vec2 local = k * 2.f - 1.f;
        // The seed is stored with each vertex, so setNoiseSeed leaves quads already added
        // unchanged.
        for (float v : {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a, static_cast<float>(fill), local.x,
                        local.y, noiseSeed_, size.x, size.y})
            vertices_.push_back(v);
    }
}

void UiBatch::useProgram(const GlProgram& program, int width, int height) {
    glUseProgram(program.id());
    // Uniforms belong to one program, so each program needs its own screen size; glUniform2f acts
    // on the program just bound.
    glUniform2f(program.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
}

void UiBatch::flush(int width, int height, unsigned fontTexture) {
    if (vertices_.empty() || !ok_) {
        // Dropping the quads here too keeps the batch from growing each frame when the shaders
        // failed to build.
        vertices_.clear();
        runs_.clear();
        return;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useProgram(program_, width, height);
    glUniform1i(program_.uniform("uFont"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, grain_);
    // Back to unit 0, so the font lands where uFont reads it and the grain stays on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        useProgram(run.noise ? noise_ : program_, width, height);
        if (run.noise)
            glUniform1i(noise_.uniform("uGrain"), 1);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertices);
    }
    glBindVertexArray(0);
    // Depth testing and culling stay off on return; whatever draws next must enable them if it
    // needs them.
    glDisable(GL_BLEND);
    vertices_.clear();
    runs_.clear();
}

} // namespace nl
