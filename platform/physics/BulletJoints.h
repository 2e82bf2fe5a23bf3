#pragma once
// Private to the physics library: the Bullet constraints behind the live PhysicsJoints of one
// world. Never included by a public header.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace nl {
class Log;
class PhysicsBody;
class PhysicsJoint;
} // namespace nl

namespace nl::detail {

class BulletJoints {
  public:
    /// Works on `world`, which must outlive this table; bad fields are reported on `log`.
    BulletJoints(btDiscreteDynamicsWorld& world, Log& log) : world_(world), log_(log) {}
    /// Takes every constraint out of the world.
    ~BulletJoints();
    BulletJoints(const BulletJoints&) = delete;
    BulletJoints& operator=(const BulletJoints&) = delete;

    /// A joint went live / stopped being live.
    void add(PhysicsJoint& joint);
    void remove(PhysicsJoint& joint);
    /// Makes the constraints of joints whose two bodies are built and not yet joined.
    void build();
    /// Takes out the constraints using `body`, which is about to be destroyed; they are made
    /// again at the next build.
    void release(const btRigidBody& body);

  private:
    struct Rec {
        PhysicsJoint* joint;
        std::unique_ptr<btTypedConstraint> constraint;
    };
    static btRigidBody* bodyOf(const PhysicsBody* body);
    std::unique_ptr<btTypedConstraint> make(PhysicsJoint& joint, btRigidBody& a, btRigidBody& b);
    void drop(Rec& rec);

    btDiscreteDynamicsWorld& world_;
    Log& log_;
    std::vector<Rec> recs_;
    bool pending_ = false; // some joint waits for its constraint
};

} // namespace nl::detail
