// Recording file bytes → a recording: the reader must accept it or give one message naming the
// file, never throw or crash; what it accepts must write back to text that reads back the same.
#include "platform/replay/RecordingFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    nl::Recording recording;
    if (const auto error = nl::parseRecording(bytes, "fuzz.nlrec", recording)) {
        // Every message names the file it is about.
        if (error->rfind("fuzz.nlrec", 0) != 0)
            __builtin_trap();
        return 0;
    }
    nl::Recording again;
    if (nl::parseRecording(nl::formatRecording(recording), "again.nlrec", again) ||
        !(again == recording))
        __builtin_trap();
    return 0;
}
