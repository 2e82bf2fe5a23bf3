#pragma once
// C++ subscribers of a control's event, beside the scene-file bindings. A listener given an
// owner component is skipped once the owner's object is removed, so a removed behaviour is never
// called through a dangling capture.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <vector>

namespace nl {

template <class... Args> class UiListeners {
  public:
    using Fn = std::function<void(Args...)>;

    /// Adds `fn`, called after the scene-file bindings; returns an id for remove (> 0).
    int add(Fn fn, Component* owner = nullptr) {
        Entry e{nextId_++, std::move(fn), owner, {}};
        if (owner)
            e.ownerObject.set(&owner->object());
        entries_.push_back(std::move(e));
        return entries_.back().id;
    }
    /// Removes the listener with `id`; unknown ids are ignored.
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Calls every listener with `args`, each guarded as a callback of its owner (or `control`).
    void notify(Component& control, Args... args) {
        const std::vector<Entry> copy = entries_; // a listener may add or remove listeners
        for (const Entry& e : copy) {
            Component* owner = e.owner ? e.owner : &control;
            if (!e.owner || e.ownerObject) // components live as long as their object
                control.scene().guarded(*owner, "listener", [&] { e.fn(args...); });
        }
    }

  private:
    struct Entry {
        int id;
        Fn fn;
        Component* owner;
        Ref<SceneObject> ownerObject;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace nl
