#pragma once
// Finding the things the bot plans around: every behaviour of a kind, switched on or off.
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <vector>

namespace nl {

template <class T> void collectAll(SceneObject& o, std::vector<T*>& out) {
    if (T* found = o.get<T>())
        out.push_back(found);
    for (SceneObject* child : o.children())
        collectAll(*child, out);
}

/// Every `T` on the scene's objects, in the scene's order.
template <class T> std::vector<T*> allOf(const Scene& scene) {
    std::vector<T*> out;
    for (SceneObject* root : scene.roots())
        collectAll(*root, out);
    return out;
}

} // namespace nl
