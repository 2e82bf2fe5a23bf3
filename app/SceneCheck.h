#pragma once
// The scene lint behind --check-scene: loads a scene file and reports what would break in play.

#include <string>

namespace nl {

class Engine;

/// Loads `file` and prints its errors and unset references; returns 0 when it holds no error.
int checkScene(Engine& engine, const std::string& file);

} // namespace nl
