#include "platform/render/GraphicsQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nl {

namespace {
// Low trades tearing for frame rate on weak phones, and lights each shape with its three
// strongest lights; medium and high wait for the display. High smooths its edges with a pass
// over the picture rather than 4x multisampling, which cost a software renderer four times the
// shading of every pixel.
constexpr std::array<QualityPreset, GraphicsQuality::kLevelCount> kPresets{{
    {"Low", 0, 0, false, false, 3, true},
    {"Medium", 1, 2, false, false, 9, false},
    {"High", 1, 0, true, true, 9, false},
}};
} // namespace

const QualityPreset& GraphicsQuality::preset(int level) {
    return kPresets[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

void GraphicsQuality::setQualityLevel(int level) {
    level_ = std::clamp(level, 0, kLevelCount - 1);
    vSyncCount_ = preset(level_).vSyncCount;
}

void GraphicsQuality::setVSyncCount(int count) {
    vSyncCount_ = std::clamp(count, 0, kMaxVSyncCount);
}

void GraphicsQuality::setScreenSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void GraphicsQuality::setBrightness(float brightness) {
    brightness_ = std::isnan(brightness) ? 1.f : std::clamp(brightness, kMinBrightness, kMaxBrightness);
}

} // namespace nl
