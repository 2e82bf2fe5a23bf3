// The reader of recording files: every field is checked for type and range, and any fault
// becomes one message naming the file, the line and the frame.
#include "platform/replay/RecordingFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <initializer_list>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace nl {
namespace {

using json = nlohmann::json;

constexpr int kMaxPointerId = 1023;
constexpr double kMaxScreenSide = 16384;
constexpr double kMaxFrameSeconds = 3600;

// A fault at a place in the text (the reader adds the line and frame), or of the whole file.
struct Fault {
    std::string what;
    bool wholeFile = false;
};

[[noreturn]] void fault(const std::string& what) { throw Fault{what}; }
[[noreturn]] void fileFault(const std::string& what) { throw Fault{what, true}; }

const json& member(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end())
        fault(std::string("\"") + key + "\" is missing");
    return *it;
}

double number(const json& v, const std::string& what) {
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        fault(what + " must be a finite number");
    return v.get<double>();
}

float toFloat(const json& v, const std::string& what) {
    const double d = number(v, what);
    // Checked before the cast, as converting a double beyond float's range is undefined: 1e39 is a
    // finite double but fits no float.
    if (std::abs(d) > FLT_MAX)
        fault(what + " is out of range");
    return static_cast<float>(d);
}

// `hi` >= 0; an unsigned number is below `lo` only when `lo` is above 0 (version 0).
int64_t integer(const json& v, int64_t lo, int64_t hi, const std::string& what) {
    const std::string range = " must be a whole number from " + std::to_string(lo) + " to " +
                              std::to_string(hi);
    // The parser keeps numbers of 0 and up as unsigned, so they are compared as unsigned first:
    // 18446744073709551615 cast straight to int64_t would become -1, a valid pointer id. Past the
    // check against `hi` the cast loses nothing.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi) || static_cast<int64_t>(u) < lo)
            fault(what + range);
        return static_cast<int64_t>(u);
    }
    if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
        fault(what + range);
    return v.get<int64_t>();
}

// The format names every key a line may hold; anything else is refused.
void onlyKeys(const json& line, std::initializer_list<const char*> keys) {
    for (const auto& item : line.items())
        if (std::find(keys.begin(), keys.end(), std::string_view(item.key())) == keys.end())
            fault("unknown key \"" + item.key() + "\"");
}

// Covers the full unsigned 64-bit range, which integer() cannot return; the seed needs it.
uint64_t count(const json& v, const std::string& what) {
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
        fault(what + " must be a whole number of 0 or more");
    return v.get<uint64_t>();
}

// Returns a reference into `v`, with no copy: it is valid only as long as that JSON value lives.
const std::string& text(const json& v, const std::string& what) {
    if (!v.is_string())
        fault(what + " must be a string");
    return v.get_ref<const std::string&>();
}

// Reads items `at` and `at` + 1 with no check of its own, so the caller must have checked the
// list's length first, as change() does.
Vec2 point(const json& c, size_t at, const std::string& what) {
    return {toFloat(c[at], what + " x"), toFloat(c[at + 1], what + " y")};
}

InputChange change(const json& c) {
    if (!c.is_array() || c.empty())
        fault("an input change must be a list starting with its kind");
    const std::string& kind = text(c[0], "the kind of an input change");
    InputChange out;
    // Pointer changes have 4 items (kind, id, x, y), the others 3. An unknown kind is held to 4
    // items here and, if it has them, refused by name in the last branch.
    const size_t arity = kind == "key" || kind == "mouse" || kind == "screen" ? 3 : 4;
    if (c.size() != arity)
        fault("a \"" + kind + "\" change must have " + std::to_string(arity) + " items");
    if (kind == "key") {
        out.kind = InputChange::Kind::Key;
        out.key = keyFromName(text(c[1], "a key"));
        if (out.key == Key::Count)
            fault("unknown key \"" + c[1].get<std::string>() + "\"");
        if (!c[2].is_boolean())
            fault("a key change must say true (down) or false (up)");
        out.down = c[2].get<bool>();
    } else if (kind == "mouse" || kind == "screen") {
        out.kind = kind == "mouse" ? InputChange::Kind::Mouse : InputChange::Kind::Screen;
        out.position = point(c, 1, "the " + kind);
        // Only the screen is bounded here; a mouse position may be negative or outside the window.
        if (kind == "screen" && (out.position.x < 1 || out.position.y < 1 ||
                                 out.position.x > kMaxScreenSide || out.position.y > kMaxScreenSide))
            fault("the screen size must be 1 to 16384 pixels a side");
    } else if (kind == "down" || kind == "move" || kind == "up") {
        out.kind = kind == "down"   ? InputChange::Kind::Down
                   : kind == "move" ? InputChange::Kind::Move
                                    : InputChange::Kind::Up;
        out.pointerId = static_cast<int>(integer(c[1], -3, kMaxPointerId, "a pointer id"));
        out.position = point(c, 2, "a pointer position");
    } else {
        fault("unknown input change \"" + kind + "\"");
    }
    return out;
}

SettingsValues settingsOf(const json& s) {
    if (!s.is_object())
        fault("\"settings\" must be an object");
    SettingsValues out;
    const json& ints = member(s, "ints");
    const json& floats = member(s, "floats");
    if (!ints.is_object() || !floats.is_object())
        fault("\"settings\" must hold the objects \"ints\" and \"floats\"");
    for (auto& [key, v] : ints.items())
        out[key] = static_cast<int>(integer(v, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), "setting " + key));
    // The integers are already in `out`, and try_emplace() does not replace an entry, so a name
    // found in both objects shows up as a failed insertion.
    for (auto& [key, v] : floats.items())
        if (!out.try_emplace(key, toFloat(v, "setting " + key)).second)
            fault("setting " + key + " is both an integer and a float");
    return out;
}

// Reads the text in one forward pass: nextLine() takes, hashes and parses a line, and header() or
// body() checks it against what came before and adds it to `out_`. A fault is thrown and ends the
// pass, leaving in `out_` what was read until then. The text behind `bytes_` and the recording
// must outlive the reader, which holds only a view and a reference.
class Reader {
  public:
    Reader(std::string_view bytes, Recording& out) : bytes_(bytes), out_(out) {}

    void run() {
        if (bytes_.size() > kMaxRecordingFile)
            fileFault("is larger than 2 GiB");
        if (bytes_.empty())
            fileFault("is empty");
        // The header must come first: the checks of frames and states need its `checkEvery`.
        header(nextLine());
        while (!ended_) {
            // Only a closing line ends the loop, so running out of text here means that line never
            // came.
            if (pos_ >= bytes_.size())
                fileFault(cutOff());
            body(nextLine());
        }
        // Even an extra newline counts as more text.
        if (pos_ < bytes_.size())
            fileFault("has more after its closing line (line " + std::to_string(line_ + 1) + ")");
    }

    /// "line 12 (frame 10): " for faults inside the text.
    std::string where() const {
        std::string w = "line " + std::to_string(line_);
        if (frame_)
            w += " (frame " + std::to_string(*frame_) + ")";
        return w + ": ";
    }

  private:
    std::string cutOff() const {
        const std::string after = out_.frames.empty()
                                      ? std::string("its header, before any frame")
                                      : "frame " + std::to_string(out_.frames.size() - 1);
        return "is cut off after " + after +
               ": the closing line is missing (the recording was not finished)";
    }

    json nextLine() {
        const size_t newline = bytes_.find('\n', pos_);
        // A line counts only with its newline, so a file that stops in the middle of a line is
        // found cut off, even when the missing part is just the last newline.
        if (newline == std::string_view::npos)
            fileFault(line_ == 0 ? std::string("is cut off inside its first line") : cutOff());
        const std::string_view line = bytes_.substr(pos_, newline - pos_);
        ++line_;
        frame_.reset();
        if (line.size() > kMaxRecordingLine)
            fault("the line is longer than 1 MiB");
        // The closing line's checksum covers the text before that line, so the hash up to here is
        // kept aside before this line is added. The newline is hashed too, as the writer does.
        checksumBefore_ = checksum_;
        checksum_ = fnv1a(bytes_.substr(pos_, newline + 1 - pos_), checksum_);
        pos_ = newline + 1;
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            fault("not a JSON object");
        return j;
    }

    void header(const json& h) {
        auto format = h.find("format");
        if (format == h.end() || *format != kRecordingFormatName)
            fileFault("is not a nightlatch recording (its first line has no \"format\": \"" +
                  std::string(kRecordingFormatName) + "\")");
        // The version is settled before the keys are checked: a file of another version may hold
        // other keys, and is then refused for its version and not for an unknown key.
        const int64_t version = integer(member(h, "version"), 1,
                                        std::numeric_limits<int>::max(), "\"version\"");
        if (version > kRecordingVersion)
            fileFault("is in recording format version " + std::to_string(version) +
                  "; this build reads version " + std::to_string(kRecordingVersion) +
                  " (a newer build wrote it)");
        if (version < kRecordingVersion)
            fileFault("is in recording format version " + std::to_string(version) +
                      ", from before recordings checked the game's state; this build reads "
                      "version " + std::to_string(kRecordingVersion) +
                      " only (record the run again with this build)");
        onlyKeys(h, {"format", "version", "build", "seed", "scene", "quality", "settings",
                     "checkEvery"});
        out_.version = static_cast<int>(version);
        out_.build = text(member(h, "build"), "\"build\"");
        out_.seed = count(member(h, "seed"), "\"seed\"");
        out_.scene = text(member(h, "scene"), "\"scene\"");
        if (out_.scene.empty())
            fault("\"scene\" is empty");
        out_.quality = static_cast<int>(integer(member(h, "quality"), 0, 2, "\"quality\""));
        out_.settings = settingsOf(member(h, "settings"));
        // At least 1, as state() and frame() take the remainder of a division by it.
        out_.checkEvery = static_cast<int>(integer(member(h, "checkEvery"), 1, 3600,
                                                   "\"checkEvery\""));
    }

    // Tells the line kinds apart by a key of their own; a line that mixes two kinds is then
    // refused by onlyKeys(). A due state check comes before anything else, even the closing line:
    // with `checkEvery` 30, frame 30 followed by "end" is a fault.
    void body(const json& j) {
        const bool check = j.contains("stateAt");
        if (checkDue_ && !check)
            fault("frame " + std::to_string(out_.frames.size() - 1) +
                  " must be followed by its state check");
        checkDue_ = false;
        if (check)
            state(j);
        else if (j.contains("end"))
            closing(j);
        else if (j.contains("sceneAt"))
            stamp(j);
        else if (j.contains("f"))
            frame(j);
        else
            fault("not a frame, a state check, a scene or the closing line");
    }

    void state(const json& j) {
        onlyKeys(j, {"stateAt", "state"});
        StateCheck c;
        c.frame = count(member(j, "stateAt"), "\"stateAt\"");
        const bool last = !out_.checks.empty() && out_.checks.back().frame == c.frame;
        // The test for no frames comes first, since size() - 1 would wrap around. With
        // `checkEvery` 30 and 31 frames read, only 30 is accepted, and only once, as `last` is
        // true when that frame already has its check.
        if (out_.frames.empty() || c.frame != out_.frames.size() - 1 || last ||
            c.frame % static_cast<uint64_t>(out_.checkEvery) != 0)
            fault("a state check must come right after the frame it names, once, every "
                  "\"checkEvery\" frames");
        const json& parts = member(j, "state");
        if (!parts.is_object())
            fault("\"state\" must be an object of hashes");
        for (const auto& [part, hash] : parts.items()) {
            if (!hash.is_null() && !(hash.is_string() && hash.get_ref<const std::string&>().size() == 16))
                fault("the state of " + part + " must be 16 hex digits or null");
            c.changed[part] = hash.is_null() ? std::string() : hash.get<std::string>();
        }
        out_.checks.push_back(std::move(c));
    }

    void frame(const json& j) {
        // Set before the first check, so that each fault below names the frame; it is also the
        // number this line must carry.
        frame_ = out_.frames.size();
        onlyKeys(j, {"f", "dt", "in"});
        if (count(member(j, "f"), "\"f\"") != *frame_)
            fault("frames must be numbered 0, 1, 2... in order");
        RecordedFrame f;
        f.dt = toFloat(member(j, "dt"), "\"dt\"");
        if (f.dt < 0 || f.dt > kMaxFrameSeconds)
            fault("\"dt\" must be 0 to 3600 seconds");
        if (auto in = j.find("in"); in != j.end()) {
            if (!in->is_array())
                fault("\"in\" must be a list of input changes");
            for (const json& c : *in)
                f.inputs.push_back(change(c));
        }
        out_.frames.push_back(std::move(f));
        // Frame 0 is due for a check whatever `checkEvery` is; with 30 the next is frame 30.
        // body() then insists on it.
        checkDue_ = *frame_ % static_cast<uint64_t>(out_.checkEvery) == 0;
    }

    void stamp(const json& j) {
        onlyKeys(j, {"sceneAt", "scene", "fingerprint"});
        SceneStamp s;
        s.frame = count(member(j, "sceneAt"), "\"sceneAt\"");
        // The number of frames read is also the index of the next one: after frames 0 to 4 a stamp
        // must say 5. No frame has to follow, so the closing line may come next.
        if (s.frame != out_.frames.size())
            fault("a scene must come right before the frame it names");
        s.scene = text(member(j, "scene"), "\"scene\"");
        s.fingerprint = text(member(j, "fingerprint"), "\"fingerprint\"");
        out_.scenes.push_back(std::move(s));
    }

    void closing(const json& j) {
        onlyKeys(j, {"end", "checksum"});
        if (count(member(j, "end"), "\"end\"") != out_.frames.size())
            fault("the closing line counts " + member(j, "end").dump() +
                  " frames, the file holds " + std::to_string(out_.frames.size()));
        // Compared with the hash from before this line, as checksum_ already includes the closing
        // line itself.
        if (text(member(j, "checksum"), "\"checksum\"") != hex64(checksumBefore_))
            fault("the checksum does not match: the file was changed or damaged");
        ended_ = true;
    }

    std::string_view bytes_;
    Recording& out_;
    size_t pos_ = 0;
    size_t line_ = 0;
    std::optional<uint64_t> frame_;
    uint64_t checksum_ = kFnvOffset;
    uint64_t checksumBefore_ = kFnvOffset;
    bool ended_ = false;
    bool checkDue_ = false; // the last frame read needs its state check next
};

} // namespace

// Faults with a known place are caught inside, where the reader still exists and where() can name
// the line. The outer catch takes what is thrown outside that or by the inner handlers themselves,
// such as running out of memory while a message is built.
std::optional<std::string> parseRecording(std::string_view bytes, const std::string& fileName,
                                          Recording& out) noexcept {
    try {
        out = Recording{};
        Reader reader(bytes, out);
        try {
            reader.run();
            return std::nullopt;
        } catch (const Fault& f) {
            return f.wholeFile ? fileName + " " + f.what : fileName + ": " + reader.where() + f.what;
        } catch (const std::exception& e) {
            return fileName + ": " + reader.where() + "unreadable (" + e.what() + ")";
        }
    } catch (...) {
        return fileName + ": unreadable";
    }
}

std::optional<std::string> readRecordingFile(const std::string& path, Recording& out) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        return "cannot read the recording " + path + ": " + ec.message();
    // A FIFO would wait for a writer and a device such as /dev/zero never ends.
    if (!std::filesystem::is_regular_file(status)) {
        const bool folder = std::filesystem::is_directory(status);
        return "cannot read the recording " + path + ": it is " +
               (folder ? "a folder" : "no regular file (a FIFO or a device)") +
               "; a recording is a file written by --record";
    }
    // Asked before reading, so that an oversized file is not loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return "cannot read the recording " + path + ": " + ec.message();
    if (size > kMaxRecordingFile)
        return path + " is larger than 2 GiB";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // For an empty file this sets the fail bit of `bytes`, not of `file`, so the text stays empty
    // and parseRecording() reports it.
    bytes << file.rdbuf();
    if (!file)
        return "cannot read the recording " + path;
    // The temporary string lives until the call returns, and the reader copies what it keeps, so
    // no view into it is left in `out`.
    return parseRecording(bytes.str(), path, out);
}

} // namespace nl
