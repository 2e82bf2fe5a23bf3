/*
 * Creates components from registered names and clones them by pairing up reflected fields. A clone
 * finds the original's name by its dynamic type, makes a new instance with that name's factory,
 * then copies field by field, descending into lists and structs. Pairing is by position, so both
 * sides must reflect the same fields in the same order.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/FieldTable.h"

namespace nl {
namespace {

class FieldCollector : public Reflector {
public:
    void visitField(const char*, FieldRef ref) override { fields.push_back(ref); }
    std::vector<FieldRef> fields;
};

void copyField(const FieldRef& from, const FieldRef& to) {
    std::visit(
        [&](auto src) {
            using P = decltype(src);
            // Both fields must be of the same kind: std::get throws std::bad_variant_access
            // otherwise.
            auto dst = std::get<P>(to.ptr);
            if constexpr (std::is_same_v<P, ListRef>) {
                const size_t n = src.size(src.list);
                // Resized first so each index exists on the target: copying 3 elements over a list
                // of 1 makes it 3 long, then fills 0 to 2.
                dst.resize(dst.list, n);
                for (size_t i = 0; i < n; ++i)
                    copyField(src.at(src.list, i), dst.at(dst.list, i));
            } else if constexpr (std::is_same_v<P, StructRef>) {
                FieldTable srcFields(src), dstFields(dst);
                for (size_t i = 0; i < srcFields.fields().size(); ++i)
                    copyField(srcFields.fields()[i].second, dstFields.fields()[i].second);
            } else if constexpr (std::is_same_v<P, RefBase*>) {
                dst->assign(*src);
            } else {
                *dst = *src;
            }
        },
        from.ptr);
}

} // namespace

void ComponentRegistry::add(const std::string& name, std::type_index type, Factory factory) {
    // A repeated name replaces its factory; a class added under two names can be created by
    // either, but nameOf gives the later one.
    byName_[name] = std::move(factory);
    names_[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second();
}

const std::string* ComponentRegistry::nameOf(const Component& component) const {
    auto it = names_.find(typeid(component));
    return it == names_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::clone(const Component& original) const {
    const std::string* name = nameOf(original);
    if (!name)
        return nullptr;
    auto copy = create(*name);
    copyFields(const_cast<Component&>(original), *copy);
    // The switch is copied separately, through its setter, after the reflected fields are in
    // place.
    copy->setEnabled(original.enabled());
    return copy;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, factory] : byName_)
        out.push_back(name);
    return out;
}

void copyFields(Component& from, Component& to) {
    FieldCollector src, dst;
    from.reflect(src);
    to.reflect(dst);
    for (size_t i = 0; i < src.fields.size() && i < dst.fields.size(); ++i)
        copyField(src.fields[i], dst.fields[i]);
}

} // namespace nl
