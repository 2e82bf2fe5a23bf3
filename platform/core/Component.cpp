/*
 * Folds a component's own switch and its object's state into one live flag, and runs onEnable or
 * onDisable only when that flag changes.
 */
#include "platform/core/Component.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <cxxabi.h>
#include <memory>

namespace nl {

Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Without an owner, only the switch is stored and no hook runs.
    if (owner_)
        refreshLive(owner_->activeInHierarchy());
}

std::string Component::className() const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 ? name.get() : typeid(*this).name();
    const auto colon = s.rfind("::");
    // For "nl::Door" the last "::" is at 2, so the result starts at 4: "Door".
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

void Component::refreshLive(bool objectActive) {
    const bool live = objectActive && enabled_;
    if (live == live_)
        return;
    // Set before the hooks, so a refresh triggered from inside one compares against the new state.
    live_ = live;
    Scene& s = scene();
    if (live) {
        if (auto* b = dynamic_cast<Behaviour*>(this))
            s.onBehaviourLive(*b);
        s.guarded(*this, "onEnable", [&] { onEnable(); });
    } else {
        s.guarded(*this, "onDisable", [&] { onDisable(); });
    }
}

} // namespace nl
