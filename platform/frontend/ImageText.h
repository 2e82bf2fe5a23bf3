#pragma once
// Text written into an image on the CPU, for pictures made without a window (the scene map):
// the build's font, one line at a time.
#include "platform/frontend/Screenshot.h"

#include <memory>
#include <string>
#include <string_view>

namespace nl {

class ImageText {
  public:
    ImageText();
    ~ImageText();

    /// Reads the build's font; false with `error` naming the file when it cannot.
    bool load(std::string& error);
    /// Width in pixels of `text` at `px` pixels of character height (0 before load).
    float measure(std::string_view text, float px) const;
    /// Blends `text` in colour (r, g, b) into `image` with the left end of its baseline at
    /// (x, y) pixels from the bottom-left, rows counting up as Image counts them.
    void draw(Image& image, std::string_view text, float x, float y, float px, uint8_t r, uint8_t g,
              uint8_t b) const;

  private:
    struct Face;
    std::unique_ptr<Face> face_;
};

} // namespace nl
