/*
 * Rasterises a line of text with stb_truetype and blends it into an RGBA image on the CPU. load()
 * has to succeed first: until then measure() returns 0 and draw() leaves the image alone. Both
 * walk the text by code point and add the same scaled advances, without kerning, so a measured
 * width is the distance draw() moves along the line.
 */
#include "platform/frontend/ImageText.h"

#include "platform/frontend/Font.h"

#include <fstream>
#include <iterator>
#include <stb_truetype.h>
#include <vector>

namespace nl {

// stbtt_fontinfo points into the font's bytes and does not copy them, so the two live together and
// `data` must stay unchanged after stbtt_InitFont.
struct ImageText::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

ImageText::ImageText() = default;
ImageText::~ImageText() = default;

bool ImageText::load(std::string& error) {
    auto face = std::make_unique<Face>();
    std::ifstream in(NL_FONT_FILE, std::ios::binary);
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->data.empty() ||
        !stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
        error = std::string("font ") + NL_FONT_FILE + " cannot be read";
        return false;
    }
    // Stored only once the font has parsed, so a failed load keeps the face held before.
    face_ = std::move(face);
    return true;
}

float ImageText::measure(std::string_view text, float px) const {
    if (!face_)
        return 0;
    const float scale = stbtt_ScaleForPixelHeight(&face_->info, px);
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(nextCodePoint(text, i)), &advance, &bearing);
        width += advance * scale;
    }
    return width;
}

void ImageText::draw(Image& image, std::string_view text, float x, float y, float px, uint8_t r,
                     uint8_t g, uint8_t b) const {
    if (!face_)
        return;
    const float scale = stbtt_ScaleForPixelHeight(&face_->info, px);
    for (size_t i = 0; i < text.size();) {
        const int c = static_cast<int>(nextCodePoint(text, i));
        int w = 0, h = 0, ox = 0, oy = 0, advance = 0, bearing = 0;
        // A glyph without an outline, such as a space, has w and h of 0: nothing is blended and
        // only x advances.
        unsigned char* glyph = stbtt_GetCodepointBitmap(&face_->info, scale, scale, c, &w, &h, &ox, &oy);
        for (int gy = 0; gy < h; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                // Glyph rows count down from the top; the image's count up.
                const int px0 = static_cast<int>(x) + ox + gx, py0 = static_cast<int>(y) - oy - gy;
                if (px0 < 0 || py0 < 0 || px0 >= image.width || py0 >= image.height)
                    continue;
                const float a = glyph[gy * w + gx] / 255.f;
                uint8_t* p = &image.rgba[(static_cast<size_t>(py0) * image.width + px0) * 4];
                // Moves each channel towards the text colour by the glyph's coverage: 100 towards
                // 200 at a = 0.5 gives 150. The image's alpha byte stays as it was.
                p[0] = static_cast<uint8_t>(p[0] + (r - p[0]) * a);
                p[1] = static_cast<uint8_t>(p[1] + (g - p[1]) * a);
                p[2] = static_cast<uint8_t>(p[2] + (b - p[2]) * a);
            }
        stbtt_FreeBitmap(glyph, nullptr);
        stbtt_GetCodepointHMetrics(&face_->info, c, &advance, &bearing);
        x += advance * scale;
    }
}

} // namespace nl
