#include "platform/core/DurableStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nl {

void keepWrittenFiles() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.nlKeepFiles(); }); // the page's storage code (platform/frontend/web)
#endif
}

} // namespace nl
