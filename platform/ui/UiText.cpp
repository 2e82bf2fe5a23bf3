/*
 * Loads a text's fields and, on enabling, replaces unusable ones so that later readers find a
 * known alignment and a positive size.
 */
#include "platform/ui/UiText.h"

#include "platform/core/Engine.h"

namespace nl {

void UiText::reflect(Reflector& r) {
    UiGraphic::reflect(r);
    r.field("text", text);
    r.field("fontSize", fontSize);
    r.field("alignment", alignment);
}

void UiText::onEnable() {
    const std::string place = "UiText on '" + object().path() + "': ";
    if (alignment != "left" && alignment != "center" && alignment != "right") {
        engine().log().error(place + "alignment \"" + alignment +
                             "\" is not \"left\", \"center\" or \"right\"; using \"center\"");
        alignment = "center";
    }
    // The field itself is overwritten: a loaded size of 0 is logged and becomes 1.
    if (fontSize < 1) {
        engine().log().error(place + "fontSize must be at least 1");
        fontSize = 1;
    }
}

} // namespace nl
