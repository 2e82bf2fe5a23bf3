#pragma once
// A TrueType font baked once into a glyph atlas (stb_truetype) and drawn at any pixel size by
// scaling: Latin-1 plus arrows and geometric shapes; other characters show as '?'. Needs a
// current GL context. Internal to the front end.
#include "platform/core/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Log;
class UiBatch;

class Font {
  public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Reads and bakes `file`; false (and an error naming the file on `log`) when it cannot.
    bool load(const std::string& file, Log& log);
    /// True once loaded.
    bool loaded() const { return texture_ != 0; }
    /// The atlas texture (one red channel of coverage), 0 before load.
    unsigned texture() const { return texture_; }

    /// Width of one line of UTF-8 `text` at `px` pixels of character height.
    float measure(std::string_view text, float px) const;
    /// Distance between baselines at `px`.
    float lineHeight(float px) const { return px * 1.2f; }
    /// Height above the baseline of capitals at `px`.
    float ascent(float px) const { return px * ascent_; }
    /// Adds one line of `text` with its baseline starting at `origin`.
    void draw(UiBatch& batch, std::string_view text, Vec2 origin, float px, Color color) const;
    /// Splits `text` into lines no wider than `width` at `px` (at '\n' and between words).
    std::vector<std::string> wrap(std::string_view text, float px, float width) const;

  private:
    struct Glyph {
        float x0, y0, x1, y1; // quad relative to the pen, baked pixels, y down
        float u0, v0, u1, v1; // atlas coordinates
        float advance;        // baked pixels
    };
    const Glyph* find(char32_t c) const;
    std::vector<unsigned char> bake(const std::vector<unsigned char>& data, const std::string& file,
                                    Log& log);
    static unsigned upload(const std::vector<unsigned char>& pixels);

    static constexpr float kBakedPx = 64;
    std::vector<std::pair<char32_t, Glyph>> glyphs_; // sorted by code point
    unsigned texture_ = 0;
    float ascent_ = 0.75f;
};

/// Decodes the next UTF-8 code point of `text` at `i` and advances `i` (bad bytes give '?').
char32_t nextCodePoint(std::string_view text, size_t& i);

} // namespace nl
