#pragma once
// A component is a part attached to a scene object: a physics volume, a sound source, or a
// behaviour (game logic). It lists its scene fields through reflect().
#include "platform/core/Reflect.h"

#include <string>

namespace nl {

class Engine;
class Scene;
class SceneObject;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Lists the scene fields (and, for behaviours, operations and sequences).
    virtual void reflect(Reflector&) {}

    /// The object this component is attached to.
    SceneObject& object() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    /// The component's own switch; it works only while its object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True while enabled on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    /// The class name without namespace, as scene files write it.
    std::string className() const;

protected:
    /// Called when the component becomes active and enabled (after the scene finished loading).
    virtual void onEnable() {}
    /// Called when it stops being active and enabled, and before it is destroyed.
    virtual void onDisable() {}

private:
    friend class SceneObject;
    friend class Scene;
    void refreshLive(bool objectActive);

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
};

} // namespace nl
