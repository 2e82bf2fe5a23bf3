/*
 * Turns the screen size into a canvas scale and keeps the canvas listed with the scene's UiSystem
 * while it is enabled. The scale comes from dividing the screen by the reference resolution;
 * canvasBox then divides the screen by that scale.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace nl {

void Canvas::reflect(Reflector& r) {
    Component::reflect(r);
    r.field("sortingOrder", sortingOrder);
    r.field("referenceResolution", referenceResolution);
    r.field("matchWidthOrHeight", matchWidthOrHeight);
    r.field("fitReference", fitReference);
}

Vec2 Canvas::screenSize() const {
    const UiSystem* ui = scene().system<UiSystem>();
    return ui ? ui->screenSize() : Vec2(1280, 720);
}

float Canvas::scaleFactor() const {
    const Vec2 reference = referenceResolution;
    // The negated test also sends NaN sides to scale 1.
    if (!(reference.x > 0 && reference.y > 0))
        return 1;
    const Vec2 ratio = screenSize() / reference;
    if (fitReference)
        return std::min(ratio.x, ratio.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending logarithms multiplies the ratios instead of adding them: 2 and 0.5 at match 0.5
    // give 1, where a plain average gives 1.25.
    return std::exp(std::lerp(std::log(ratio.x), std::log(ratio.y), match));
}

UiBox Canvas::canvasBox() const {
    return {Vec2(0), screenSize() / scaleFactor()};
}

void Canvas::onEnable() {
    const Vec2 reference = referenceResolution;
    if (!(reference.x > 0 && reference.y > 0))
        engine().log().error("Canvas on '" + object().path() +
                             "': referenceResolution must be positive; using scale 1");
    if (UiSystem* ui = scene().system<UiSystem>())
        ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiSystem* ui = scene().system<UiSystem>())
        ui->removeCanvas(*this);
}

} // namespace nl
