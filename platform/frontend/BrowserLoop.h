#pragma once
// The game loop of the page: the browser calls one frame per display refresh, as a blocking
// loop would freeze the page. Only the web build has it.
#include <functional>

namespace nl {

/// Hands `frame` to the browser's frame callback and never returns; the stack below the caller
/// is given up, so what `frame` uses must live on the heap. When `frame` returns false the loop
/// stops and the page says that the game has ended.
[[noreturn]] void runInBrowser(std::function<bool()> frame);

} // namespace nl
