#pragma once
// Turns the view onto a point with the look area, as a thumb would: a drag per frame, never
// more than a person could manage.
#include "platform/core/MathTypes.h"

namespace nl {

class Fingers;
class SceneObject;
struct WalkerView;

/// One frame of aiming from `eye` (the view's camera) at `target`; true once the view points
/// at it within a degree or two (and the finger is lifted).
bool aimAt(const WalkerView& view, Fingers& fingers, const SceneObject& eye, Vec3 target);

} // namespace nl
