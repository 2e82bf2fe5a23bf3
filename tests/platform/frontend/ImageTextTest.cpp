// Text drawn into an image without a window, as the scene map writes its names.
#include "platform/frontend/ImageText.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

Image blank(int w, int h) {
    Image image;
    image.width = w, image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return image;
}

// The lit pixels' rows, lowest and highest (rows count up from the bottom).
std::pair<int, int> litRows(const Image& image) {
    int lo = image.height, hi = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4] > 128)
                lo = std::min(lo, y), hi = std::max(hi, y);
    return {lo, hi};
}

TEST(ImageText, WritesUprightTextAboveItsBaselineAndClipsAtTheEdges) {
    ImageText text;
    std::string error;
    ASSERT_TRUE(text.load(error)) << error;
    EXPECT_GT(text.measure("Study", 20), text.measure("S", 20));

    Image image = blank(120, 60);
    text.draw(image, "Study", 10, 20, 20, 255, 255, 255);
    const auto [lo, hi] = litRows(image);
    EXPECT_GE(lo, 14) << "only the descender of the y goes below the baseline";
    EXPECT_LE(hi, 20 + 20);
    EXPECT_GT(hi, 30) << "capitals rise above the baseline";

    Image edge = blank(20, 10);
    text.draw(edge, "Garage", -8, 5, 30, 255, 255, 255); // half off the image: no write outside
    EXPECT_EQ(edge.rgba.size(), 20u * 10 * 4);
}

} // namespace
} // namespace nl
