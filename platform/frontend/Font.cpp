/*
 * Bakes fixed ranges of characters from a font file into one texture and lays out UTF-8 text from
 * it. load() must succeed before anything is visible; it fills the sorted glyph table that find()
 * searches and uploads the atlas. Glyph metrics are stored at the baked size, and measure() and
 * draw() scale them to the requested one. wrap() relies on measure(), so line breaks agree with
 * what draw() puts out.
 */
#include "platform/frontend/Font.h"

#include "platform/core/Log.h"
#include "platform/frontend/UiBatch.h"

#include <SDL_opengl.h>
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace nl {
namespace {

// Side of the square atlas in texels. At one byte per texel it takes 4 MiB.
constexpr int kAtlas = 2048;

// A run of `count` code points starting at `first`: {32, 224} covers 32 to 255. Characters outside
// the runs are shown as '?'.
struct Range {
    int first, count;
};
constexpr Range kRanges[] = {{32, 224}, {0x2010, 32}, {0x2190, 112}, {0x25A0, 96}};

} // namespace

// Decodes one UTF-8 character and moves `i` past it; `i` must be inside the text. Malformed input
// gives '?' and still advances by at least one byte, so callers' loops end.
char32_t nextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i++);
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    // A stray continuation byte or a sequence cut off by the end of the text. The negative case
    // has to be tested first, before the cast to an unsigned type.
    if (extra < 0 || i + static_cast<size_t>(extra) > text.size())
        return U'?';
    // Keeps the payload bits of the lead byte. For C3 A9, `extra` is 1, the mask is 1F and c
    // starts as 3; adding the six bits 29 gives E9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // `i` stays on the offending byte, so a valid character right after a broken one is still
        // read.
        if ((byte(i) & 0xC0) != 0x80)
            return U'?';
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

Font::~Font() {
    if (texture_)
        glDeleteTextures(1, &texture_);
}

bool Font::load(const std::string& file, Log& log) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // On failure the glyph table stays empty, so measure() returns 0 and draw() adds nothing.
    if (data.empty() ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        log.error("font " + file + " cannot be read; texts are not drawn");
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // stb_truetype gives the descent as a negative number, so the difference is the full height.
    // An ascent of 800 with a descent of -200 gives 0.8.
    ascent_ = static_cast<float>(ascent) / static_cast<float>(ascent - descent);

    texture_ = upload(bake(data, file, log));
    return true;
}

std::vector<unsigned char> Font::bake(const std::vector<unsigned char>& data,
                                      const std::string& file, Log& log) {
    std::vector<unsigned char> pixels(kAtlas * kAtlas);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, pixels.data(), kAtlas, kAtlas, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, 2, 1);
    for (const Range& range : kRanges) {
        std::vector<stbtt_packedchar> chars(static_cast<size_t>(range.count));
        if (!stbtt_PackFontRange(&pack, data.data(), 0, kBakedPx, range.first, range.count,
                                 chars.data()))
            log.warning("font atlas full: some characters of " + file + " show as '?'");
        for (int k = 0; k < range.count; ++k) {
            // Each quad is taken with the pen at 0, so its corners are offsets from the pen and x
            // ends up as the advance.
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(chars.data(), kAtlas, kAtlas, k, &x, &y, &q, 0);
            const auto& pc = chars[static_cast<size_t>(k)];
            // The space is kept despite having nothing to draw, because its advance is needed.
            if (pc.x1 == pc.x0 && range.first + k != ' ')
                continue; // not in the font
            glyphs_.push_back({static_cast<char32_t>(range.first + k),
                               Glyph{q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x}});
        }
    }
    stbtt_PackEnd(&pack);
    // find() does a binary search and needs this order.
    std::sort(glyphs_.begin(), glyphs_.end(), [](auto& a, auto& b) { return a.first < b.first; });

    return pixels;
}

unsigned Font::upload(const std::vector<unsigned char>& pixels) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter expects mipmaps. None are made here, so without this line the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

const Font::Glyph* Font::find(char32_t c) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), c,
                               [](auto& g, char32_t v) { return g.first < v; });
    if (it != glyphs_.end() && it->first == c)
        return &it->second;
    // Falls back to the '?' glyph. The test stops the recursion when that one is missing too.
    return c == U'?' ? nullptr : find(U'?');
}

// Line breaks get no special treatment: '\n' is outside the baked ranges and would count as a '?'.
// Split the text with wrap() first.
float Font::measure(std::string_view text, float px) const {
    float width = 0;
    for (size_t i = 0; i < text.size();)
        if (const Glyph* g = find(nextCodePoint(text, i)))
            width += g->advance;
    return width * px / kBakedPx;
}

void Font::draw(UiBatch& batch, std::string_view text, Vec2 origin, float px, Color color) const {
    const float k = px / kBakedPx;
    float pen = origin.x;
    for (size_t i = 0; i < text.size();) {
        const Glyph* g = find(nextCodePoint(text, i));
        if (!g)
            continue;
        // Baked offsets grow downwards and the screen's y grows upwards, so y1 gives the bottom
        // edge. With k = 0.5, y0 = -20 and y1 = 4, the glyph spans from 2 below the baseline to 10
        // above it.
        const Vec2 min(pen + g->x0 * k, origin.y - g->y1 * k);
        const Vec2 size((g->x1 - g->x0) * k, (g->y1 - g->y0) * k);
        if (size.x > 0 && size.y > 0)
            batch.glyph(min, size, Vec2(g->u0, g->v0), Vec2(g->u1, g->v1), color);
        pen += g->advance * k;
    }
}

// Fills lines greedily and starts a new one at every '\n'. Empty text gives one empty line, and a
// final '\n' adds an empty line at the end.
std::vector<std::string> Font::wrap(std::string_view text, float px, float width) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        const std::string_view para =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        std::string line;
        size_t w = 0;
        while (w < para.size()) {
            size_t next = para.find(' ', w);
            const std::string_view word =
                para.substr(w, next == std::string_view::npos ? next : next - w);
            const std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word of a line is accepted whatever its width, so a word wider than
            // `width` stands alone and sticks out instead of being split.
            if (!line.empty() && measure(candidate, px) > width) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            w = next == std::string_view::npos ? para.size() : next + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace nl
