#include "platform/ui/UiImage.h"

#include <algorithm>

namespace nl {

void UiImage::reflect(Reflector& r) {
    UiGraphic::reflect(r);
    r.field("sprite", sprite);
    r.field("filled", filled);
    r.field("fillAmount", fillAmount_);
}

// A scene file may hold any number; clamp on reading too so an inactive image never shows more.
float UiImage::fillAmount() const {
    return std::clamp(fillAmount_, 0.f, 1.f);
}

void UiImage::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

} // namespace nl
