#pragma once
// Reading and writing recording files: one JSON object per line (header, scene stamps, frames,
// a closing line with the frame count and a checksum). See docs/replay-format.md.
#include "platform/replay/Recording.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace nl {

/// The "format" value of a recording file's header.
inline constexpr const char* kRecordingFormatName = "nightlatch-recording";
/// Start value of the FNV-1a 64-bit hash.
inline constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;

/// FNV-1a 64-bit hash of `bytes`, continuing from `hash`.
uint64_t fnv1a(std::string_view bytes, uint64_t hash = kFnvOffset);
/// `value` as 16 lower-case hex digits.
std::string hex64(uint64_t value);

/// Longest line a reader accepts, bytes (a frame with thousands of input changes fits).
inline constexpr size_t kMaxRecordingLine = 1 << 20;
/// Largest file a reader accepts, bytes.
inline constexpr uint64_t kMaxRecordingFile = uint64_t{1} << 31;

/// Parses the whole text of a recording file into `out`. On any fault returns a message naming
/// `fileName` and, where it applies, the line and the frame; never throws, never exits. This
/// is the entry point for fuzzing the reader.
std::optional<std::string> parseRecording(std::string_view bytes, const std::string& fileName,
                                          Recording& out) noexcept;
/// Reads `path` and parses it (see parseRecording); a missing or unreadable file is an error too.
std::optional<std::string> readRecordingFile(const std::string& path, Recording& out);
/// The whole file text of `recording`.
std::string formatRecording(const Recording& recording);

/// Writes a recording file line by line as the run goes, each line at once, so that all of it is
/// on disk when the game stops abnormally; the closing line is written by finish() (or the
/// destructor). After a failed write it writes nothing more.
class RecordingWriter {
  public:
    RecordingWriter() = default;
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;
    ~RecordingWriter() { finish(); }

    /// Creates `path` (never its folder) and writes the header of `recording` and the scenes and
    /// frames it already holds; false with `error` set when the file cannot be written.
    bool open(const std::string& path, const Recording& recording, std::string& error);
    /// Appends a scene stamp (before the frame it names).
    void scene(const SceneStamp& stamp);
    /// Appends the next frame.
    void frame(const RecordedFrame& frame);
    /// Appends a state check (right after the frame it names).
    void state(const StateCheck& check);
    /// Writes the closing line and closes the file; false when some write failed. Idempotent.
    bool finish();
    /// True between open() and finish().
    bool isOpen() const { return file_.is_open(); }
    /// True once a write failed (a full disk); nothing more is written after it.
    bool failed() const { return failed_; }
    /// What the failed write met ("No space left on device").
    const std::string& failure() const { return failure_; }
    /// Frames wholly written before the failure (all of them while none failed).
    uint64_t kept() const { return kept_; }
    const std::string& path() const { return path_; }

  private:
    void write(const std::string& line);

    std::ofstream file_;
    std::string path_;
    uint64_t frames_ = 0;
    uint64_t kept_ = 0;
    uint64_t checksum_ = 0;
    bool failed_ = false;
    std::string failure_;
};

} // namespace nl
