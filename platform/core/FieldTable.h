#pragma once
// The reflected fields of one component by name, and a walk over the references a field holds.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace nl {

class FieldTable : public Reflector {
public:
    explicit FieldTable(Component& component) { component.reflect(*this); }
    explicit FieldTable(const StructRef& s) { s.reflect(s.object, *this); }
    void visitField(const char* name, FieldRef ref) override { fields_.emplace_back(name, ref); }
    /// The field called `name`, or null.
    const FieldRef* find(std::string_view name) const {
        for (auto& [n, f] : fields_)
            if (name == n)
                return &f;
        return nullptr;
    }
    const std::vector<std::pair<std::string, FieldRef>>& fields() const { return fields_; }

private:
    std::vector<std::pair<std::string, FieldRef>> fields_;
};

/// Calls fn(ref, suffix) for each reference in `field`, nested ones included; the suffix says
/// where it sits below the field ("", "[2]", ".target", "[2].target").
template <class F> void forEachRef(const FieldRef& field, F&& fn, const std::string& suffix = "") {
    if (auto* r = std::get_if<RefBase*>(&field.ptr)) {
        fn(**r, suffix);
    } else if (auto* l = std::get_if<ListRef>(&field.ptr)) {
        for (size_t i = 0; i < l->size(l->list); ++i)
            forEachRef(l->at(l->list, i), fn, suffix + "[" + std::to_string(i) + "]");
    } else if (auto* s = std::get_if<StructRef>(&field.ptr)) {
        const FieldTable table(*s);
        for (auto& [name, sub] : table.fields())
            forEachRef(sub, fn, suffix + "." + name);
    }
}

} // namespace nl
