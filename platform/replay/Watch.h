#pragma once
// One watched value of a trace: "PATH:Class.field" (a field of a component, through the same
// reflection the scene loader uses) or "PATH" (the object's active flag, world position and
// forward axis).
// PATH is an absolute object path, "Player" or "Canvas/Joystick".
#include <optional>
#include <string>

namespace nl {

class Scene;

class Watch {
  public:
    /// Splits `text`; nothing (and `error` set) when it is malformed.
    static std::optional<Watch> parse(const std::string& text, std::string& error);

    /// Nothing when the watch names something in `scene`; else a message saying what is
    /// missing and listing what is there instead (children, components or fields).
    std::optional<std::string> check(const Scene& scene) const;
    /// The value now, as JSON text; "null" when the object, component or field is gone.
    std::string value(const Scene& scene) const;
    /// The text it was made from.
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::string path_;
    std::string className_; // empty: the object's active flag and position
    std::string field_;
};

} // namespace nl
