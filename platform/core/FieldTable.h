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

/// Calls fn(ref, suffix) for each reference in `field` ("" or "[i]" for list elements).
template <class F> void forEachRef(const FieldRef& field, F&& fn, const std::string& suffix = "") {
    if (auto* r = std::get_if<RefBase*>(&field.ptr))
        fn(**r, suffix);
    else if (auto* l = std::get_if<ListRef>(&field.ptr))
        for (size_t i = 0; i < l->size(l->list); ++i)
            forEachRef(l->at(l->list, i), fn, suffix + "[" + std::to_string(i) + "]");
}

} // namespace nl
