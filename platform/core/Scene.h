#pragma once
// A scene: its objects, the frame loop, its sequences and the services (systems) installed in it.
#include "platform/core/ObjectTable.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SequenceRunner.h"
#include "platform/core/Time.h"

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Behaviour;
class Engine;
class Scene;

/// A platform service living in a scene (physics, navigation, audio, input).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// The scene file's objects are built and about to go live: a chance to prepare at once
    /// what they will each ask for as they start (sounds).
    virtual void onSceneBuilt(Scene&) {}
    /// After the scene file has been built and every object activated.
    virtual void onSceneLoaded(Scene&) {}
    /// First thing in a frame: deliver input events.
    virtual void beginFrame(Scene&) {}
    /// One fixed step of `dt` seconds; callbacks are delivered after the step, inside this call.
    virtual void fixedStep(Scene&, float) {}
    /// Last thing in a frame, after removals.
    virtual void endFrame(Scene&) {}
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    const ObjectTable& objectTable() const { return table_; }

    /// A new active object, a root unless `parent` is given.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// A new template root: never active, only copied by spawn.
    SceneObject& createTemplate(std::string name);
    /// The first active object called `name` (depth first, in scene order), or null.
    SceneObject* find(std::string_view name) const;
    /// The object at an absolute path "A/B/C", active or not, or null.
    SceneObject* findPath(std::string_view path) const;
    /// The template called `name`, or null.
    SceneObject* findTemplate(std::string_view name) const;
    /// Every active object with `tag`, in scene order.
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    const std::vector<SceneObject*>& roots() const { return roots_; }
    const std::vector<SceneObject*>& templates() const { return templates_; }

    /// A copy of `original` named "<name>(Clone)" at a world placement, a root unless `parent`.
    /// It carries copies of the original's components and children; references inside the
    /// original point to the copy's own parts, and references naming scene paths point to those
    /// objects of this scene (one naming nothing stays unset, with a warning).
    SceneObject& spawn(const SceneObject& original, Vec3 position, Quat rotation,
                       SceneObject* parent = nullptr);
    /// A copy keeping the original's name and local placement (how scene files place templates);
    /// its references naming scene paths are bound by the scene loader once the file is built.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent);
    /// Removes `object` and its children at the end of the frame, or after `delay` game seconds.
    void remove(SceneObject& object, float delay = 0);

    /// Runs one frame of `seconds` real time: input, fixed steps, starts, updates, sequences,
    /// late updates, removals.
    void frame(float seconds);
    /// The component classes the scene file says it must place (its "requires" list).
    const std::vector<std::string>& required() const { return required_; }
    void require(std::string className) { required_.push_back(std::move(className)); }

    /// Tests: shuffle the start and update order each frame with `seed` (nullopt: scene order).
    void setOrderShuffle(std::optional<uint64_t> seed);
    /// Defers activation while a scene file or a copy is built; nests.
    void holdActivation() { ++activationHold_; }
    void releaseActivation(SceneObject* root = nullptr);
    /// Tells the systems the loaded objects are built, before activation is released.
    void finishBuilding();
    /// Called once the scene is built: systems build what depends on the whole scene.
    void finishLoading();

    /// Installs a service; services are destroyed after every object.
    template <class S, class... A> S& addSystem(A&&... args) {
        systems_.push_back(std::make_unique<S>(std::forward<A>(args)...));
        return static_cast<S&>(*systems_.back());
    }
    /// The installed service of type S, or null.
    template <class S> S* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get()))
                return t;
        return nullptr;
    }

    SequenceRunner& sequences() { return sequences_; }

    /// Runs `fn` as a callback of `component`; a missing reference inside ends it and is
    /// logged once per place. Returns false when it ended that way.
    template <class F> bool guarded(const Component& component, const char* where, F&& fn) {
        try {
            fn();
            return true;
        } catch (const MissingReference& e) {
            reportMissing(component, where, e);
            return false;
        }
    }
    /// Physics events for every behaviour of `target` (on an active object): `other` is the
    /// object on the far side.
    void sendTriggerEnter(SceneObject& target, SceneObject& other);
    void sendTriggerExit(SceneObject& target, SceneObject& other);
    void sendCollisionEnter(SceneObject& target, SceneObject& other);

private:
    friend class SceneObject;
    friend class Component;
    void onComponentAdded(Component& component);
    void onBehaviourLive(Behaviour& behaviour);
    void reportMissing(const Component& component, const char* where, const MissingReference& e);
    void reportSequenceError(Behaviour& owner, const char* name, std::exception_ptr error);
    template <class F> void forEachBehaviour(SceneObject& target, F&& fn);
    SceneObject& copyTree(const SceneObject& original, SceneObject* parent);
    std::vector<size_t> order(size_t count);
    void runStarts();
    void runUpdates(bool late);
    void runUpdate(Behaviour* behaviour, bool late);
    void runFixedSteps();
    void processRemovals(bool all);
    SceneObject& own(std::unique_ptr<SceneObject> object);
    void destroyTree(SceneObject& object);
    void freeTree(SceneObject& object);
    void forget(Behaviour& behaviour);
    void detach(SceneObject& object);

    Engine& engine_;
    std::string name_;
    Time time_;
    float fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    ObjectTable table_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> templates_;
    std::vector<std::string> required_;
    std::vector<Behaviour*> behaviours_;
    bool behaviourHoles_ = false;
    std::vector<Behaviour*> pendingStarts_;
    struct Removal {
        ObjectId id;
        double at;
    };
    std::vector<Removal> removals_;
    SequenceRunner sequences_;
    std::optional<std::mt19937_64> shuffle_;
    int activationHold_ = 0;
    std::set<std::string> reported_;
};

} // namespace nl
