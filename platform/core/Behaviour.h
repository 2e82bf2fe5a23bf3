#pragma once
// A behaviour is game logic attached to a scene object. The platform calls start once (the
// first frame it is enabled on an active object), update every frame, lateUpdate after all
// updates, and the physics callbacks between frames.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

#include <functional>
#include <string_view>

namespace nl {

class Log;
class Random;
class SettingsStore;
struct Time;

class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// Another object's volume started touching a trigger volume of this object (or the reverse).
    virtual void onTriggerEnter(SceneObject&) {}
    /// That overlap ended.
    virtual void onTriggerExit(SceneObject&) {}
    /// A solid contact with another object began.
    virtual void onCollisionEnter(SceneObject&) {}

    /// Starts the sequence called `name` (declared in reflect): it runs up to its first wait now.
    /// Starting one already running adds another instance. No effect on an inactive object.
    void startSequence(std::string_view name);
    /// Stops every running instance of `name` on this behaviour.
    void stopSequence(std::string_view name);
    /// Stops every sequence of this behaviour.
    void stopAllSequences();
    /// Calls the operation `name` (declared in reflect) with an optional argument; returns false
    /// when this class has no such operation.
    bool invoke(std::string_view name, const OpArg& arg = {});

    /// Runs one step of a longer operation: a missing reference inside ends that step only
    /// (reported like any other, as met in `where`), so the checks after it still run. Returns
    /// false when the step ended that way.
    bool step(const char* where, const std::function<void()>& fn);

    /// True once start has run.
    bool started() const { return started_; }

    const Time& time() const;
    SettingsStore& settings() const;
    Log& log() const;
    Random& random() const;

    /// Awaitable: `co_await wait(2);` waits 2 seconds of game time (0 waits for the next frame).
    static WaitSeconds wait(float seconds) { return WaitSeconds{seconds, false}; }
    /// Awaitable waiting real (unscaled) seconds, for menus and the pause screen.
    static WaitSeconds waitUnscaled(float seconds) { return WaitSeconds{seconds, true}; }

private:
    friend class Scene;
    friend class SequenceRunner;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    bool started_ = false;
    size_t updateSlot_ = kNotListed; // index in the scene's update list
    size_t runningSequences_ = 0;
};

} // namespace nl
