/*
 * Turns a scene into text, one JSON line per object, and folds the lines into a running hash. The
 * walk goes depth first through the roots and then the templates, so the order of siblings counts.
 */
#include "platform/replay/SceneFingerprint.h"

#include "platform/core/FieldTable.h"
#include "platform/core/Scene.h"
#include "platform/replay/FieldValue.h"
#include "platform/replay/RecordingFormat.h"

namespace nl {
namespace {

using json = nlohmann::json;

json componentJson(Component& c) {
    json fields = json::object();
    const FieldTable table(c);
    // The JSON object sorts its keys, so the order of the table's fields does not affect the hash.
    for (auto& [name, field] : table.fields())
        fields[name] = fieldJson(field);
    return json::array({c.className(), c.enabled(), std::move(fields)});
}

void hashTree(const SceneObject& o, uint64_t& hash) {
    const Vec3 p = o.localPosition(), s = o.localScale();
    const Quat r = o.localRotation();
    json line = json::array({o.name(), o.tag(), o.layer(), o.activeSelf(),
                             json::array({p.x, p.y, p.z}), json::array({r.x, r.y, r.z, r.w}),
                             json::array({s.x, s.y, s.z})});
    for (const auto& c : o.components())
        line.push_back(componentJson(*c));
    hash = fnv1a(line.dump() + "\n", hash);
    for (const SceneObject* child : o.children())
        hashTree(*child, hash);
    // Without this mark, A with child B would hash like A followed by its sibling B.
    hash = fnv1a("}\n", hash); // closes the children: a moved object changes the hash
}

} // namespace

std::string sceneFingerprint(const Scene& scene) {
    uint64_t hash = kFnvOffset;
    for (const SceneObject* root : scene.roots())
        hashTree(*root, hash);
    // Keeps a root apart from an equal template. Object lines start with a bracket, so none can
    // equal this mark.
    hash = fnv1a("templates\n", hash);
    for (const SceneObject* t : scene.templates())
        hashTree(*t, hash);
    return hex64(hash);
}

} // namespace nl
