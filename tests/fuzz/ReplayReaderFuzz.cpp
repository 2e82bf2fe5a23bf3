// Recording file bytes → a recording: the reader must accept it or give one message naming the
// file, never throw or crash; what it accepts must write back to text that reads back the same.
// A mutated file rarely keeps its checksum, so each input is also read resealed: its last line
// replaced by the closing line its frames and bytes call for, which takes mutated frames on
// past the checksum to the round trip.
#include "platform/replay/RecordingFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// True when `bytes` are accepted; `read` holds what was read either way (up to a fault).
bool accepted(std::string_view bytes, nl::Recording& read) {
    const auto error = nl::parseRecording(bytes, "fuzz.nlrec", read);
    // Every message names the file it is about.
    if (error && error->rfind("fuzz.nlrec", 0) != 0)
        __builtin_trap();
    return !error;
}

void roundTrip(const nl::Recording& recording) {
    nl::Recording again;
    if (nl::parseRecording(nl::formatRecording(recording), "again.nlrec", again) ||
        !(again == recording))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    nl::Recording recording;
    if (accepted(bytes, recording)) {
        roundTrip(recording);
        return 0;
    }
    const size_t lastLine = bytes.size() > 1 ? bytes.rfind('\n', bytes.size() - 2) : bytes.npos;
    if (lastLine == bytes.npos)
        return 0;
    std::string sealed(bytes.substr(0, lastLine + 1));
    const uint64_t checksum = nl::fnv1a(sealed);
    sealed += nlohmann::json{{"end", recording.frames.size()}, {"checksum", nl::hex64(checksum)}}
                  .dump() +
              "\n";
    if (accepted(sealed, recording))
        roundTrip(recording);
    return 0;
}
