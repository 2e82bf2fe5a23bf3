/*
 * Keeps a scene's objects alive and runs its frame loop. owned_ holds the objects, while roots_,
 * templates_ and the children lists point at them, so the top of a removed tree leaves its list
 * before anything is freed. Copies are built with activation held and go live once their
 * references are remapped. A removal is only noted when asked for; processRemovals carries out the
 * due ones after the late updates, so the start and update loops can work on raw Behaviour
 * pointers. Freed behaviours leave null slots, closed at the end of that pass.
 */
#include "platform/core/Scene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTable.h"
#include "platform/core/ScenePaths.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace nl {
namespace {

// Gives every reference field its field name, for the missing-reference report.
struct RefNamer : Reflector {
    void visitField(const char* name, FieldRef ref) override {
        forEachRef(ref, [name](RefBase& r, const std::string&) { r.setFieldName(name); });
    }
};

// Points references that named a part of the original at the same part of the copy.
struct RefRemapper : Reflector {
    const std::unordered_map<const SceneObject*, SceneObject*>& objects;
    const std::unordered_map<const Component*, Component*>& components;
    RefRemapper(const std::unordered_map<const SceneObject*, SceneObject*>& o,
                const std::unordered_map<const Component*, Component*>& c)
        : objects(o), components(c) {}
    void visitField(const char*, FieldRef ref) override {
        forEachRef(ref, [this](RefBase& r, const std::string&) { remap(r); });
    }
    // A reference that holds a component is looked up as a component, otherwise as an object. A
    // target outside the copied tree has no entry in the maps, so the reference keeps pointing at
    // it.
    void remap(RefBase& r) {
        if (Component* c = r.component()) {
            if (auto it = components.find(c); it != components.end())
                r.setComponent(it->second);
        } else if (SceneObject* o = r.object()) {
            if (auto it = objects.find(o); it != objects.end())
                r.setObject(it->second);
        }
    }
};

// The field holding the reference `e` came from, with its place inside ("members[2]",
// "route[0].at"); names given once go stale when a list grows. Falls back to the name carried.
std::string missingFieldName(const Component& component, const MissingReference& e) {
    // The match is by address. If the third element of the list field "members" is the reference
    // that threw, the entry name "members" and the suffix "[2]" give "members[2]". A reference
    // that lives outside this component matches nothing.
    std::string found;
    if (e.ref()) {
        const FieldTable table(const_cast<Component&>(component));
        for (auto& entry : table.fields()) // no structured binding: clang 14 cannot capture one
            forEachRef(entry.second, [&](RefBase& r, const std::string& suffix) {
                if (&r == e.ref() && found.empty())
                    found = entry.first + suffix;
            });
    }
    return found.empty() ? e.field() : found;
}

} // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    // The handler captures this, so a scene must stay at its address; the class deletes copying
    // for that reason too.
    sequences_.setErrorHandler([this](Behaviour& b, const char* n, std::exception_ptr e) {
        reportSequenceError(b, n, e);
    });
}

Scene::~Scene() {
    // The objects go while the systems, the table and the sequences still exist, because switching
    // them off and forgetting their behaviours uses these members.
    processRemovals(true);
    systems_.clear();
}

SceneObject& Scene::own(std::unique_ptr<SceneObject> object) {
    // The size before the push is the index the object is about to get. freeTree relies on
    // owned_[o.ownedSlot_] being o, so both must change together.
    object->ownedSlot_ = owned_.size();
    owned_.push_back(std::move(object));
    return *owned_.back();
}

// The parent link, the template flag and the list entry are set before refreshActivation, so it
// sees the object in its final place. A child of a template becomes part of the template.
SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = own(std::make_unique<SceneObject>(*this, std::move(name)));
    o.parent_ = parent;
    if (parent) {
        o.isTemplate_ = parent->isTemplate_;
        parent->children_.push_back(&o);
    } else {
        roots_.push_back(&o);
    }
    o.refreshActivation();
    return o;
}

// A template is kept out of roots_, so find, findPath and findAllWithTag do not come across it,
// and its activation is not refreshed here.
SceneObject& Scene::createTemplate(std::string name) {
    SceneObject& o = own(std::make_unique<SceneObject>(*this, std::move(name)));
    o.isTemplate_ = true;
    templates_.push_back(&o);
    return o;
}

// An inactive object hides its whole subtree from the search. An object is compared before its
// children, and its children before its next sibling.
static SceneObject* findActive(const std::vector<SceneObject*>& list, std::string_view name) {
    for (SceneObject* o : list) {
        if (!o->activeInHierarchy())
            continue;
        if (o->name() == name)
            return o;
        if (SceneObject* found = findActive(o->children(), name))
            return found;
    }
    return nullptr;
}

SceneObject* Scene::find(std::string_view name) const { return findActive(roots_, name); }

// For "A/B/C" the first part is "A" and findChild gets "B/C"; without a slash the whole path is
// the root's name. The first root with that name decides the result, even when a later root of the
// same name would hold the rest.
SceneObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots_)
        if (root->name() == first)
            return slash == std::string_view::npos ? root : root->findChild(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::findTemplate(std::string_view name) const {
    for (SceneObject* t : templates_)
        if (t->name() == name)
            return t;
    return nullptr;
}

static void collectTagged(const std::vector<SceneObject*>& list, std::string_view tag,
                          std::vector<SceneObject*>& out) {
    for (SceneObject* o : list) {
        if (!o->activeInHierarchy())
            continue;
        if (o->compareTag(tag))
            out.push_back(o);
        collectTagged(o->children(), tag, out);
    }
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    collectTagged(roots_, tag, out);
    return out;
}

// Builds the copy with activation held, so that no copied component goes live before every
// reference of the copy points at the copy's own parts.
SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
    holdActivation();
    SceneObject& copy = copyTree(original, parent);
    releaseActivation(&copy);
    return copy;
}

// The placement is set after parenting because it is a world placement. Scene paths are bound
// before activation is released, so components that go live already see their references; a path
// that cannot be bound costs a warning, not the copy.
SceneObject& Scene::spawn(const SceneObject& original, Vec3 position, Quat rotation,
                          SceneObject* parent) {
    holdActivation();
    SceneObject& copy = copyTree(original, parent);
    copy.setName(original.name() + "(Clone)");
    copy.setPosition(position);
    copy.setRotation(rotation);
    for (const std::string& error : bindScenePaths(copy))
        engine_.log().warning("spawned copy: " + error);
    releaseActivation(&copy);
    return copy;
}

// The objects of a tree, depth first, each after its parent.
static void collectTree(const SceneObject& o, std::vector<const SceneObject*>& out) {
    out.push_back(&o);
    for (const SceneObject* child : o.children())
        collectTree(*child, out);
}

// The original's tree is listed before the copy joins any list: a copy placed inside its own
// original must not copy itself.
SceneObject& Scene::copyTree(const SceneObject& original, SceneObject* parent) {
    std::vector<const SceneObject*> tree;
    collectTree(original, tree);
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    auto copyOne = [&](const SceneObject& from, SceneObject* under) {
        SceneObject& to = createObject(from.name(), under);
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        to.standIn_ = from.standIn_;
        to.localPosition_ = from.localPosition_;
        to.localRotation_ = from.localRotation_;
        to.localScale_ = from.localScale_;
        to.stampTransform();
        objects[&from] = &to;
        for (auto& c : from.components_) {
            // A class the registry cannot clone is logged and left out. References to that
            // component then have no entry in the map, so the remapper leaves them as they were
            // cloned.
            auto cloned = engine_.registry().clone(*c);
            if (!cloned) {
                engine_.log().error("cannot copy " + c->className() + " on '" + from.path() +
                                    "': the class is not registered");
                continue;
            }
            components[c.get()] = &to.addComponent(std::move(cloned));
        }
    };
    // objects.at cannot miss, since collectTree lists a parent before its children. The original
    // itself goes under the requested parent, not under its own.
    for (const SceneObject* from : tree)
        copyOne(*from, from == &original ? parent : objects.at(from->parent_));
    // Remapping waits until the whole tree is copied, because a reference may point at a part that
    // comes later in it.
    RefRemapper remapper(objects, components);
    for (auto& [from, to] : components)
        to->reflect(remapper);
    return *objects.at(&original);
}

// Holds nest, and the last release does the work. While a scene loads the count is 1; instantiate
// raises it to 2 and its release brings it back to 1 and returns, so the copy waits for the
// loader's release, which covers the roots. Marking runs over all the roots before any components
// are switched, and the list is a copy, so roots added meanwhile do not disturb the loops.
void Scene::releaseActivation(SceneObject* root) {
    if (--activationHold_ > 0)
        return;
    const std::vector<SceneObject*> roots = root ? std::vector{root} : roots_;
    for (SceneObject* r : roots)
        r->markActivation();
    for (SceneObject* r : roots)
        r->switchComponents();
}

void Scene::finishBuilding() {
    for (auto& s : systems_)
        s->onSceneBuilt(*this);
}

void Scene::finishLoading() {
    for (auto& s : systems_)
        s->onSceneLoaded(*this);
}

// The due time is in game time, so it stretches with timeScale. A negative delay counts as 0,
// which makes the removal due at the next processRemovals. The id is stored instead of a pointer
// because the object may be gone by then.
void Scene::remove(SceneObject& object, float delay) {
    removals_.push_back({object.id(), time_.time + std::max(0.f, delay)});
}

void Scene::onComponentAdded(Component& component) {
    RefNamer namer;
    component.reflect(namer);
    // Behaviours of templates get no slot and so are not updated. For the others
    // behaviours_[updateSlot_] is the behaviour itself, which forget depends on.
    if (auto* b = dynamic_cast<Behaviour*>(&component); b && !component.object().isTemplate()) {
        b->updateSlot_ = behaviours_.size();
        behaviours_.push_back(b);
    }
}

// A behaviour that was started before and goes live again is not queued, so start runs once in its
// life.
void Scene::onBehaviourLive(Behaviour& behaviour) {
    if (!behaviour.started_)
        pendingStarts_.push_back(&behaviour);
}

void Scene::setOrderShuffle(std::optional<uint64_t> seed) {
    if (seed)
        shuffle_.emplace(*seed);
    else
        shuffle_.reset();
}

// Gives the indices 0 to count - 1, shuffled when a seed is set. Each call advances the generator,
// so orders differ from frame to frame, while the same seed repeats the same run of orders.
std::vector<size_t> Scene::order(size_t count) {
    std::vector<size_t> idx(count);
    std::iota(idx.begin(), idx.end(), 0);
    if (shuffle_)
        std::shuffle(idx.begin(), idx.end(), *shuffle_);
    return idx;
}

void Scene::frame(float seconds) {
    // With maxDeltaTime 0.1 and timeScale 0.5, a frame of 0.5 seconds counts as 0.1 unscaled and
    // 0.05 scaled seconds. The upper bound also limits how many fixed steps a long pause can
    // cause.
    const float real = std::clamp(seconds, 0.f, time_.maxDeltaTime);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.unscaledTime += real;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    for (auto& s : systems_)
        s->beginFrame(*this);
    runStarts();
    runFixedSteps();
    // Behaviours that went live during the fixed steps are started here, so that they take part in
    // this frame's updates.
    runStarts();
    runUpdates(false);
    sequences_.resumeDue(time_.time, time_.unscaledTime, time_.frameCount);
    runUpdates(true);
    processRemovals(false);
    for (auto& s : systems_)
        s->endFrame(*this);
}

// The time left over is kept for the next frame: with steps of 0.02, a frame of 0.05 runs two
// steps and keeps about 0.01. fixedDeltaTime must be above zero, or the loop would not end.
void Scene::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    while (fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        for (auto& s : systems_)
            s->fixedStep(*this, time_.fixedDeltaTime);
    }
}

void Scene::runStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Behaviour*> batch;
        // The list is swapped out because start may make more behaviours go live, which appends to
        // pendingStarts_; the outer loop then takes those as a new batch. One that is inactive now
        // is dropped and comes back through onBehaviourLive.
        batch.swap(pendingStarts_);
        for (size_t i : order(batch.size())) {
            Behaviour* b = batch[i];
            if (b->started_ || !b->isActiveAndEnabled())
                continue;
            // Set before the call, so a behaviour that stands in the queue twice starts once, and
            // one whose start ended on a missing reference is not started again.
            b->started_ = true;
            guarded(*b, "start", [b] { b->start(); });
        }
    }
}

void Scene::runUpdates(bool late) {
    const size_t count = behaviours_.size(); // those added now begin next frame
    if (shuffle_) {
        for (size_t i : order(count))
            runUpdate(behaviours_[i], late);
    } else {
        for (size_t i = 0; i < count; ++i) // no index list to build every frame
            runUpdate(behaviours_[i], late);
    }
}

// The pointer is null for a slot emptied by forget and not yet closed. A behaviour that went live
// during the updates is not started yet, so it waits for the next frame.
void Scene::runUpdate(Behaviour* b, bool late) {
    if (!b || !b->started_ || !b->isActiveAndEnabled())
        return;
    if (late)
        guarded(*b, "lateUpdate", [b] { b->lateUpdate(); });
    else
        guarded(*b, "update", [b] { b->update(); });
}

// Teardown takes the roots from the back, so that taking each out of its list is cheap.
void Scene::processRemovals(bool all) {
    if (all) {
        pendingStarts_.clear(); // every one of them is about to go
        for (SceneObject* r : std::vector<SceneObject*>(roots_.rbegin(), roots_.rend()))
            destroyTree(*r);
        for (SceneObject* t : std::vector<SceneObject*>(templates_.rbegin(), templates_.rend()))
            destroyTree(*t);
    } else {
        // The due entries are moved out first, so that nothing is destroyed while removals_ is
        // being walked.
        std::vector<Removal> due;
        std::erase_if(removals_, [&](const Removal& r) {
            if (r.at > time_.time)
                return false;
            due.push_back(r);
            return true;
        });
        // An object asked for twice, or one below a tree destroyed earlier in this loop, may
        // already be gone; the lookup by id skips it.
        for (const Removal& r : due)
            if (SceneObject* o = table_.get(r.id))
                destroyTree(*o);
    }
    if (!behaviourHoles_)
        return;
    // Closing the holes keeps the order of the remaining behaviours but shifts their indices, so
    // each slot number is written anew.
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->updateSlot_ = i;
    behaviourHoles_ = false;
}

// The tree is switched off while it is still linked and whole, then unlinked, then freed. After
// freeTree the reference passed in is dangling.
void Scene::destroyTree(SceneObject& object) {
    object.removing_ = true;
    object.activeSelf_ = false;
    object.refreshActivation();
    detach(object);
    freeTree(object);
}

// Frees an object that is switched off and out of its parent's list, and everything below it.
// Its children's list goes with it, so they are not taken out of it one by one.
void Scene::freeTree(SceneObject& object) {
    for (SceneObject* child : object.children_)
        freeTree(*child);
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            forget(*b);
    // The last object moves into the freed slot: freeing slot 2 of 5 puts the object from slot 4
    // there and sets its ownedSlot_ to 2. The pop then destroys the object, so nothing may touch
    // it afterwards.
    const size_t slot = object.ownedSlot_;
    std::swap(owned_[slot], owned_.back());
    owned_[slot]->ownedSlot_ = slot;
    owned_.pop_back();
}

void Scene::forget(Behaviour& behaviour) {
    sequences_.stopAll(behaviour);
    // The slot is set to null instead of erased, so the slot numbers of the other behaviours stay
    // right until the holes are closed together.
    if (behaviour.updateSlot_ != Behaviour::kNotListed) {
        behaviours_[behaviour.updateSlot_] = nullptr;
        behaviour.updateSlot_ = Behaviour::kNotListed;
        behaviourHoles_ = true;
    }
    if (!behaviour.started_) // only behaviours not yet started wait in that list
        std::erase(pendingStarts_, &behaviour);
}

void Scene::detach(SceneObject& object) {
    auto& list = object.parent_ ? object.parent_->children_
                                : (object.isTemplate_ ? templates_ : roots_);
    // std::next(it).base() is the forward iterator to the element that the reverse iterator it
    // refers to, which is what erase needs.
    if (auto it = std::find(list.rbegin(), list.rend(), &object); it != list.rend())
        list.erase(std::next(it).base());
    object.parent_ = nullptr;
    object.stampTransform();
}

template <class F> void Scene::forEachBehaviour(SceneObject& target, F&& fn) {
    if (!target.activeInHierarchy())
        return;
    // Walked by index because a callback may add a component to the target, which could move the
    // list's storage.
    for (size_t i = 0; i < target.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(target.components_[i].get()))
            fn(*b);
}

void Scene::sendTriggerEnter(SceneObject& target, SceneObject& other) {
    forEachBehaviour(target, [&](Behaviour& b) {
        guarded(b, "onTriggerEnter", [&] { b.onTriggerEnter(other); });
    });
}

void Scene::sendTriggerExit(SceneObject& target, SceneObject& other) {
    forEachBehaviour(target, [&](Behaviour& b) {
        guarded(b, "onTriggerExit", [&] { b.onTriggerExit(other); });
    });
}

void Scene::sendCollisionEnter(SceneObject& target, SceneObject& other) {
    forEachBehaviour(target, [&](Behaviour& b) {
        guarded(b, "onCollisionEnter", [&] { b.onCollisionEnter(other); });
    });
}

void Scene::reportMissing(const Component& component, const char* where,
                          const MissingReference& e) {
    const std::string message = component.className() + " on '" + component.object().path() +
                                "': reference '" + missingFieldName(component, e) +
                                "' is not set (in " + where + ")";
    // The full text is the key, so the same class, object path, field and callback are logged
    // once, while the same field missing in another callback is logged again.
    if (reported_.insert(message).second)
        engine_.log().warning(message);
}

// Rethrowing is how the type of the stored exception is found. Anything other than a
// MissingReference leaves this function and reaches the caller.
void Scene::reportSequenceError(Behaviour& owner, const char* name, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const MissingReference& e) {
        reportMissing(owner, name, e);
    }
}

} // namespace nl
