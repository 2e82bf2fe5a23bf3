#pragma once
// Reflection: each component lists its scene fields, operations and sequences once, through a
// visitor. The scene loader, the lint, cloning and the debug inspector all read the same list.
#include "platform/core/MathTypes.h"

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace nl {

class Behaviour;
class Reflector;
class RefBase;
class Sequence;
template <class T> class Ref;
struct FieldRef;

/// A typed view of a list field (std::vector of any field type).
struct ListRef {
    void* list;
    size_t (*size)(void* list);
    void (*resize)(void* list, size_t n);
    FieldRef (*at)(void* list, size_t index);
};

/// A nested group of fields: any struct with a `void reflect(Reflector&)` member.
struct StructRef {
    void* object;
    void (*reflect)(void* object, Reflector& r);
};

/// A pointer to one field of a component, tagged with its type.
struct FieldRef {
    std::variant<float*, int*, bool*, std::string*, Vec3*, Quat*, Color*, LayerMask*, RefBase*,
                 ListRef, StructRef>
        ptr;
};

template <class T> FieldRef makeFieldRef(T& value);

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
concept Reflectable = requires(T& t, Reflector& r) { t.reflect(r); };

template <class V> ListRef makeListRef(V& v) {
    return ListRef{
        &v, [](void* l) { return static_cast<V*>(l)->size(); },
        [](void* l, size_t n) { static_cast<V*>(l)->resize(n); },
        [](void* l, size_t i) { return makeFieldRef((*static_cast<V*>(l))[i]); }};
}
} // namespace detail

template <class T> FieldRef makeFieldRef(T& value) {
    if constexpr (std::is_base_of_v<RefBase, T>)
        return FieldRef{static_cast<RefBase*>(&value)};
    else if constexpr (detail::IsVector<T>::value)
        return FieldRef{detail::makeListRef(value)};
    else if constexpr (detail::Reflectable<T>)
        return FieldRef{StructRef{&value, [](void* o, Reflector& r) { static_cast<T*>(o)->reflect(r); }}};
    else
        return FieldRef{&value};
}

/// The argument an operation bound in a scene file receives (none, float, int or bool).
using OpArg = std::variant<std::monostate, float, int, bool>;
using OperationFn = std::function<void(Behaviour&, const OpArg&)>;
using SequenceFn = std::function<Sequence(Behaviour&)>;

/// Receives a component's declarations. Override only what a use needs.
class Reflector {
public:
    virtual ~Reflector() = default;
    /// One scene field; `name` must outlive the reflector (a string literal).
    virtual void visitField(const char* name, FieldRef ref) = 0;
    /// True when operations and sequences are wanted (building them costs a little).
    virtual bool wantsMethods() const { return false; }
    virtual void visitOperation(const char*, OperationFn) {}
    virtual void visitSequence(const char*, SequenceFn) {}

    template <class T> void field(const char* name, T& value) { visitField(name, makeFieldRef(value)); }

    /// An operation callable by name (buttons, controls, other behaviours), with at most one argument.
    template <class B, class... A> void op(const char* name, void (B::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        if (!wantsMethods())
            return;
        visitOperation(name, [fn](Behaviour& b, const OpArg& arg) {
            if constexpr (sizeof...(A) == 0)
                (static_cast<B&>(b).*fn)();
            else
                (static_cast<B&>(b).*fn)(argAs<std::decay_t<A>...>(arg));
        });
    }

    /// A sequence started and stopped by `name`, which must equal the routine's name.
    template <class B> void sequence(const char* name, Sequence (B::*fn)()) {
        if (!wantsMethods())
            return;
        visitSequence(name, [fn](Behaviour& b) { return (static_cast<B&>(b).*fn)(); });
    }

    /// Converts an argument to the type an operation takes (a missing argument gives 0 / false).
    template <class T> static T argAs(const OpArg& arg) {
        return std::visit(
            [](auto v) -> T {
                if constexpr (std::is_same_v<decltype(v), std::monostate>)
                    return T{};
                else
                    return static_cast<T>(v);
            },
            arg);
    }
};

} // namespace nl
