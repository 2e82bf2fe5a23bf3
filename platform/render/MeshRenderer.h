#pragma once
// A drawn shape: one primitive with one flat material. Composite props are several objects,
// each with its own renderer.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <string>

namespace nl {

class MeshRenderer : public Component {
  public:
    /// "box", "sphere", "capsule", "plane" (flat in local x-z, facing +y) or "cylinder"
    /// (round in x-z, along y); anything else is reported and drawn as a box.
    std::string shape = "box";
    /// Centre of the shape in the object's local space, metres.
    Vec3 center{0};
    /// Full size of the shape's local bounding box, metres (a plane's y is ignored).
    Vec3 size{1};
    /// Material colour, linear RGBA 0..1 (alpha < 1 is drawn blended).
    Color color;
    /// Self-lit strength added to the lit colour, >= 0 (0: not emissive).
    float emission = 0;
    /// Glow added over the lit colour, 0 (none) to 1 (full): a warm tint and rim that make the
    /// shape stand out in the dark, set by code while the shape is picked out.
    float highlight = 0;
    /// Whether the shape casts shadows at quality levels that draw them.
    bool castShadows = true;

    /// Lists the scene fields above.
    void reflect(Reflector& r) override;

    /// True when `shape` is one of the five known names.
    bool knownShape() const;
    /// The shape's box in local space (plane: zero height).
    Bounds localBounds() const;
    /// The axis-aligned world box enclosing the shape under the object's world transform.
    Bounds worldBounds() const;

  protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace nl
