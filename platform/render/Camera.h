#pragma once
// A camera: a perspective view from its object along the object's forward axis (+z), with
// the object's up axis as the screen's up. Several cameras may be live; the render world
// draws through the active one (see RenderWorld::activeCamera).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace nl {

/// A world-space ray through a point of the screen.
struct ScreenRay {
    /// Where the ray leaves the near plane, metres.
    Vec3 origin{0};
    /// Unit direction into the view.
    Vec3 direction{0, 0, 1};
    /// Metres from the near plane to the far plane along the ray.
    float length = 0;
};

class Camera : public Component {
  public:
    /// Vertical field of view in degrees, used clamped to 1..179.
    float fieldOfView = 60;
    /// Near clip distance in metres, > 0 (smaller values are used as 0.001).
    float nearClip = 0.3f;
    /// Far clip distance in metres, > nearClip (otherwise used as nearClip + 0.001).
    float farClip = 1000;
    /// Priority among live cameras: the highest depth is drawn; any float.
    float depth = 0;
    /// True: the background is the sky; false: it is cleared to clearColor.
    bool drawSky = true;
    /// Background colour when drawSky is false.
    Color clearColor{0, 0, 0, 1};

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

    /// World to view space: view space has +x right, +y up, +z forward (left-handed, as the
    /// scene's own axes).
    Mat4 viewMatrix() const;
    /// View to clip space for `aspect` = width / height (> 0; other values are used as 1);
    /// depth maps nearClip..farClip to -1..1.
    Mat4 projectionMatrix(float aspect) const;
    /// projectionMatrix(aspect) * viewMatrix().
    Mat4 viewProjection(float aspect) const;

    /// The ray through `screenPoint` (pixels, origin bottom-left) on a screen of `screenSize`
    /// pixels (each side at least 1), from the near to the far plane.
    ScreenRay screenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;

    /// Order in which live cameras were enabled (larger is later); 0 while not live.
    uint64_t enableOrder() const { return enableOrder_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void reportBadValues() const;

    uint64_t enableOrder_ = 0;
};

} // namespace nl
