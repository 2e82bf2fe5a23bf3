/*
 * Applies a toggle's changes: an equal value is ignored, otherwise the state is stored, the rest
 * of a named group goes off, and the bindings run before the subscribers. The group is gathered
 * afresh from the whole scene each time.
 */
#include "platform/ui/UiToggle.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace nl {
namespace {
void collectGroup(SceneObject& object, const std::string& group, std::vector<UiToggle*>& out) {
    for (UiToggle* t : object.getAll<UiToggle>())
        if (t->group == group)
            out.push_back(t);
    for (SceneObject* child : object.children())
        collectGroup(*child, group, out);
}
} // namespace

void UiToggle::reflect(Reflector& r) {
    UiSelectable::reflect(r);
    r.field("isOn", isOn_);
    r.field("onValueChanged", onValueChanged);
    r.field("group", group);
}

// Before this toggle's own event, so its handler has the last word.
void UiToggle::switchOffOthers() {
    std::vector<UiToggle*> members;
    for (SceneObject* root : scene().roots())
        collectGroup(*root, group, members);
    for (UiToggle* t : members)
        if (t != this)
            t->setValue(false);
}

void UiToggle::setValue(bool on) {
    if (on == isOn_)
        return;
    // Stored first, so handlers of the toggles being switched off already read this one as on.
    isOn_ = on;
    if (on && !group.empty())
        switchOffOthers();
    runCalls(onValueChanged, *this, "onValueChanged", on);
    changed.notify(*this, on);
}

void UiToggle::userToggle() {
    if (usable())
        setValue(!isOn_);
}

} // namespace nl
