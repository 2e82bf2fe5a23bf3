#include "platform/render/GraphicsQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nl {

namespace {
// Low trades tearing for frame rate on weak phones; medium and high wait for the display.
constexpr std::array<QualityPreset, GraphicsQuality::kLevelCount> kPresets{{
    {"Low", 0, 0, false},
    {"Medium", 1, 2, false},
    {"High", 1, 4, true},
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
