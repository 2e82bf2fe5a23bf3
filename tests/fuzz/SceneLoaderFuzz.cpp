// Scene text → a built scene: the loader, then the physics world and the navigation mesh it
// starts, then two frames. Every input must load or give errors; nothing may crash or hang.
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "tests/fuzz/FuzzEngine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nl::Engine& e = nl::fuzzEngine("scene");
    nl::SceneLoader loader(e);
    auto scene = loader.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!scene) {
        // NL_FUZZ_VERBOSE=1 shows why a seed does not build.
        if (std::getenv("NL_FUZZ_VERBOSE"))
            for (const auto& error : loader.errors())
                std::fprintf(stderr, "%s\n", error.message().c_str());
        return 0;
    }
    e.setScene(std::move(scene));
    e.frame(1.f / 30.f);
    e.frame(1.f / 30.f);
    return 0;
}
