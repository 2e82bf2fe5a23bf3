#pragma once
// Frame captures: the pixels of the frame just drawn, and writing them as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace nl {

/// An RGBA image, 8 bits per channel, rows from the bottom of the screen up (GL order).
struct Image {
    /// Width and height in pixels, >= 0.
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes.
    std::vector<uint8_t> rgba;

    /// The pixel at (x, y) from the bottom-left, as 0xRRGGBBAA; 0 outside the image.
    uint32_t at(int x, int y) const;
};

/// Reads the bound framebuffer's back buffer (before the swap); needs a current GL context.
Image readFramebuffer(int width, int height);
/// Writes `image` top row first as a PNG; false when the file cannot be written or it is empty.
bool writePng(const Image& image, const std::string& file);

} // namespace nl
