#include "platform/replay/Recording.h"

#include <array>
#include <charconv>

namespace nl {
namespace {

// Indexed by Key; a key added to the enum later is written by its number until named here.
constexpr std::array kKeyNames{"LeftShift", "RightShift", "LeftControl", "Space", "Escape",
                               "Return",    "Tab",        "Up",          "Down",  "Left",
                               "Right",     "W",          "A",           "S",     "D"};

} // namespace

std::string keyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeyNames.size() ? kKeyNames[index] : std::to_string(index);
}

Key keyFromName(const std::string& name) {
    for (size_t i = 0; i < kKeyNames.size() && i < static_cast<size_t>(Key::Count); ++i)
        if (name == kKeyNames[i])
            return static_cast<Key>(i);
    size_t index = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, index);
    if (name.empty() || ec != std::errc{} || ptr != end || index >= static_cast<size_t>(Key::Count))
        return Key::Count;
    return static_cast<Key>(index);
}

} // namespace nl
