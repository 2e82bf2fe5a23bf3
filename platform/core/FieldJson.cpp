/*
 * Turns scene-file JSON into values written straight into fields. readField picks a branch by the
 * field's type: plain values go to a readValue overload, structs and lists call readField again
 * for their parts, and references are only queued in `refs` for the caller to resolve. Errors come
 * back as text, and each level puts its key or element number in front on the way out. A failed
 * read stops at once but undoes nothing, so parts read earlier keep their new values.
 */
#include "platform/core/FieldJson.h"

#include "platform/core/FieldTable.h"

#include <cmath>
#include <limits>

namespace nl {

using json = nlohmann::json;

// A number too large for a float would not even convert; one near that is no game value.
static std::optional<std::string> readFloat(const json& j, float& value) {
    const double d = j.get<double>();
    // Written as a negated test so that NaN, which fails every ordered comparison, is refused too.
    if (!(std::abs(d) <= kMaxFieldMagnitude))
        return "numbers must be finite and within -1000000 to 1000000";
    value = static_cast<float>(d);
    return std::nullopt;
}

// Compared as the JSON library holds it: a huge unsigned number must not wrap into range.
static bool wholeNumberIn(const json& j, int64_t min, int64_t max) {
    // `max` must not be negative, as it is cast to unsigned. Without this branch
    // 18446744073709551615 would read as -1 through int64_t and pass as an int.
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(max);
    return j.is_number_integer() && j.get<int64_t>() >= min && j.get<int64_t>() <= max;
}

std::optional<std::string> readValue(const json& j, float& value) {
    if (!j.is_number())
        return "expected a number";
    return readFloat(j, value);
}

std::optional<std::string> readValue(const json& j, int& value) {
    // A number written with a fraction, such as 3.0, is held as floating point and refused.
    if (!wholeNumberIn(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        return "expected a whole number";
    value = j.get<int>();
    return std::nullopt;
}

std::optional<std::string> readValue(const json& j, bool& value) {
    if (!j.is_boolean())
        return "expected true or false";
    value = j.get<bool>();
    return std::nullopt;
}

std::optional<std::string> readValue(const json& j, std::string& value) {
    if (!j.is_string())
        return "expected a string";
    value = j.get<std::string>();
    return std::nullopt;
}

static std::optional<std::string> readNumbers(const json& j, size_t min, size_t max, float* out) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        return "expected a list of " + std::to_string(min) +
               (min == max ? "" : " or " + std::to_string(max)) + " numbers";
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number())
            return "expected a list of numbers";
        if (auto e = readFloat(j[i], out[i]))
            return e;
    }
    return std::nullopt;
}

std::optional<std::string> readValue(const json& j, Vec3& value) {
    float v[3];
    if (auto e = readNumbers(j, 3, 3, v))
        return e;
    value = {v[0], v[1], v[2]};
    return std::nullopt;
}

std::optional<std::string> readValue(const json& j, Quat& value) {
    float v[4];
    if (auto e = readNumbers(j, 3, 4, v))
        return e;
    // The list puts w last, the constructor takes it first.
    const Quat q(v[3], v[0], v[1], v[2]);
    if (j.size() == 4 && glm::length(q) < 1e-6f)
        return "a quaternion must not be zero";
    value = j.size() == 3 ? quatFromEulerDegrees({v[0], v[1], v[2]}) : glm::normalize(q);
    return std::nullopt;
}

static std::optional<float> hexByte(const std::string& s, size_t at) {
    try {
        size_t used = 0;
        const int b = std::stoi(s.substr(at, 2), &used, 16);
        // stoi stops at the first character it cannot use: "1g" uses one and is refused here,
        // while "gg" throws.
        return used == 2 ? std::optional<float>(b / 255.f) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> readValue(const json& j, Color& value) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return "expected \"#rrggbb\" or \"#rrggbbaa\"";
        float c[4] = {0, 0, 0, 1};
        // Seven characters give three rounds and leave alpha at 1, nine give four: "#ff8000"
        // becomes 1, about 0.502, 0, 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            auto b = hexByte(s, 1 + i * 2);
            if (!b)
                return "expected hexadecimal digits in \"" + s + "\"";
            c[i] = *b;
        }
        value = {c[0], c[1], c[2], c[3]};
        return std::nullopt;
    }
    float v[4] = {0, 0, 0, 1};
    if (auto e = readNumbers(j, 3, 4, v))
        return e;
    value = {v[0], v[1], v[2], v[3]};
    return std::nullopt;
}

std::optional<std::string> readValue(const json& j, LayerMask& value) {
    if (j.is_number_unsigned() && j.get<uint64_t>() <= 0xffffffffu) {
        value.bits = j.get<uint32_t>();
        return std::nullopt;
    }
    if (!j.is_array())
        return "expected a bit mask or a list of layers 0 to 31";
    // Starts from no layers, since a default mask has all 32 bits set. [0, 3] gives 1 | 8 = 9, a
    // repeated layer changes nothing and an empty list selects none.
    value.bits = 0;
    for (const json& layer : j) {
        if (!wholeNumberIn(layer, 0, 31))
            return "expected layers 0 to 31";
        value.bits |= 1u << layer.get<int>();
    }
    return std::nullopt;
}

std::optional<std::string> readField(const json& j, const FieldRef& field,
                                     std::vector<std::pair<RefBase*, std::string>>& refs) {
    return std::visit(
        [&](auto ptr) -> std::optional<std::string> {
            using P = decltype(ptr);
            if constexpr (std::is_same_v<P, RefBase*>) {
                if (j.is_null()) {
                    ptr->clear(); // an override's null unsets what the template set
                    return std::nullopt;
                }
                if (!j.is_string())
                    return "expected a reference (an object path string) or null";
                // An empty string queues nothing and leaves the target as it was, unlike null. The
                // queued pointer is to the field itself, so the field must stay in place until the
                // caller has resolved it.
                if (!j.get<std::string>().empty())
                    refs.emplace_back(ptr, j.get<std::string>());
                return std::nullopt;
            } else if constexpr (std::is_same_v<P, StructRef>) {
                if (!j.is_object())
                    return "expected a JSON object of fields";
                FieldTable table(ptr);
                // Fields whose keys are absent stay untouched, so an override can name just what
                // it changes.
                for (auto& [key, value] : j.items()) {
                    const FieldRef* sub = table.find(key);
                    if (!sub)
                        return "unknown field \"" + key + "\"";
                    if (auto e = readField(value, *sub, refs))
                        return key + ": " + *e;
                }
                return std::nullopt;
            } else if constexpr (std::is_same_v<P, ListRef>) {
                if (!j.is_array())
                    return "expected a list";
                // Sized before any element is read: growing the list later could move its elements
                // and leave pointers in `refs` dangling. Elements already there keep whatever the
                // JSON does not set.
                ptr.resize(ptr.list, j.size());
                for (size_t i = 0; i < j.size(); ++i)
                    if (auto e = readField(j[i], ptr.at(ptr.list, i), refs))
                        return "element " + std::to_string(i) + ": " + *e;
                return std::nullopt;
            } else {
                return readValue(j, *ptr);
            }
        },
        field.ptr);
}

} // namespace nl
