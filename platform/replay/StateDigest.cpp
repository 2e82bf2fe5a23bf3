/*
 * Reduces the scene and the random numbers to a few named hashes and works with the differences
 * between two such sets. stateDigest() walks the object tree once, sending placements to one
 * hasher and each component to the hasher of its class, so a mismatch can be traced to a class by
 * name. digestChanges() and applyDigestChanges() are a pair: applying the changes between two
 * digests to the first gives the second. The walk order is part of the result, so the same objects
 * in another order hash differently.
 */
#include "platform/replay/StateDigest.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/replay/RecordingFormat.h"

#include <bit>
#include <typeindex>
#include <unordered_map>

namespace nl {
namespace {

// Hashes values as they are in memory, a word at a time: floats bit for bit, references by the
// object id they name (ids are handed out in the same order in every run of a recording). Each
// step is one-to-one in the hash so far, so one changed value always changes the result.
class Hasher final : public Reflector {
  public:
    void value(uint64_t v) { hash_ = std::rotl(hash_ ^ v, 29) * 0x9e3779b97f4a7c15ull; }
    void text(const std::string& s) {
        value(s.size());
        value(fnv1a(s));
    }
    // Reads n floats in a row from the first member's address. Comparing bits makes 0.0 and -0.0
    // differ.
    void vec(const float* f, size_t n) {
        for (size_t i = 0; i < n; ++i)
            value(std::bit_cast<uint32_t>(f[i]));
    }

    void visitField(const char*, FieldRef ref) override { field(ref); }

    void field(const FieldRef& ref) {
        std::visit([this](auto&& p) { visit(p); }, ref.ptr);
    }
    uint64_t hash() const { return hash_; }

  private:
    void visit(float* v) { vec(v, 1); }
    void visit(int* v) { value(*v); }
    void visit(bool* v) { value(*v); }
    void visit(std::string* v) { text(*v); }
    void visit(Vec3* v) { vec(&v->x, 3); }
    void visit(Quat* v) { vec(&v->x, 4); }
    void visit(Color* v) { vec(&v->r, 4); }
    void visit(LayerMask* v) { value(v->bits); }
    void visit(RefBase* r) {
        // A reference to no object hashes as 0, 0 and false, so it still takes up its three steps.
        const SceneObject* o = r->object();
        value(o ? o->id().index : 0u);
        value(o ? o->id().generation : 0u);
        value(r->component() != nullptr);
    }
    void visit(const ListRef& l) {
        const size_t n = l.size(l.list);
        // The size goes in first, so that the lists [1] and [2, 3] do not hash like [1, 2] and
        // [3].
        value(n);
        for (size_t i = 0; i < n; ++i)
            field(l.at(l.list, i));
    }
    void visit(const StructRef& s) { s.reflect(s.object, *this); }

    uint64_t hash_ = kFnvOffset;
};

struct Digester {
    Hasher objects;
    // By type, named once at the end: a class's name takes a demangling to find.
    std::unordered_map<std::type_index, std::pair<Hasher, const Component*>> classes;

    void add(const SceneObject& o) {
        objects.value(o.activeSelf());
        const Vec3 p = o.localPosition(), s = o.localScale();
        const Quat r = o.localRotation();
        objects.vec(&p.x, 3);
        objects.vec(&r.x, 4);
        objects.vec(&s.x, 3);
        objects.value(o.components().size());
        for (const auto& c : o.components()) {
            const Component& component = *c;
            // The sample may be any component of the class, as it only provides the name at the
            // end.
            auto& [h, sample] = classes[std::type_index(typeid(component))];
            sample = &component;
            // The object's index ties the values to their owner, so two objects swapping the same
            // values changes the hash.
            h.value(o.id().index);
            h.value(c->enabled());
            c->reflect(h);
        }
        objects.value(o.children().size());
        for (const SceneObject* child : o.children())
            add(*child);
    }
};

} // namespace

StateDigest stateDigest(Engine& engine) {
    Digester d;
    if (const Scene* scene = engine.scene())
        for (const SceneObject* root : scene->roots())
            d.add(*root);
    StateDigest out;
    out["random"] = hex64(engine.random().upcoming());
    out["placements"] = hex64(d.objects.hash());
    for (const auto& [type, entry] : d.classes)
        out[entry.second->className()] = hex64(entry.first.hash());
    return out;
}

// The second loop finds parts that only got has. For want {A:1, B:2} and got {B:3, C:4} the result
// is "A, B, C".
std::string digestDifference(const StateDigest& want, const StateDigest& got) {
    std::string out;
    auto note = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
    for (const auto& [part, hash] : want)
        if (auto it = got.find(part); it == got.end() || it->second != hash)
            note(part);
    for (const auto& [part, hash] : got)
        if (!want.contains(part))
            note(part);
    return out;
}

// From {A:1, B:2} to {A:5} this gives {A:5, B:""}. The empty text can mark a removed part because
// stateDigest() gives each part a hex hash.
StateDigest digestChanges(const StateDigest& before, const StateDigest& now) {
    StateDigest out;
    for (const auto& [part, hash] : now)
        if (auto it = before.find(part); it == before.end() || it->second != hash)
            out[part] = hash;
    for (const auto& [part, hash] : before)
        if (!now.contains(part))
            out[part] = "";
    return out;
}

void applyDigestChanges(StateDigest& digest, const StateDigest& changes) {
    for (const auto& [part, hash] : changes)
        if (hash.empty())
            digest.erase(part);
        else
            digest.insert_or_assign(part, hash);
}

} // namespace nl
