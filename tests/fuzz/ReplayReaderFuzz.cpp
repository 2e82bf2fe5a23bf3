// Recording file bytes → the replay reader: it must never crash or throw, and whatever it
// accepts the writer must write back as a file that reads to the same recording. A mutated
// file rarely keeps its checksum, so each input is also read resealed: its last line replaced
// by the closing line its frames and bytes call for.
#include "platform/replay/RecordingFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void roundTrip(const nl::Recording& read) {
    nl::Recording again;
    if (nl::parseRecording(nl::formatRecording(read), "again.nlrec", again) || !(again == read))
        __builtin_trap();
}

// Whether `bytes` are accepted; `read` holds what was read either way (the frames up to a fault).
bool accepted(std::string_view bytes, nl::Recording& read) {
    return !nl::parseRecording(bytes, "fuzz.nlrec", read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    nl::Recording read;
    if (accepted(bytes, read)) {
        roundTrip(read);
        return 0;
    }
    const size_t lastLine = bytes.size() > 1 ? bytes.rfind('\n', bytes.size() - 2) : bytes.npos;
    if (lastLine == bytes.npos)
        return 0;
    std::string sealed(bytes.substr(0, lastLine + 1));
    const uint64_t checksum = nl::fnv1a(sealed);
    sealed += nlohmann::json{{"end", read.frames.size()}, {"checksum", nl::hex64(checksum)}}.dump() + "\n";
    if (accepted(sealed, read))
        roundTrip(read);
    return 0;
}
