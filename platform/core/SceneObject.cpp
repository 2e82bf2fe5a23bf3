/*
 * Keeps a scene object's activation, hierarchy and world placement in step. Activation runs from
 * parent to child: each object combines its own switch, its template flag and its parent's result,
 * then passes that on to its components. Placement is stored relative to the parent and multiplied
 * out on demand, with cached results checked against stamps from one clock shared by all objects.
 * While the scene's activation hold is above zero, switches are recorded but not applied;
 * markActivation and then switchComponents catch up.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace nl {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
    id_ = scene_.table_.add(this);
}

SceneObject::~SceneObject() { scene_.table_.remove(id_); }

void SceneObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void SceneObject::setActive(bool active) {
    // Switched back on from an onDisable during removal, its components would be freed live.
    if (activeSelf_ == active || (active && removing_))
        return;
    activeSelf_ = active;
    refreshActivation();
}

// Recomputes active-in-hierarchy here and below, switching components on or off and ending the
// sequences of behaviours whose object went inactive.
void SceneObject::refreshActivation() {
    // activeSelf_ is already stored by now, so a switch made during the hold is picked up when
    // markActivation recomputes.
    if (scene_.activationHold_ > 0)
        return;
    // Reads the parent's stored result, so parents must be refreshed before their children. An
    // object switched on under an inactive parent still comes out inactive.
    const bool active = activeSelf_ && !isTemplate_ && (!parent_ || parent_->activeInHierarchy_);
    const bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = active;
    if (wasActive && !active)
        endSequences();
    // A callback may switch this object or a parent again: follow the current state.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->refreshLive(activeInHierarchy_);
    const std::vector<SceneObject*> children = children_; // a callback may reparent
    for (SceneObject* child : children)
        child->refreshActivation();
}

// After a held build, the tree first takes its activation without callbacks (switchComponents
// then runs them), so that every callback sees the whole tree as it will be.
void SceneObject::markActivation() {
    const bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = activeSelf_ && !isTemplate_ && (!parent_ || parent_->activeInHierarchy_);
    if (wasActive && !activeInHierarchy_)
        endSequences();
    for (SceneObject* child : children_)
        child->markActivation();
}

void SceneObject::endSequences() {
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            b->stopAllSequences();
}

// Uses activeInHierarchy_ as it stands without recomputing it, so markActivation has to run first.
void SceneObject::switchComponents() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->refreshLive(activeInHierarchy_);
    const std::vector<SceneObject*> children = children_; // a callback may reparent
    for (SceneObject* child : children)
        child->switchComponents();
}

// With keepWorld, position and rotation are preserved but localScale_ is untouched, so lossyScale
// may change. A move under itself or a descendant is ignored, as it would close the parent chain
// into a loop.
void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || (parent && contains(*parent)))
        return;
    // Read before parent_ changes, because both are worked out through the old parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    scene_.detach(*this);
    parent_ = parent;
    // Invalidates cached world values here and below. With a cache from clock 7 and a new parent
    // last placed at 3, the old matrix would otherwise still pass as current.
    stampTransform();
    isTemplate_ = parent ? parent->isTemplate_ : isTemplate_;
    if (parent)
        parent->children_.push_back(this);
    else
        scene_.roots_.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    refreshActivation();
}

// Takes one name per round: "a/b" looks for "a", then for "b" beneath it. The first child with a
// matching name is taken without backtracking to a namesake, and an empty path returns this
// object.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->children_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool SceneObject::contains(const SceneObject& other) const {
    for (const SceneObject* o = &other; o; o = o->parent_)
        if (o == this)
            return true;
    return false;
}

Mat4 SceneObject::localToWorld() const {
    if (worldAt_ > 0 && !placementSetSince(worldAt_))
        return world_;
    // Applies scale first, then rotation, then translation: with scale 2, no rotation and position
    // (3,0,0), local (1,0,0) lands at (5,0,0).
    const Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldAt_ = placementClock_;
    return world_;
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void SceneObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    stampTransform();
}

Quat SceneObject::rotation() const {
    if (!parent_)
        return localRotation_;
    if (rotationAt_ == 0 || placementSetSince(rotationAt_)) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationAt_ = placementClock_;
    }
    return worldRotation_;
}

void SceneObject::setRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    stampTransform();
}

Vec3 SceneObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 SceneObject::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1));
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    // Refers to the component itself, not its slot, so it stays valid if a callback adds more
    // components and the vector reallocates.
    Component& c = *components_.back();
    scene_.onComponentAdded(c);
    if (scene_.activationHold_ == 0)
        c.refreshLive(activeInHierarchy_);
    return c;
}

} // namespace nl
