/*
 * Turns a recording into text in two ways that share the same line builders: formatRecording()
 * gives the whole text at once, and RecordingWriter appends to a file while the run goes on.
 * open() writes the header and what the recording already holds; scene(), frame() and state() then
 * add lines in the order they are called, which the caller must keep right, as the reader checks
 * it. A running hash covers the text so far, and the closing line carries it.
 */
#include "platform/replay/RecordingFormat.h"

#include "platform/core/DurableStorage.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace nl {

uint64_t fnv1a(std::string_view bytes, uint64_t hash) {
    for (const char c : bytes) {
        // Without the cast a byte of 0x80 or more would be sign-extended where char is signed, and
        // the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string hex64(uint64_t value) {
    std::ostringstream s;
    // Padded to full width, so 255 gives 00000000000000ff: the reader compares the checksum as
    // text.
    s << std::hex << std::setw(16) << std::setfill('0') << value;
    return s.str();
}

namespace {

using json = nlohmann::json;


const char* kindName(InputChange::Kind kind) {
    switch (kind) {
    case InputChange::Kind::Down:
        return "down";
    case InputChange::Kind::Move:
        return "move";
    case InputChange::Kind::Up:
        return "up";
    case InputChange::Kind::Key:
        return "key";
    case InputChange::Kind::Mouse:
        return "mouse";
    case InputChange::Kind::Screen:
        return "screen";
    }
    return "?";
}

// Floats go out as doubles: the text then names the float's exact value, which reads back bit
// for bit.
json changeJson(const InputChange& c) {
    const double x = c.position.x, y = c.position.y;
    switch (c.kind) {
    case InputChange::Kind::Key:
        return json::array({"key", keyName(c.key), c.down});
    case InputChange::Kind::Mouse:
    case InputChange::Kind::Screen:
        return json::array({kindName(c.kind), x, y});
    default:
        return json::array({kindName(c.kind), c.pointerId, x, y});
    }
}

std::string headerLine(const Recording& r) {
    json ints = json::object(), floats = json::object();
    for (const auto& [key, value] : r.settings) {
        // Integers and floats go into separate objects, so that a float setting of 1 is read back
        // as a float.
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else
            floats[key] = static_cast<double>(std::get<float>(value));
    }
    json h = {{"format", kRecordingFormatName}, {"version", r.version}, {"build", r.build},
              {"seed", r.seed},        {"scene", r.scene},     {"quality", r.quality},
              {"settings", {{"ints", ints}, {"floats", floats}}}, {"checkEvery", r.checkEvery}};
    return h.dump() + "\n";
}

std::string sceneLine(const SceneStamp& s) {
    return json{{"sceneAt", s.frame}, {"scene", s.scene}, {"fingerprint", s.fingerprint}}.dump() +
           "\n";
}

std::string stateLine(const StateCheck& c) {
    json parts = json::object();
    for (const auto& [part, hash] : c.changed)
        parts[part] = hash.empty() ? json(nullptr) : json(hash);
    return json{{"stateAt", c.frame}, {"state", std::move(parts)}}.dump() + "\n";
}

std::string frameLine(uint64_t index, const RecordedFrame& f) {
    json line = {{"f", index}, {"dt", static_cast<double>(f.dt)}};
    if (!f.inputs.empty()) {
        json in = json::array();
        for (const InputChange& c : f.inputs)
            in.push_back(changeJson(c));
        line["in"] = std::move(in);
    }
    return line.dump() + "\n";
}

std::string endLine(uint64_t frames, uint64_t checksum) {
    return json{{"end", frames}, {"checksum", hex64(checksum)}}.dump() + "\n";
}

// The header, then each frame with the scene stamps due before it and its state check after
// it: all but the closing line.
std::string bodyText(const Recording& r) {
    std::string text = headerLine(r);
    size_t next = 0, check = 0;
    // Runs one step past the last frame, so that a scene stamped there is still written: with 2
    // frames, a stamp at frame 2 follows frame 1.
    for (uint64_t index = 0; index <= r.frames.size(); ++index) {
        for (; next < r.scenes.size() && r.scenes[next].frame <= index; ++next)
            text += sceneLine(r.scenes[next]);
        if (index < r.frames.size())
            text += frameLine(index, r.frames[index]);
        for (; check < r.checks.size() && r.checks[check].frame <= index; ++check)
            text += stateLine(r.checks[check]);
    }
    for (; next < r.scenes.size(); ++next)
        text += sceneLine(r.scenes[next]);
    return text;
}

} // namespace

// ---- writing ----

bool RecordingWriter::open(const std::string& path, const Recording& r, std::string& error) {
    finish();
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = "cannot write the recording " + path;
        return false;
    }
    path_ = path;
    frames_ = 0;
    checksum_ = kFnvOffset;
    failed_ = false;
    failure_.clear();
    write(bodyText(r));
    // frame() numbers on from here: after 3 frames already held, the next is 3. The body went out
    // as one write, so if it failed no frame counts as kept.
    frames_ = kept_ = r.frames.size();
    if (failed_)
        kept_ = 0;
    return true;
}

void RecordingWriter::write(const std::string& line) {
    if (!file_.is_open() || failed_)
        return;
    checksum_ = fnv1a(line, checksum_);
    // Each line goes out at once: a crash loses nothing, and a full disk shows at its frame.
    file_ << line << std::flush;
    if (!file_) {
        failed_ = true;
        failure_ = std::strerror(errno);
    }
}

void RecordingWriter::scene(const SceneStamp& stamp) { write(sceneLine(stamp)); }

void RecordingWriter::state(const StateCheck& check) { write(stateLine(check)); }

// The number moves on even when the write fails, but kept_ stays: if frame 10 is the first to
// fail, kept_ remains 10 (frames 0 to 9).
void RecordingWriter::frame(const RecordedFrame& f) {
    write(frameLine(frames_++, f));
    if (!failed_)
        kept_ = frames_;
}

// A second call finds the file closed and returns the first one's result. After a failed write,
// write() drops the closing line too, so the reader reports the file as cut off.
bool RecordingWriter::finish() {
    if (!file_.is_open())
        return !failed_;
    write(endLine(frames_, checksum_));
    file_.close();
    failed_ = failed_ || file_.fail();
    if (!failed_)
        keepWrittenFiles();
    return !failed_;
}

// Hashing the body in one go gives the same checksum as write() gathers piece by piece, since each
// call continues from the last hash.
std::string formatRecording(const Recording& r) {
    const std::string body = bodyText(r);
    return body + endLine(r.frames.size(), fnv1a(body, kFnvOffset));
}

} // namespace nl
