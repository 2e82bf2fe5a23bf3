#pragma once
// Private to the physics library: the Bullet world of one scene and the bookkeeping between
// our components and Bullet objects. Never included by a public header.
#include "platform/physics/BulletEntry.h"
#include "platform/physics/BulletJoints.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/TouchTracker.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nl {
class Scene;
}

namespace nl::detail {

class MovingBounds;

class BulletScene {
public:
    /// An empty Bullet world for `scene`, gravity (0, -9.81, 0).
    explicit BulletScene(Scene& scene);
    /// Takes what is left out of Bullet before the world goes.
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    /// A volume (Collider or CharacterCapsule) went live / stopped being live.
    void addPart(Component& part);
    void removePart(Component& part);
    /// A body went live / stopped being live; the volumes at and below its object join it.
    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);

    /// One step of `dt` seconds followed by the trigger and contact events.
    void step(float dt);

    /// Ray hits (all, or the nearest only) against the filter.
    std::vector<RayHit> ray(Vec3 origin, Vec3 direction, float length, QueryFilter filter,
                            bool all);
    /// Objects whose volumes overlap a sphere, ordered by volume serial, each once.
    std::vector<SceneObject*> overlapSphere(Vec3 center, float radius, QueryFilter filter);
    /// Builds the Bullet objects of volumes and bodies that went live since the last use.
    void flush();
    // The two below do not flush: the capsule flushes once before its move.
    /// The penetrating contacts of `probe` (not in the world) with the filter's volumes.
    std::vector<ProbeContact> contactsOf(btCollisionObject& probe, QueryFilter filter) const;
    /// The nearest solid hit sweeping `shape` from `from` to `to` (upright); entry null if none.
    SweepCollector sweep(const btConvexShape& shape, Vec3 from, Vec3 to, QueryFilter filter) const;

    /// The group of the capsule's entries (its own queries skip them).
    uint32_t groupOf(const Component& part) const;
    /// Re-places the entries of `part`'s group after gameplay moved its object.
    void placeGroupOf(const Component& part);

    /// The scene-wide "queries hit triggers" switch.
    bool queriesHitTriggers = true;
    /// Metres per second squared.
    Vec3 gravity() const { return gravity_; }
    /// Applies to every body using gravity at once.
    void setGravity(Vec3 g);
    /// The scene this world belongs to.
    Scene& scene() const { return scene_; }
    /// The constraints of the live joints.
    BulletJoints& joints() { return *joints_; }

private:
    struct PartRec {
        Component* component;
        uint64_t serial;
        SceneObject* owner;
    };
    struct BodyRec {
        PhysicsBody* body;
        uint64_t serial;
    };
    struct Group {
        std::vector<std::unique_ptr<Entry>> entries;
    };

    SceneObject* ownerOf(SceneObject& object) const;
    void markDirty(SceneObject& owner);
    std::vector<SceneObject*> reassignOwners();
    void forgetOwner(SceneObject* owner, uint64_t serial);
    void rebuild(SceneObject& owner);
    void buildGroup(SceneObject& owner, std::vector<Entry*>& built);
    void destroyGroup(uint32_t key);
    btCollisionShape* makeBodyShape(Entry& e, const btTransform& ownerWorld,
                                    const std::vector<const PartRec*>& solids) const;
    static void enableSweptMotion(btRigidBody& rigid);
    std::unique_ptr<Entry> makeBodyEntry(SceneObject& owner, const BodyRec& body,
                                         const std::vector<const PartRec*>& solids);
    std::unique_ptr<Entry> makeLoneEntry(const PartRec& part, bool onBody);
    PartInfo partInfo(const PartRec& rec) const;
    void addToWorld(Entry& e);
    void removeFromWorld(Entry& e);
    void applyBodySettings(Entry& e);
    void syncEntry(Entry& e);
    void place(Entry& e, Vec3 position, Quat rotation);
    void wakeAround(const btCollisionObject& moved);
    void syncPlacements();
    void applyPending();
    void writeBack();
    void collectTouches();
    void collectContacts();
    struct Passes;
    const Passes& passes();

    Scene& scene_;
    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<BulletWorld> world_;
    std::unique_ptr<BulletJoints> joints_; // before the bodies go: constraints name them

    std::map<uint64_t, PartRec> parts_; // by serial: in the order they went live
    std::unordered_map<const Component*, uint64_t> partSerials_;
    std::unordered_map<const SceneObject*, std::set<uint64_t>> partsByOwner_; // looked up only
    std::unordered_map<const SceneObject*, BodyRec> bodies_; // looked up only, never iterated
    std::map<uint32_t, Group> groups_; // by owner slot: a fixed order for replays
    std::unordered_set<uint64_t> live_;
    std::vector<ObjectId> dirty_; // owners whose groups wait for the next flush
    // The entries in the order of groups_, as each pass of a step needs them; renewed after
    // groups change, so the passes walk short lists instead of the tree.
    struct Passes {
        std::vector<Entry*> all;
        std::vector<Entry*> moving; // bodies, capsules and triggers carried by bodies
        std::vector<Entry*> bodies;
        std::vector<Entry*> triggers;
    };
    Passes passes_;
    bool orderStale_ = true;
    // The placement clock when the last step had placed everything: while it still reads
    // this, nothing was placed since and only moving entries need a look.
    uint64_t quietAt_ = 0;
    bool syncAll_ = true; // entries were rebuilt since the last step
    std::unique_ptr<MovingBounds> movers_;   // reused step after step
    std::unique_ptr<OverlapCollector> overlaps_;
    uint64_t nextSerial_ = 1;
    TouchTracker touches_;
};

} // namespace nl::detail
