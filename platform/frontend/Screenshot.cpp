#include "platform/frontend/Screenshot.h"

#include <SDL_opengl.h>
#include <stb_image_write.h>

#include <cstdio>

namespace nl {

uint32_t Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Widened before multiplying so that a large image cannot overflow int.
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // Red ends up in the top byte: 255, 0, 0, 255 gives 0xFF0000FF.
    return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
           static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
}

Image readFramebuffer(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Rows must be packed without padding to match the buffer size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL_BACK names a buffer of the default framebuffer, so that one must be bound.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

bool writePng(const Image& image, const std::string& file) {
    if (image.width <= 0 || image.height <= 0)
        return false;
    // Opaque copy: the back buffer's alpha is whatever blending left there.
    std::vector<uint8_t> pixels = image.rgba;
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // Encoded in memory and written here, so that a short write or a failed close (a full
    // disk, /dev/full) is seen: the image library's own file writing checks neither.
    std::vector<unsigned char> png;
    auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<unsigned char*>(data);
        static_cast<std::vector<unsigned char>*>(out)->insert(
            static_cast<std::vector<unsigned char>*>(out)->end(), bytes, bytes + size);
    };
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png_to_func(append, &png, image.width, image.height, 4,
                                          pixels.data(), image.width * 4);
    stbi_flip_vertically_on_write(0);
    std::FILE* f = ok ? std::fopen(file.c_str(), "wb") : nullptr;
    if (!f)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return (std::fclose(f) == 0) && written;
}

} // namespace nl
