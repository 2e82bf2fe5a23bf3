#pragma once
// Maps component class names (as scene files write them) to factories, and copies components
// field by field through their reflection.
#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace nl {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// Registers T under `name`.
    template <class T> void add(const std::string& name) {
        add(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    void add(const std::string& name, std::type_index type, Factory factory);
    /// A new default component of class `name`, or null when unknown.
    std::unique_ptr<Component> create(std::string_view name) const;
    /// The registered name of `component`'s class, or null.
    const std::string* nameOf(const Component& component) const;
    /// A new component of the same class with every reflected field copied; null when the
    /// class is not registered.
    std::unique_ptr<Component> clone(const Component& original) const;
    /// Every registered class name, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> byName_;
    std::unordered_map<std::type_index, std::string> names_;
};

/// Copies every reflected field of `from` into `to` (same class).
void copyFields(Component& from, Component& to);

} // namespace nl
