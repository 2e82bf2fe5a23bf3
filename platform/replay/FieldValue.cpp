/*
 * Turns a reflected field into JSON by visiting its variant with ToJson. Lists and structs call
 * fieldJson again for each element or sub-field, so nested data is followed down to plain values.
 */
#include "platform/replay/FieldValue.h"

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/core/SceneObject.h"

namespace nl {
namespace {

using json = nlohmann::json;

json refJson(const RefBase& r) {
    // The component is asked first, since its text carries the class name as well; a reference
    // with neither target gives null.
    if (const Component* c = r.component())
        return c->object().path() + ":" + c->className();
    if (const SceneObject* o = r.object())
        return o->path();
    return nullptr;
}

struct ToJson {
    // Widening to double is exact, so the printed text names the float's own value.
    json operator()(float* v) const { return static_cast<double>(*v); }
    json operator()(int* v) const { return *v; }
    json operator()(bool* v) const { return *v; }
    json operator()(std::string* v) const { return *v; }
    json operator()(Vec3* v) const { return json::array({v->x, v->y, v->z}); }
    json operator()(Quat* v) const { return json::array({v->x, v->y, v->z, v->w}); }
    json operator()(Color* v) const { return json::array({v->r, v->g, v->b, v->a}); }
    json operator()(LayerMask* v) const { return v->bits; }
    json operator()(RefBase* v) const { return refJson(*v); }
    json operator()(const ListRef& l) const {
        json out = json::array();
        for (size_t i = 0; i < l.size(l.list); ++i)
            out.push_back(fieldJson(l.at(l.list, i)));
        return out;
    }
    json operator()(const StructRef& s) const {
        // A json object sorts its keys, so the output follows field names, not the table's order.
        json out = json::object();
        const FieldTable table(s);
        for (auto& [name, sub] : table.fields())
            out[name] = fieldJson(sub);
        return out;
    }
};

} // namespace

json fieldJson(const FieldRef& field) { return std::visit(ToJson{}, field.ptr); }

} // namespace nl
