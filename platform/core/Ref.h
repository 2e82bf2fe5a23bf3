#pragma once
// Scene references: a field that names another object or component. Using one that is unset
// (or whose object was removed) throws MissingReference, which the platform catches at the
// callback or sequence boundary: the current step ends and the later steps do not run.
#include "platform/core/ObjectTable.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace nl {

class Component;
class RefBase;
class SceneObject;

/// Thrown when an unset reference is used; carries the field's name and, when thrown by a
/// reference, its address (so the report can say which list element it was).
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(std::string field, const RefBase* ref = nullptr)
        : std::runtime_error("missing reference: " + field), field_(std::move(field)), ref_(ref) {}
    const std::string& field() const { return field_; }
    /// The reference that was used unset, or null; only compared, never read.
    const RefBase* ref() const { return ref_; }

private:
    std::string field_;
    const RefBase* ref_;
};

class RefBase {
public:
    virtual ~RefBase() = default;
    RefBase() = default;
    /// A copy reports the original's field name; assigning keeps the target field's own name.
    RefBase(const RefBase& other) : fieldName_(other.fieldName_) { assign(other); }
    RefBase& operator=(const RefBase& other) {
        assign(other);
        return *this;
    }

    /// True while the target is set and its object still exists.
    bool isSet() const { return object() != nullptr; }
    explicit operator bool() const { return isSet(); }
    /// The target object (for a component reference, the component's object), or null.
    SceneObject* object() const { return table_ ? table_->get(id_) : nullptr; }
    /// The target component, or null for an object reference or an unset one.
    Component* component() const { return isSet() ? component_ : nullptr; }
    /// Points at `object` (object references only).
    void setObject(SceneObject* object);
    /// Points at `component`; it must be accepted by this reference's type.
    void setComponent(Component* component);
    void clear();
    /// Copies the target, not the field name.
    void assign(const RefBase& other);

    /// True when this reference names a whole object rather than a component.
    virtual bool isObjectRef() const = 0;
    /// True when `component` has the type this reference holds.
    virtual bool accepts(const Component& component) const = 0;

    /// The scene path ("House/Muldra", optionally ":Class") this reference names in a template;
    /// each copy of the template is pointed at that object of the scene it joins. Empty when
    /// the reference names its target directly. Pointing the reference anywhere clears it.
    const std::string& scenePath() const { return scenePath_; }
    /// Unsets the reference and has it name the scene object at `path` instead.
    void setScenePath(std::string path);

    /// The field name used in the missing-reference report.
    const char* fieldName() const { return fieldName_; }
    void setFieldName(const char* name) { fieldName_ = name; }

protected:
    [[noreturn]] void throwMissing() const { throw MissingReference(fieldName_, this); }

private:
    const ObjectTable* table_ = nullptr;
    ObjectId id_;
    Component* component_ = nullptr;
    const char* fieldName_ = "?";
    std::string scenePath_;
};

/// A reference to a scene object (`Ref<SceneObject>`) or to a component of type T.
template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) { set(target); }

    /// The target, or null when unset.
    T* get() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object();
        else
            return static_cast<T*>(component());
    }
    /// The target; throws MissingReference when unset.
    T& operator*() const { return require(); }
    T* operator->() const { return &require(); }
    T& require() const {
        T* target = get();
        if (!target)
            throwMissing();
        return *target;
    }
    void set(T* target) {
        if constexpr (std::is_same_v<T, SceneObject>)
            setObject(target);
        else
            setComponent(target);
    }
    bool operator==(const T* other) const { return get() == other; }

    bool isObjectRef() const override { return std::is_same_v<T, SceneObject>; }
    bool accepts(const Component& component) const override {
        if constexpr (std::is_same_v<T, SceneObject>)
            return false;
        else if constexpr (std::is_same_v<T, Component>)
            return true;
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }
};

} // namespace nl
