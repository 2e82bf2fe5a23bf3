/*
 * Changes what a reference points at; apart from the plain copy in assign, each change goes
 * through setObject, which drops the old component and scene path.
 */
#include "platform/core/Ref.h"

#include "platform/core/Scene.h"

namespace nl {

void RefBase::setObject(SceneObject* object) {
    scenePath_.clear();
    component_ = nullptr;
    table_ = object ? &object->scene().objectTable() : nullptr;
    id_ = object ? object->id() : ObjectId{};
}

void RefBase::setComponent(Component* component) {
    setObject(component ? &component->object() : nullptr);
    // Stored after setObject, which resets it to null.
    component_ = component;
}

void RefBase::clear() { setObject(nullptr); }

void RefBase::assign(const RefBase& other) {
    table_ = other.table_;
    id_ = other.id_;
    component_ = other.component_;
    scenePath_ = other.scenePath_;
}

void RefBase::setScenePath(std::string path) {
    clear();
    scenePath_ = std::move(path);
}

} // namespace nl
