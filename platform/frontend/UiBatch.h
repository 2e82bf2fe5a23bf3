#pragma once
// A batch of screen-space quads for the user interface: plain, rounded and round shapes
// (antialiased in the shader) and text glyphs from the font atlas. Positions are pixels with
// the origin at the bottom-left. Needs a current GL context. Internal to the front end.
#include "platform/core/MathTypes.h"
#include "platform/frontend/GlProgram.h"

#include <vector>

namespace nl {

class Log;

class UiBatch {
  public:
    /// How a quad is filled.
    /// Noise is moving static (grey grain over the colour), its grain chosen by the noise seed.
    enum class Fill { Plain = 0, Glyph = 1, Circle = 2, Ring = 3, Rounded = 4, Noise = 5 };

    /// Builds the shader (errors go to `log`) and the vertex buffer.
    explicit UiBatch(Log& log);
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();
    /// True when the shader compiled.
    bool ok() const { return ok_; }

    /// Adds a rectangle from `min` of `size` pixels (sizes <= 0 add nothing).
    void rect(Vec2 min, Vec2 size, Color color, Fill fill = Fill::Plain);
    /// Adds a glyph quad with atlas coordinates uv0..uv1.
    void glyph(Vec2 min, Vec2 size, Vec2 uv0, Vec2 uv1, Color color);
    /// Draws everything added since the last flush over a `width` x `height` screen, with
    /// `fontTexture` as the glyph atlas, and empties the batch.
    void flush(int width, int height, unsigned fontTexture);
    /// The grain of Noise quads added from now on (any value; a new one each frame animates it).
    void setNoiseSeed(float seed) { noiseSeed_ = seed; }
    /// Quads added since the last flush.
    size_t size() const { return vertices_.size() / (kFloats * 6); }

  private:
    static constexpr int kFloats = 14; // x y u v, r g b a, fill localX localY seed, w h
    // Consecutive quads drawn by one program, in the order added.
    struct Run {
        bool noise;
        int firstVertex, vertices;
    };
    void push(Vec2 min, Vec2 size, Vec2 uv0, Vec2 uv1, Color color, Fill fill);
    void useProgram(const GlProgram& program, int width, int height);

    GlProgram program_;
    // Static has its own small program: in the interface's, a software renderer would run
    // every other fill's code for each of its pixels too, over the whole screen.
    GlProgram noise_;
    unsigned grain_ = 0; // the static's tile of grey values
    std::vector<Run> runs_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    bool ok_ = false;
    std::vector<float> vertices_;
    float noiseSeed_ = 0;
};

} // namespace nl
