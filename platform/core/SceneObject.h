#pragma once
// A scene object: name, tag, layer, activation, place in the hierarchy, placement and
// components. Objects are owned by their scene; hold them through Ref<SceneObject>.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/ObjectTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Behaviour;
class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return scene_; }
    ObjectId id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The tag ("Untagged" unless set).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31; out-of-range values are clamped.
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// True when it and every parent are switched on (templates never are).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; switching off ends the sequences of its behaviours and
    /// of those below it. An object being removed stays off.
    void setActive(bool active);
    /// True for template objects, which only serve as the source of copies.
    bool isTemplate() const { return isTemplate_; }
    /// True for a template's demo or placeholder object, which a placed copy's references
    /// should not lead to (the scene check reports them); copies keep the mark.
    bool isStandIn() const { return standIn_; }
    void setStandIn(bool standIn) { standIn_ = standIn; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    /// Moves under `parent` (null: a root), keeping the world placement when `keepWorld`.
    void setParent(SceneObject* parent, bool keepWorld = true);
    /// The descendant at a relative path of child names, "a/b"; null when absent.
    SceneObject* findChild(std::string_view path) const;
    /// Names from the root down, "House/Door1/Hinge".
    std::string path() const;
    /// True when `other` is this object or one of its descendants.
    bool contains(const SceneObject& other) const;

    // Placement. Local values are relative to the parent; world values to the scene.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        stampTransform();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat r) {
        localRotation_ = glm::normalize(r);
        stampTransform();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        stampTransform();
    }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    /// Local Euler angles in degrees, as scene files write them.
    Vec3 localEulerAngles() const { return eulerDegreesFromQuat(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) {
        localRotation_ = quatFromEulerDegrees(degrees);
        stampTransform();
    }
    Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEulerDegrees(degrees)); }
    /// World-space axes of the object (+z forward, +y up, +x right).
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }
    /// World scale, ignoring shear.
    Vec3 lossyScale() const;
    Mat4 localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// The count of placement changes made so far, anywhere; pass it to placementSetSince.
    static uint64_t placementClock() { return placementClock_; }
    /// True when this object's or a parent's placement or parent was set after `clock`: when
    /// false, the world placement is as it was then (without working it out).
    bool placementSetSince(uint64_t clock) const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (o->placementStamp_ > clock)
                return true;
        return false;
    }

    /// Attaches a component; it goes live once the object is active.
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... A> T& add(A&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    /// The first component of type T, or null.
    template <class T> T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    /// The first component of type T here or below (including inactive objects), or null.
    template <class T> T* getInChildren() const {
        if (T* t = get<T>())
            return t;
        for (SceneObject* child : children_)
            if (T* t = child->getInChildren<T>())
                return t;
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T> std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void refreshActivation();
    void markActivation();
    void switchComponents();
    void endSequences();
    void stampTransform() { placementStamp_ = ++placementClock_; }

    Scene& scene_;
    ObjectId id_;
    size_t ownedSlot_ = 0; // index in the scene's list of owned objects
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool standIn_ = false;
    bool removing_ = false; // its components are being switched off before it is freed
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    uint64_t placementStamp_ = 0; // placementClock_ when the placement or parent was last set
    static inline uint64_t placementClock_ = 0;
    // localToWorld() and rotation() as last worked out, at placementClock_ values worldAt_ and
    // rotationAt_ (0: never): valid while nothing on the parent chain was placed since, so
    // unmoved objects are not multiplied out on every ask.
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable uint64_t worldAt_ = 0, rotationAt_ = 0;
};

} // namespace nl
