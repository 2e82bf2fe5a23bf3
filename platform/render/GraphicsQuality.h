#pragma once
// Engine-level display state that outlives scenes: the graphics quality level, the vertical
// sync count and the screen size. The front end owns one, passes it to installRender and
// keeps it alive longer than the engine; every scene's RenderWorld points at the same one,
// so a level set in one scene stays in force after the next scene loads.

namespace nl {

/// What one quality level contains.
struct QualityPreset {
    /// "Low", "Medium" or "High".
    const char* name;
    /// Frames between buffer swaps: 0 no vertical sync, 1 every refresh.
    int vSyncCount;
    /// Multisample count the scene is drawn with: 0 (off), 2 or 4 (none where the driver
    /// offers only more).
    int msaaSamples;
    /// Whether the scene's edges are smoothed by one pass over the finished picture: on a
    /// renderer that shades every sample (software GL) far cheaper than multisampling.
    bool smoothEdges;
    /// Whether lights cast shadows.
    bool shadows;
    /// Most lights one shape (or tile of a big face) is lit by: the strongest of those that
    /// reach it. The renderer takes at most 9.
    int lightsPerDraw;
    /// Whether the display curve is a cheaper close fit (within about 3 levels of 255).
    bool approximateGamma;
};

class GraphicsQuality {
  public:
    /// Number of levels: 0 low, 1 medium, 2 high.
    static constexpr int kLevelCount = 3;
    /// Largest vsync count accepted.
    static constexpr int kMaxVSyncCount = 4;

    /// The preset of `level`, clamped to 0..2.
    static const QualityPreset& preset(int level);

    /// Applies `level` (clamped to 0..2) with all its settings, including its vsync count.
    void setQualityLevel(int level);
    /// The level in force, 0..2; 1 (medium) until set.
    int qualityLevel() const { return level_; }
    /// The preset in force.
    const QualityPreset& current() const { return preset(level_); }

    /// Overrides the vsync count (clamped to 0..4) until the next level is applied.
    void setVSyncCount(int count);
    /// Frames between buffer swaps, 0..4.
    int vSyncCount() const { return vSyncCount_; }

    /// Lowest and highest display brightness.
    static constexpr float kMinBrightness = 0.5f, kMaxBrightness = 2.5f;
    /// Scales the scene's light before the display curve: 1 as lit, lower darker, higher
    /// brighter; clamped to kMinBrightness..kMaxBrightness (a non-number counts as 1).
    void setBrightness(float brightness);
    /// The display brightness in force, 1 until set.
    float brightness() const { return brightness_; }

    /// The drawable size in pixels; values below 1 are taken as 1.
    void setScreenSize(int width, int height);
    /// Drawable width in pixels, >= 1 (1920 until set).
    int screenWidth() const { return width_; }
    /// Drawable height in pixels, >= 1 (1080 until set).
    int screenHeight() const { return height_; }
    /// width / height, > 0.
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  private:
    int level_ = 1;
    int vSyncCount_ = 1;
    int width_ = 1920;
    int height_ = 1080;
    float brightness_ = 1;
};

} // namespace nl
