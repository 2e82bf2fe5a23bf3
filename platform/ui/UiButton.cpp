/*
 * Handles a button's click: scene-file bindings run first, then C++ listeners, and neither when it
 * is not usable.
 */
#include "platform/ui/UiButton.h"

namespace nl {

void UiButton::reflect(Reflector& r) {
    UiSelectable::reflect(r);
    r.field("onClick", onClick);
}

void UiButton::press() {
    if (!usable())
        return;
    runCalls(onClick, *this, "onClick", std::monostate{});
    clicked.notify(*this);
}

} // namespace nl
