#include "platform/physics/BulletScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/RayCaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nl::detail {
namespace {

constexpr int kBodyMask = kStaticGroup | kDynamicGroup | kKinematicGroup | kCapsuleGroup;
// Metres around a moved or removed volume within which sleeping bodies are woken.
constexpr float kWakeReach = 0.05f;

uint32_t keyOf(const SceneObject& o) { return o.id().index; }

// A fixed bijective scramble of a serial (the finaliser of splitmix64).
uint64_t scrambled(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

// The world bounds of the moving entries, sorted by their low x, so that a trigger looks only
// at those starting within reach of it.
class MovingBounds {
public:
    void clear() {
        all_.clear();
        widest_ = 0;
    }
    void add(const Entry& e) {
        all_.push_back(boundsOf(e));
        widest_ = std::max(widest_, all_.back().hi.x() - all_.back().lo.x());
    }
    void sort() {
        // Ties keep no particular order: every overlap found is sorted by key afterwards.
        std::sort(all_.begin(), all_.end(),
                  [](const Bounds& a, const Bounds& b) { return a.lo.x() < b.lo.x(); });
    }
    template <class F> void forEachMeeting(const Entry& e, F&& fn) const {
        const Bounds self = boundsOf(e);
        auto m = std::lower_bound(all_.begin(), all_.end(), self.lo.x() - widest_,
                                  [](const Bounds& b, float x) { return b.lo.x() < x; });
        for (; m != all_.end() && m->lo.x() <= self.hi.x(); ++m)
            if (TestAabbAgainstAabb2(self.lo, self.hi, m->lo, m->hi))
                fn(*m->entry);
    }

private:
    struct Bounds {
        const Entry* entry;
        btVector3 lo, hi;
    };
    static Bounds boundsOf(const Entry& e) {
        Bounds b{&e, {}, {}};
        e.object3d->getCollisionShape()->getAabb(e.object3d->getWorldTransform(), b.lo, b.hi);
        return b;
    }
    std::vector<Bounds> all_;
    float widest_ = 0;
};

BulletScene::BulletScene(Scene& scene) : scene_(scene) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                           config_.get());
    world_->setGravity(toBt(gravity_));
    // The solver stops iterating once no contact's velocity changes by more than 1 mm/s in an
    // iteration, so resting bodies do not always take all ten.
    world_->getSolverInfo().m_leastSquaresResidualThreshold = 1e-6f;
    // Only moving things need new bounds each step; place() renews those gameplay moves.
    world_->setForceUpdateAllAabbs(false);
    joints_ = std::make_unique<BulletJoints>(*world_, scene.engine().log());
    movers_ = std::make_unique<MovingBounds>();
    overlaps_ = std::make_unique<OverlapCollector>(*world_);
}

BulletScene::~BulletScene() {
    // Components are normally gone by now; what is left must leave Bullet before the world.
    joints_.reset();
    for (auto& [key, group] : groups_)
        for (auto& e : group.entries)
            removeFromWorld(*e);
}

// ---- registration -----------------------------------------------------------------------

SceneObject* BulletScene::ownerOf(SceneObject& object) const {
    for (SceneObject* o = &object; o; o = o->parent())
        if (bodies_.contains(o))
            return o;
    return &object;
}

void BulletScene::addPart(Component& part) {
    if (partSerials_.contains(&part))
        return;
    const uint64_t serial = nextSerial_++;
    SceneObject* owner = ownerOf(part.object());
    parts_[serial] = {&part, serial, owner};
    partSerials_[&part] = serial;
    partsByOwner_[owner].insert(serial);
    live_.insert(serial);
    markDirty(*owner);
}

void BulletScene::removePart(Component& part) {
    auto found = partSerials_.find(&part);
    if (found == partSerials_.end())
        return;
    const uint64_t serial = found->second;
    SceneObject* owner = parts_.at(serial).owner;
    partSerials_.erase(found);
    forgetOwner(owner, serial);
    live_.erase(serial);
    touches_.forget(serial);
    parts_.erase(serial);
    rebuild(*owner);
}

void BulletScene::forgetOwner(SceneObject* owner, uint64_t serial) {
    auto it = partsByOwner_.find(owner);
    if (it == partsByOwner_.end())
        return;
    it->second.erase(serial);
    if (it->second.empty())
        partsByOwner_.erase(it);
}

void BulletScene::addBody(PhysicsBody& body) {
    SceneObject& o = body.object();
    if (bodies_.contains(&o)) {
        scene_.engine().log().warning("PhysicsBody on '" + o.path() +
                                      "': the object already has a live body; this one is ignored");
        return;
    }
    bodies_[&o] = {&body, nextSerial_++};
    live_.insert(bodies_[&o].serial);
    markDirty(o);
    for (SceneObject* changed : reassignOwners())
        markDirty(*changed);
}

void BulletScene::removeBody(PhysicsBody& body) {
    auto it = bodies_.find(&body.object());
    if (it == bodies_.end() || it->second.body != &body)
        return;
    live_.erase(it->second.serial);
    touches_.forget(it->second.serial);
    bodies_.erase(it);
    // Entries name the body: they must go now, not at the next flush.
    std::vector<SceneObject*> changed = reassignOwners();
    changed.push_back(&body.object());
    std::sort(changed.begin(), changed.end(),
              [](SceneObject* a, SceneObject* b) { return keyOf(*a) < keyOf(*b); });
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (SceneObject* o : changed)
        rebuild(*o);
}

void BulletScene::markDirty(SceneObject& owner) { dirty_.push_back(owner.id()); }

// Building waits until the world is next used, so that fields set right after a component
// was added (add<BoxCollider>().isTrigger = true) are the ones that count.
void BulletScene::flush() {
    if (dirty_.empty())
        return;
    std::vector<ObjectId> dirty;
    dirty.swap(dirty_);
    auto order = [](ObjectId a, ObjectId b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    };
    auto same = [](ObjectId a, ObjectId b) {
        return a.index == b.index && a.generation == b.generation;
    };
    std::sort(dirty.begin(), dirty.end(), order);
    dirty.erase(std::unique(dirty.begin(), dirty.end(), same), dirty.end());
    std::vector<Entry*> built;
    for (ObjectId id : dirty)
        if (SceneObject* o = scene_.objectTable().get(id))
            buildGroup(*o, built);
    // The broadphase tree grows one leaf at a time and stays shallow only when neighbours do
    // not arrive one after another, as they do from a scene file laid out room by room: a
    // fixed scrambled order keeps loading a large scene near n log n, and replays exact.
    std::sort(built.begin(), built.end(), [](const Entry* a, const Entry* b) {
        return scrambled(a->serial) < scrambled(b->serial);
    });
    for (Entry* e : built)
        addToWorld(*e);
}

// A body going live or away changes which group the volumes at and below it belong to;
// returns the groups whose volumes changed.
std::vector<SceneObject*> BulletScene::reassignOwners() {
    std::vector<SceneObject*> dirty;
    for (auto& [serial, p] : parts_) {
        SceneObject* owner = ownerOf(p.component->object());
        if (owner != p.owner) {
            dirty.push_back(p.owner);
            dirty.push_back(owner);
            forgetOwner(p.owner, serial);
            partsByOwner_[owner].insert(serial);
            p.owner = owner;
        }
    }
    return dirty;
}

// ---- building Bullet objects --------------------------------------------------------------

void BulletScene::rebuild(SceneObject& owner) {
    std::vector<Entry*> built;
    buildGroup(owner, built);
    for (Entry* e : built)
        addToWorld(*e);
}

// Builds the owner's group anew and lists its entries in `built`, not yet in the world.
void BulletScene::buildGroup(SceneObject& owner, std::vector<Entry*>& built) {
    const uint32_t key = keyOf(owner);
    destroyGroup(key);
    // Each owner's parts are indexed, so building many groups at once stays one pass.
    std::vector<const PartRec*> mine;
    if (auto it = partsByOwner_.find(&owner); it != partsByOwner_.end())
        for (uint64_t serial : it->second)
            mine.push_back(&parts_.at(serial));
    auto body = bodies_.find(&owner);
    const bool hasBody = body != bodies_.end();
    if (!hasBody && mine.empty())
        return;
    Group& group = groups_[key];
    orderStale_ = true;
    std::vector<const PartRec*> solids;
    for (const PartRec* p : mine) {
        if (hasBody && !isTriggerPart(*p->component))
            solids.push_back(p);
        else
            group.entries.push_back(makeLoneEntry(*p, hasBody));
    }
    if (hasBody)
        group.entries.insert(group.entries.begin(), makeBodyEntry(owner, body->second, solids));
    for (auto& e : group.entries)
        built.push_back(e.get());
}

void BulletScene::destroyGroup(uint32_t key) {
    auto it = groups_.find(key);
    if (it == groups_.end())
        return;
    for (auto& e : it->second.entries) {
        // Bodies resting on (or against) a volume that goes away must not hang asleep in air.
        if (e->kind != EntryKind::Trigger)
            wakeAround(*e->object3d);
        if (e->kind == EntryKind::Body)
            joints_->release(*e->rigid());
        removeFromWorld(*e);
        if (e->kind != EntryKind::Body)
            continue;
        // Keep the motion, so a rebuild (another volume switched) does not stop the body.
        e->body->velocity_ = toVec(e->rigid()->getLinearVelocity());
        e->body->angularVelocity_ = toVec(e->rigid()->getAngularVelocity());
        e->body->entry_ = nullptr;
    }
    groups_.erase(it);
    orderStale_ = true;
}

PartInfo BulletScene::partInfo(const PartRec& rec) const {
    PartInfo info;
    info.serial = rec.serial;
    info.component = rec.component;
    info.collider = dynamic_cast<Collider*>(rec.component);
    info.capsule = dynamic_cast<CharacterCapsule*>(rec.component);
    info.object = &rec.component->object();
    info.objectId = info.object->id();
    return info;
}

// The body's shape: its solid volumes as children of a compound, placed relative to the
// body's object; a body without volumes still moves but touches nothing. A single volume
// centred on the body's object is used as it is: Bullet sweeps fast bodies only when their
// shape is convex.
btCollisionShape* BulletScene::makeBodyShape(Entry& e, const btTransform& ownerWorld,
                                             const std::vector<const PartRec*>& solids) const {
    if (solids.empty()) {
        e.shapes.push_back(std::make_unique<btEmptyShape>());
        return e.shapes.back().get();
    }
    const btTransform first = ownerWorld.inverse() * partWorldTransform(*solids.front()->component);
    if (solids.size() == 1 && first.getOrigin().length2() < 1e-12f &&
        std::abs(first.getRotation().w()) > 1 - 1e-6f) {
        e.shapes.push_back(makeShape(*solids.front()->component));
        e.shapes.back()->setUserIndex(0);
        e.parts.push_back(partInfo(*solids.front()));
        return e.shapes.back().get();
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
    for (const PartRec* p : solids) {
        auto child = makeShape(*p->component);
        child->setUserIndex(compound->getNumChildShapes());
        compound->addChildShape(ownerWorld.inverse() * partWorldTransform(*p->component),
                                child.get());
        e.parts.push_back(partInfo(*p));
        e.shapes.push_back(std::move(child));
    }
    e.shapes.push_back(std::move(compound));
    return e.shapes.back().get();
}

// A body moving more than half its thickness in one step (a pellet) is swept instead of
// jumping, so it cannot pass through a thin wall unseen.
void BulletScene::enableSweptMotion(btRigidBody& rigid) {
    btVector3 lo, hi;
    rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    const float thinnest = std::min({half.x(), half.y(), half.z()});
    rigid.setCcdMotionThreshold(thinnest);
    rigid.setCcdSweptSphereRadius(thinnest * 0.8f);
}

std::unique_ptr<Entry> BulletScene::makeBodyEntry(SceneObject& owner, const BodyRec& body,
                                                  const std::vector<const PartRec*>& solids) {
    auto e = std::make_unique<Entry>();
    e->kind = EntryKind::Body;
    e->serial = body.serial;
    e->group = keyOf(owner);
    e->object = &owner;
    e->objectId = owner.id();
    e->body = body.body;
    const btTransform ownerWorld(toBt(owner.rotation()), toBt(owner.position()));
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, makeBodyShape(*e, ownerWorld, solids));
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setWorldTransform(ownerWorld);
    rigid->setInterpolationWorldTransform(ownerWorld);
    if (solids.empty())
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else
        enableSweptMotion(*rigid);
    rigid->setUserPointer(e.get());
    e->object3d = std::move(rigid);
    body.body->entry_ = e.get();
    applyBodySettings(*e);
    e->rigid()->setLinearVelocity(toBt(body.body->velocity_));
    e->rigid()->setAngularVelocity(toBt(body.body->angularVelocity_));
    e->lastPosition = owner.position();
    e->lastRotation = owner.rotation();
    e->placed = true;
    return e;
}

std::unique_ptr<Entry> BulletScene::makeLoneEntry(const PartRec& part, bool onBody) {
    auto e = std::make_unique<Entry>();
    Component& c = *part.component;
    const bool capsule = dynamic_cast<CharacterCapsule*>(&c) != nullptr;
    e->kind = isTriggerPart(c) ? EntryKind::Trigger : capsule ? EntryKind::Capsule : EntryKind::Static;
    e->serial = part.serial;
    e->group = keyOf(*part.owner);
    e->object = &c.object();
    e->objectId = e->object->id();
    e->onBody = onBody;
    e->parts.push_back(partInfo(part));
    e->shapes.push_back(makeShape(c));
    auto co = std::make_unique<btCollisionObject>();
    co->setCollisionShape(e->shapes.back().get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e->kind == EntryKind::Trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (e->kind == EntryKind::Capsule)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    co->setCollisionFlags(flags);
    // Static geometry counts as asleep, so bodies resting on it are not tested against it every
    // step (Bullet does this only for static rigid bodies, not for plain collision objects).
    co->setActivationState(e->kind == EntryKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    co->setWorldTransform(partWorldTransform(c));
    co->setUserPointer(e.get());
    e->object3d = std::move(co);
    e->lastPosition = e->object->position();
    e->lastRotation = e->object->rotation();
    e->placed = true;
    return e;
}

void BulletScene::addToWorld(Entry& e) {
    if (e.kind == EntryKind::Body) {
        const bool kinematic = e.appliedKinematic;
        world_->addRigidBody(e.rigid(), kinematic ? kKinematicGroup : kDynamicGroup,
                             kinematic ? kDynamicGroup : kBodyMask);
        return;
    }
    int group = kStaticGroup, mask = kDynamicGroup;
    if (e.kind == EntryKind::Trigger)
        group = kTriggerGroup, mask = 0;
    if (e.kind == EntryKind::Capsule) {
        e.appliedDetect = e.parts.front().capsule->detectCollisions;
        group = kCapsuleGroup, mask = e.appliedDetect ? kDynamicGroup : 0;
    }
    world_->addCollisionObject(e.object3d.get(), group, mask);
    // As Bullet does for its own static bodies: no bounds update per step, and no contact
    // work against bodies that sleep. The capsule stays awake, it is moved by gameplay; so do
    // the triggers, whose never-deactivate state set at creation this does not override.
    if (e.kind != EntryKind::Capsule)
        e.object3d->setActivationState(ISLAND_SLEEPING);
}

void BulletScene::removeFromWorld(Entry& e) {
    if (e.kind == EntryKind::Body)
        world_->removeRigidBody(e.rigid());
    else
        world_->removeCollisionObject(e.object3d.get());
}

void BulletScene::applyBodySettings(Entry& e) {
    PhysicsBody& b = *e.body;
    btRigidBody& r = *e.rigid();
    const float mass = b.mass > 0 ? b.mass : 0.001f;
    int flags = r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic) {
        r.setMassProps(0, btVector3(0, 0, 0));
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        r.getCollisionShape()->calculateLocalInertia(mass, inertia);
        r.setMassProps(mass, inertia);
        r.forceActivationState(ACTIVE_TAG);
        r.setDeactivationTime(0);
    }
    r.setCollisionFlags(flags);
    // Gravity is ours per body, so the world's setting never overwrites it.
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(b.useGravity && !b.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
    r.setAngularFactor(b.freezeRotation ? 0.f : 1.f);
    r.updateInertiaTensor();
    e.appliedMass = b.mass;
    e.appliedKinematic = b.isKinematic;
    e.appliedGravity = b.useGravity;
    e.appliedFreeze = b.freezeRotation;
}

void BulletScene::setGravity(Vec3 g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (auto& [key, group] : groups_)
        for (auto& e : group.entries)
            if (e->kind == EntryKind::Body)
                applyBodySettings(*e);
}

// ---- stepping ---------------------------------------------------------------------------

const BulletScene::Passes& BulletScene::passes() {
    if (orderStale_) {
        passes_ = {};
        for (auto& [key, group] : groups_)
            for (auto& e : group.entries) {
                Entry* entry = e.get();
                passes_.all.push_back(entry);
                if (entry->kind == EntryKind::Body)
                    passes_.bodies.push_back(entry);
                if (entry->kind == EntryKind::Trigger)
                    passes_.triggers.push_back(entry);
                if (entry->kind == EntryKind::Body || entry->kind == EntryKind::Capsule ||
                    entry->onBody)
                    passes_.moving.push_back(entry);
            }
        orderStale_ = false;
        syncAll_ = true;
    }
    return passes_;
}

void BulletScene::step(float dt) {
    flush();
    joints_->build();
    syncPlacements();
    applyPending();
    world_->stepSimulation(dt, 0);
    writeBack();
    // Triggers carried by bodies follow them before the overlap test.
    for (Entry* e : passes().moving)
        if (e->kind == EntryKind::Trigger)
            syncEntry(*e);
    quietAt_ = SceneObject::placementClock();
    touches_.beginStep();
    collectTouches();
    collectContacts();
    touches_.endStep();
    touches_.deliver(scene_, live_);
}

// Static volumes and triggers not carried by a body can only have moved if something was
// placed since the last step (the step's own write-back never moves them: anything below a
// body belongs to that body's group).
void BulletScene::syncPlacements() {
    const Passes& p = passes();
    const bool all = syncAll_ || SceneObject::placementClock() != quietAt_;
    syncAll_ = false;
    for (Entry* e : all ? p.all : p.moving)
        syncEntry(*e);
}

// Notices gameplay's changes: placements (doors moved by animation, kinematic bodies), body
// settings and the capsule's collision switch.
void BulletScene::syncEntry(Entry& e) {
    if (e.kind == EntryKind::Body) {
        const PhysicsBody& b = *e.body;
        if (b.isKinematic != e.appliedKinematic) {
            wakeAround(*e.object3d);
            removeFromWorld(e);
            applyBodySettings(e);
            addToWorld(e);
        } else if (b.mass != e.appliedMass || b.useGravity != e.appliedGravity ||
                   b.freezeRotation != e.appliedFreeze) {
            applyBodySettings(e);
        }
    }
    if (e.kind == EntryKind::Capsule && e.parts.front().capsule->detectCollisions != e.appliedDetect) {
        removeFromWorld(e);
        addToWorld(e);
    }
    // Most volumes never move: when nothing on their object's parent chain was placed since the
    // last look, the world placement has not changed and need not be worked out.
    const SceneObject& source = *e.object;
    if (e.placed && !source.placementSetSince(e.checkedAt))
        return;
    e.checkedAt = SceneObject::placementClock();
    const Vec3 p = source.position();
    const Quat q = source.rotation();
    if (!e.placed || p != e.lastPosition || q != e.lastRotation)
        place(e, p, q);
}

void BulletScene::place(Entry& e, Vec3 position, Quat rotation) {
    btCollisionObject& co = *e.object3d;
    const btTransform t = e.kind == EntryKind::Body
                              ? btTransform(toBt(rotation), toBt(position))
                              : partWorldTransform(*e.parts.front().component);
    co.setWorldTransform(t);
    if (e.isDynamic()) {
        // Gameplay teleported a simulated body: no sweep from the old place.
        co.setInterpolationWorldTransform(t);
        co.activate(true);
    }
    world_->updateSingleAabb(&co);
    if (e.kind == EntryKind::Static && e.placed)
        wakeAround(co);
    e.lastPosition = position;
    e.lastRotation = rotation;
    e.placed = true;
}

// Static geometry moved by gameplay (a door) must wake the sleeping bodies it reaches; so must
// a volume that goes away or a body that stops being kinematic.
void BulletScene::wakeAround(const btCollisionObject& moved) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* co = static_cast<btCollisionObject*>(proxy->m_clientObject);
            const Entry* e = entryOf(co);
            if (e && e->isDynamic())
                co->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    moved.getCollisionShape()->getAabb(moved.getWorldTransform(), lo, hi);
    const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
    broadphase_->aabbTest(lo - reach, hi + reach, waker);
}

void BulletScene::applyPending() {
    for (Entry* entry : passes().bodies) {
        Entry& e = *entry;
        PhysicsBody& b = *e.body;
        if (!e.appliedKinematic && (b.pendingForce_ != Vec3(0) || b.pendingImpulse_ != Vec3(0))) {
            // A sleeping body would drop both silently.
            e.rigid()->activate(true);
            e.rigid()->applyCentralForce(toBt(b.pendingForce_));
            e.rigid()->applyCentralImpulse(toBt(b.pendingImpulse_));
        }
        b.pendingForce_ = Vec3(0);
        b.pendingImpulse_ = Vec3(0);
    }
}

void BulletScene::writeBack() {
    for (Entry* entry : passes().bodies) {
        Entry& e = *entry;
        if (!e.isDynamic() || !e.rigid()->isActive())
            continue;
        const btTransform& t = e.rigid()->getWorldTransform();
        e.object->setPosition(toVec(t.getOrigin()));
        e.object->setRotation(toQuat(t.getRotation()));
        // Read back what the object holds, so rounding is not mistaken for a teleport.
        e.lastPosition = e.object->position();
        e.lastRotation = e.object->rotation();
        e.checkedAt = SceneObject::placementClock();
    }
}

// Exact overlaps of every trigger: the volumes whose bounds meet it, each tested exactly
// (Bullet's own overlap lists are only bounding boxes). Static triggers only hear of moving
// things, so they are matched against the few moving entries by their bounds as they stand
// after the step; triggers carried by bodies also meet static geometry, found by the broadphase.
void BulletScene::collectTouches() {
    const Passes& p = passes();
    movers_->clear();
    for (Entry* e : p.moving)
        movers_->add(*e);
    movers_->sort();
    OverlapCollector& overlaps = *overlaps_;
    for (Entry* e : p.triggers) {
        QueryFilter filter;
        filter.skipGroup = e->group;
        filter.movingOnly = !e->onBody;
        overlaps.start(*e, filter);
        if (e->onBody)
            overlaps.collect();
        else
            movers_->forEachMeeting(*e, [&](const Entry& m) { overlaps.consider(m); });
        const PartInfo& self = e->parts.front();
        for (const PartInfo* part : overlaps.parts)
            touches_.addOverlap({self.serial, self.objectId}, {part->serial, part->objectId});
    }
}

void BulletScene::collectContacts() {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0)
            continue;
        const Entry* a = entryOf(m->getBody0());
        const Entry* b = entryOf(m->getBody1());
        if (!a || !b || a->kind == EntryKind::Trigger || b->kind == EntryKind::Trigger ||
            a->parts.empty() || b->parts.empty())
            continue;
        touches_.addContact({a->serial, a->objectId}, {b->serial, b->objectId});
    }
}

// ---- queries ------------------------------------------------------------------------------

std::vector<RayHit> BulletScene::ray(Vec3 origin, Vec3 direction, float length,
                                     QueryFilter filter, bool all) {
    flush();
    const float dirLength = glm::length(direction);
    if (!(dirLength > 0) || !(length > 0) || !std::isfinite(dirLength * length) ||
        !isFinite(origin))
        return {};
    RayCaster caster(filter, all, toBt(origin), toBt(direction / dirLength), length);
    caster.cast(*broadphase_);
    std::vector<RayHit> hits = std::move(caster.hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<ProbeContact> BulletScene::contactsOf(btCollisionObject& probe, QueryFilter filter) const {
    ContactCollector collector(probe, filter);
    world_->contactTest(&probe, collector);
    return std::move(collector.contacts);
}

std::vector<SceneObject*> BulletScene::overlapSphere(Vec3 center, float radius,
                                                     QueryFilter filter) {
    flush();
    if (!(radius > 0) || !std::isfinite(radius) || !isFinite(center))
        return {};
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    std::map<uint64_t, SceneObject*> bySerial;
    for (const ProbeContact& c : contactsOf(probe, filter))
        bySerial.emplace(c.part->serial, c.part->object);
    std::vector<SceneObject*> out;
    for (auto& [serial, object] : bySerial)
        if (std::find(out.begin(), out.end(), object) == out.end())
            out.push_back(object);
    return out;
}

SweepCollector BulletScene::sweep(const btConvexShape& shape, Vec3 from, Vec3 to,
                                  QueryFilter filter) const {
    SweepCollector collector(filter, toBt(to - from));
    const btTransform a(btQuaternion::getIdentity(), toBt(from));
    const btTransform b(btQuaternion::getIdentity(), toBt(to));
    world_->convexSweepTest(&shape, a, b, collector, 0);
    return collector;
}

uint32_t BulletScene::groupOf(const Component& part) const {
    auto it = partSerials_.find(&part);
    return it == partSerials_.end() ? std::numeric_limits<uint32_t>::max()
                                    : keyOf(*parts_.at(it->second).owner);
}

void BulletScene::placeGroupOf(const Component& part) {
    flush();
    auto it = groups_.find(groupOf(part));
    if (it == groups_.end())
        return;
    for (auto& e : it->second.entries)
        if (e->kind != EntryKind::Body || !e->isDynamic())
            syncEntry(*e);
}

} // namespace nl::detail
