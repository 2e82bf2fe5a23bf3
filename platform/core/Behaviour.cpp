/*
 * Looks up operations and sequences by name for a behaviour and runs them through its scene. The
 * first lookup on a class reflects one instance into a table that later instances of that class
 * share. Callables therefore receive the behaviour as an argument at each call. Stopping sequences
 * and guarding steps are passed straight to the scene.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <map>
#include <typeindex>

namespace nl {
namespace {

// The operations and sequences of one class, collected once from its reflection. A class that
// declares a name its base class declared too replaces the base's (it reflects after the base).
struct ClassMethods : Reflector {
    void visitField(const char*, FieldRef) override {}
    bool wantsMethods() const override { return true; }
    void visitOperation(const char* name, OperationFn fn) override {
        operations.insert_or_assign(name, std::move(fn));
    }
    void visitSequence(const char* name, SequenceFn fn) override {
        // Keeps the declared name pointer beside the function, so that text must live as long as
        // the static cache.
        sequences.insert_or_assign(name, std::pair{name, std::move(fn)});
    }
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, OperationFn, std::less<>> operations;
    std::map<std::string, std::pair<const char*, SequenceFn>, std::less<>> sequences;
};

const ClassMethods& methodsOf(Behaviour& b) {
    static std::map<std::type_index, ClassMethods> cache;
    // typeid gives the dynamic class, so a derived behaviour gets its own entry. Map nodes don't
    // move, so returned references survive later insertions.
    auto [it, inserted] = cache.try_emplace(typeid(b));
    if (inserted)
        b.reflect(it->second);
    return it->second;
}

} // namespace

void Behaviour::startSequence(std::string_view name) {
    if (!object().activeInHierarchy())
        return;
    const auto& seqs = methodsOf(*this).sequences;
    auto it = seqs.find(name);
    if (it == seqs.end()) {
        log().error(className() + " on '" + object().path() + "' has no sequence \"" +
                    std::string(name) + "\"");
        return;
    }
    Scene& s = scene();
    const Time& t = s.time();
    // Passes the declared name, not the caller's string_view, which may not outlive this call.
    s.sequences().start(*this, it->second.first, it->second.second(*this), t.time, t.unscaledTime,
                        t.frameCount);
}

void Behaviour::stopSequence(std::string_view name) { scene().sequences().stop(*this, name); }

void Behaviour::stopAllSequences() { scene().sequences().stopAll(*this); }

bool Behaviour::step(const char* where, const std::function<void()>& fn) {
    return scene().guarded(*this, where, fn);
}

bool Behaviour::invoke(std::string_view name, const OpArg& arg) {
    const auto& ops = methodsOf(*this).operations;
    auto it = ops.find(name);
    if (it == ops.end())
        return false;
    // The guarded result is dropped: true means the operation was found, even if it ended early.
    scene().guarded(*this, it->first.c_str(), [&] { it->second(*this, arg); });
    return true;
}

const Time& Behaviour::time() const { return scene().time(); }
SettingsStore& Behaviour::settings() const { return engine().settings(); }
Log& Behaviour::log() const { return engine().log(); }
Random& Behaviour::random() const { return engine().random(); }

} // namespace nl
