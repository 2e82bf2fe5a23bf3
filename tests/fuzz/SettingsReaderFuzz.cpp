// Settings file bytes → the settings store: it must start (with defaults where the file is
// unusable), never crash, and still save and read back a value afterwards.
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        // In the folder the run started in (tools/fuzz gives each target one in the build).
        std::string pattern = (fs::current_path() / "settings-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static nl::Log log;
    log.setStderrLevel(nl::LogLevel::Error);
    const std::string file = (folder() / "settings.json").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    {
        nl::SettingsStore store(file, log);
        store.getInt("Difficulty");
        store.getFloat("sensitivity", 1.f);
        store.setInt("fuzz", static_cast<int>(size));
    }
    // Whatever the file held, a value written now must be read back by the next start.
    if (size <= (1u << 20) && nl::SettingsStore(file, log).getInt("fuzz") != static_cast<int>(size))
        __builtin_trap();
    // Backups of corrupt inputs would pile up: each run starts from an empty folder.
    for (const auto& entry : fs::directory_iterator(folder()))
        fs::remove_all(entry.path());
    return 0;
}
