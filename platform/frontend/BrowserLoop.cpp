#ifdef __EMSCRIPTEN__
#include "platform/frontend/BrowserLoop.h"

#include <emscripten.h>

namespace nl {
namespace {

void step(void* arg) {
    auto& frame = *static_cast<std::function<bool()>*>(arg);
    if (frame())
        return;
    emscripten_cancel_main_loop();
    EM_ASM({ Module.nlGameEnded(); });
}

} // namespace

void runInBrowser(std::function<bool()> frame) {
    // Kept for the life of the page: the loop calls it after this function has gone.
    auto* kept = new std::function<bool()>(std::move(frame));
    // 0 frames a second: the browser's own refresh; true: unwinds to the browser from here.
    emscripten_set_main_loop_arg(step, kept, 0, true);
    __builtin_unreachable();
}

} // namespace nl
#endif
