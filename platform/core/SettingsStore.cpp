#include "platform/core/SettingsStore.h"

#include "platform/core/DurableStorage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

namespace nl {
namespace {

namespace fs = std::filesystem;

// Floats are held as float, not double, so the file shows the shortest text that reads back
// to the very same float ("0.15", not "0.15000000596046448").
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

constexpr int kFormatVersion = 1;
// Real settings take a few hundred bytes; anything this large is not ours to read or replace.
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr size_t kMaxKeyBytes = 1024;

std::string errnoText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Failed: a regular file that cannot be read (set aside); Refused: a path that is no regular
// file or cannot even be looked at (left alone).
enum class ReadStatus { Ok, Missing, Failed, TooLarge, Refused };

// What a path that is no regular file is, for messages.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

// Opens without blocking (a FIFO would wait for a writer) and reads only a regular file, and
// never more than kMaxFileBytes of it (a link to a device could be read forever).
ReadStatus readFile(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR: a component of the path is a file, so this file cannot exist either.
        if (err == ENOENT || err == ENOTDIR)
            return ReadStatus::Missing;
        // A regular file that cannot be read is set aside; anything else is not ours to move.
        const bool known = ::stat(path.c_str(), &st) == 0;
        error = known && !S_ISREG(st.st_mode) ? "it is " + kindOf(st.st_mode) : errnoText(err);
        return known && S_ISREG(st.st_mode) ? ReadStatus::Failed : ReadStatus::Refused;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is " + kindOf(st.st_mode);
        ::close(fd);
        return ReadStatus::Refused;
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    char buffer[4096];
    while (text.size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errnoText(errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text.size() > kMaxFileBytes ? ReadStatus::TooLarge : ReadStatus::Ok; // it grew
}

std::string writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return "write failed: " + errnoText(errno);
        done += static_cast<size_t>(n);
    }
    return {};
}

std::string syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return "cannot open directory " + dir.string() + ": " + errnoText(errno);
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    return synced ? std::string()
                  : "fsync of directory " + dir.string() + " failed: " + errnoText(err);
}

fs::path directoryOf(const std::string& path) {
    const fs::path target(path);
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Writes `text` to a new synced file beside `path`, "<file>.tmp.<pid>.XXXXXX": the process id
// tells another process starting up whether its writer still runs. Returns the file's name, or
// an empty string with `error` filled.
std::string writeTemporary(const std::string& path, const std::string& text, std::string& error) {
    const fs::path dir = directoryOf(path);
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temporary file in " + dir.string() + ": " + errnoText(errno);
        return {};
    }
    error = writeAll(fd, text);
    if (error.empty() && ::fsync(fd) != 0)
        error = "fsync failed: " + errnoText(errno);
    if (::close(fd) != 0 && error.empty())
        error = "close failed: " + errnoText(errno);
    if (error.empty())
        return temp;
    ::unlink(temp.c_str());
    return {};
}

// Replaces `path` by a file holding `text` so that a crash leaves either the old or the new file.
// Returns an empty string on success, else what went wrong.
std::string writeFileAtomically(const std::string& path, const std::string& text) {
    std::string error;
    const std::string temp = writeTemporary(path, text, error);
    if (temp.empty())
        return error;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "rename failed: " + errnoText(errno);
        ::unlink(temp.c_str());
        return error;
    }
    return syncDirectory(directoryOf(path));
}

// Holds an exclusive lock on a folder while it lives, so that games sharing a settings file
// take turns at its read, merge and replace. The folder is locked, not the file, because each
// write replaces the file by another.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& dir)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) {
            error_ = "cannot open directory " + dir.string() + ": " + errnoText(errno);
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                error_ = "cannot lock directory " + dir.string() + ": " + errnoText(errno);
                return;
            }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    const std::string& error() const { return error_; }

  private:
    int fd_;
    std::string error_;
};

// The writer's process id in "<pid>.XXXXXX"; 0 when the name has none.
pid_t writerOf(const std::string& suffix) {
    const auto dot = suffix.find('.');
    if (dot == 0 || dot > 9 || dot == std::string::npos ||
        !std::all_of(suffix.begin(), suffix.begin() + dot, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<pid_t>(std::stol(suffix.substr(0, dot)));
}

// A write killed between creating its temporary file and renaming it leaves that file behind.
// Another game running on the same file may be in the middle of its write: only temporaries
// whose writer has ended (or is this process, whose writes are all finished) are removed.
void removeStaleTemporaries(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + ".tmp.";
    std::error_code ec;
    fs::directory_iterator entries(directoryOf(path), ec);
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const std::string name = entries->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const pid_t writer = writerOf(name.substr(prefix.size()));
        if (writer > 0 && (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH)))
            fs::remove(entries->path(), ec);
    }
}

// Moves `from` to "<file>.corrupt", or the first free "<file>.corrupt.N", never replacing an
// existing file even if another process takes a name at the same moment. Returns the name
// used, or an empty string with `error` filled.
std::string moveToFreeBackup(const std::string& from, const std::string& path, std::string& error) {
    for (long n = 0;; ++n) {
        const std::string candidate = path + ".corrupt" + (n ? "." + std::to_string(n) : "");
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0)
            return candidate;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error = errnoText(errno);
            return {};
        }
        // A file system without the no-replace rename: check the name first, then rename.
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) == 0)
            continue;
        if (::rename(from.c_str(), candidate.c_str()) == 0)
            return candidate;
        error = errnoText(errno);
        return {};
    }
}

// A key must be valid UTF-8 to be written to JSON and read back as the same key.
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3
                                                             : (c >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        uint32_t code = length == 1 ? c : c & (0x7f >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

// Why an entry under "ints" is unusable; empty when it is fine.
std::string intProblem(const Json& v) {
    if (!v.is_number_integer())
        return "not an integer";
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > INT_MAX
                               : v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX)
        return "outside the int range";
    return {};
}

// Why an entry under "floats" is unusable; empty when it is fine. Whole numbers are accepted.
std::string floatProblem(const Json& v) {
    if (!v.is_number())
        return "not a number";
    if (!std::isfinite(v.get<float>()))
        return "outside the float range";
    return {};
}

struct ParseResult {
    SettingsValues values;
    std::vector<std::string> dropped; // one description per unusable entry
    std::string fatal;                // why nothing of the file can be used; empty if usable
};

void readSection(const Json& doc, const std::string& name, ParseResult& out) {
    const auto section = doc.find(name);
    if (section == doc.end())
        return;
    if (!section->is_object()) {
        out.fatal = inQuotes(name) + " is not an object";
        return;
    }
    const bool ints = name == "ints";
    for (const auto& [key, v] : section->items()) {
        const std::string problem = ints ? intProblem(v) : floatProblem(v);
        const std::string where = inQuotes(key) + " under " + inQuotes(name);
        if (!problem.empty()) {
            out.dropped.push_back(where + " (" + problem + ")");
            continue;
        }
        const SettingsValue value =
            ints ? SettingsValue(v.get<int>()) : SettingsValue(v.get<float>());
        if (!out.values.emplace(key, value).second)
            out.dropped.push_back(where + " (the key is also an integer)");
    }
}

ParseResult parseSettings(const std::string& text) {
    ParseResult out;
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded())
        out.fatal = text.empty() ? "the file is empty" : "not valid JSON";
    else if (!doc.is_object())
        out.fatal = "the top level is not an object";
    else if (!doc.contains("version") || doc["version"] != kFormatVersion)
        out.fatal = "\"version\" is missing or not " + std::to_string(kFormatVersion);
    if (!out.fatal.empty())
        return out;
    for (const auto& [member, v] : doc.items())
        if (member != "version" && member != "ints" && member != "floats")
            out.dropped.push_back("unknown member " + inQuotes(member));
    readSection(doc, "ints", out);
    readSection(doc, "floats", out);
    if (!out.fatal.empty())
        out.values.clear();
    return out;
}

std::string serialize(const SettingsValues& values) {
    Json doc = Json::object();
    doc["version"] = kFormatVersion;
    doc["ints"] = Json::object();
    doc["floats"] = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            doc["ints"][key] = *i;
        else
            doc["floats"][key] = std::get<float>(value);
    }
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Bitwise equality, so that writing -0.0 over 0.0 still counts as a change.
bool sameValue(const SettingsValue& a, const SettingsValue& b) {
    if (a.index() != b.index())
        return false;
    if (const int* i = std::get_if<int>(&a))
        return *i == std::get<int>(b);
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
}

const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

SettingsStore::SettingsStore(std::string filePath, Log& log, bool makeFolder)
    : path_(std::move(filePath)), log_(log), makeFolder_(makeFolder) {
    load();
}

SettingsStore::~SettingsStore() {
    flush();
}

void SettingsStore::load() {
    removeStaleTemporaries(path_);
    std::string text, error;
    switch (readFile(path_, text, error)) {
    case ReadStatus::Missing:
        return;
    case ReadStatus::Failed:
        setAsideCorrupt("it cannot be read: " + error);
        return;
    case ReadStatus::Refused:
        refused_ = "the settings file " + path_ + " cannot be used: " + error +
                   "; it was left as it is";
        log_.warning(refused_ + ", and no setting is saved this run");
        readOnly_ = true;
        return;
    case ReadStatus::TooLarge:
        log_.warning("settings file " + path_ + " is larger than 1 MB; starting with defaults, "
                     "leaving the file untouched and saving no change this run");
        readOnly_ = true;
        return;
    case ReadStatus::Ok:
        break;
    }
    ParseResult parsed = parseSettings(text);
    if (!parsed.fatal.empty()) {
        setAsideCorrupt(parsed.fatal);
        return;
    }
    values_ = std::move(parsed.values);
    if (!parsed.dropped.empty())
        copyAsideDropped(text, parsed.dropped);
}

void SettingsStore::setAsideCorrupt(const std::string& reason) {
    std::string error;
    const std::string backup = moveToFreeBackup(path_, path_, error);
    const std::string start =
        "settings file " + path_ + " is unusable (" + reason + "); starting with defaults";
    if (!backup.empty())
        log_.warning(start + ", the file was moved to " + backup);
    else
        log_.warning(start + ", and it could not be moved aside: " + error);
}

void SettingsStore::copyAsideDropped(const std::string& text,
                                     const std::vector<std::string>& dropped) {
    std::string error;
    const std::string temp = writeTemporary(path_, text, error);
    const std::string backup = temp.empty() ? std::string() : moveToFreeBackup(temp, path_, error);
    if (!backup.empty())
        error = syncDirectory(directoryOf(path_));
    else if (!temp.empty())
        ::unlink(temp.c_str());
    const std::string kept = error.empty()
                                 ? "the original was copied to " + backup
                                 : "the original could not be copied aside: " + error;
    for (const std::string& entry : dropped)
        log_.warning("settings file " + path_ + ": dropped " + entry + "; " + kept);
    // Rewrite the file without the bad entries only once the original is safe.
    rewrite_ = error.empty();
}

void SettingsStore::store(std::string_view key, SettingsValue value) {
    if (!validUtf8(key)) {
        log_.warning("settings key " + inQuotes(key) + " is not valid UTF-8; not stored");
        return;
    }
    // The file must stay small enough to be read back; a key this long is no setting.
    if (key.size() > kMaxKeyBytes) {
        log_.warning("settings key " + inQuotes(key.substr(0, 40)) + "... is " +
                     std::to_string(key.size()) + " bytes long, more than " +
                     std::to_string(kMaxKeyBytes) + "; not stored");
        return;
    }
    const auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else if (sameValue(it->second, value))
        return;
    else
        it->second = value;
    changed_.emplace(key);
}

void SettingsStore::setInt(std::string_view key, int value) {
    store(key, value);
}

int SettingsStore::getInt(std::string_view key) const {
    const auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would come back as a broken entry.
    if (!std::isfinite(value)) {
        log_.warning("settings key " + inQuotes(key) + ": refusing to store a non-finite float");
        return;
    }
    store(key, value);
}

float SettingsStore::getFloat(std::string_view key) const {
    return getFloat(key, 0.f);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::flush() {
    if ((changed_.empty() && !rewrite_) || readOnly_)
        return;
    const std::string error = writeMerged();
    if (error.empty()) {
        keepWrittenFiles();
        if (writeFailing_)
            log_.info("settings file " + path_ + " written again");
        changed_.clear();
        rewrite_ = writeFailing_ = false;
        return;
    }
    // The engine flushes every frame: warn once per run of failures, not sixty times a second.
    if (!writeFailing_)
        log_.warning("cannot write settings file " + path_ + ": " + error +
                     "; the values are kept in memory and the write is retried");
    writeFailing_ = true;
}

// Another game may share the file: under the lock, this run's changes go over what the file
// holds now, so neither game's changes are lost.
std::string SettingsStore::writeMerged() {
    const fs::path dir = directoryOf(path_);
    std::error_code ec;
    if (makeFolder_ && (fs::create_directories(dir, ec), ec))
        return "cannot create directory " + dir.string() + ": " + ec.message();
    const FolderLock lock(dir);
    if (!lock.error().empty())
        return lock.error();
    std::string text, error;
    SettingsValues merged;
    switch (readFile(path_, text, error)) {
    case ReadStatus::Ok:
        merged = onDisk(text);
        break;
    case ReadStatus::Missing:
        break;
    case ReadStatus::TooLarge:
        return "it has grown larger than 1 MB and is left as it is";
    default:
        return error;
    }
    for (const std::string& key : changed_)
        merged.insert_or_assign(key, values_.find(key)->second);
    text = serialize(merged);
    if (text.size() > kMaxFileBytes)
        return "it would be larger than 1 MB, which no start could read back";
    return writeFileAtomically(path_, text);
}

// The values of the file as another game left it; a broken file is set aside as at the start.
SettingsValues SettingsStore::onDisk(const std::string& text) {
    ParseResult parsed = parseSettings(text);
    if (!parsed.fatal.empty())
        setAsideCorrupt(parsed.fatal);
    return std::move(parsed.values);
}

bool SettingsStore::defaultLocation(const std::string& flagValue) {
    return flagValue.empty() && !nonEmptyEnv("NIGHTLATCH_SETTINGS");
}

std::string SettingsStore::resolvePath(const std::string& flagValue) {
    if (!flagValue.empty())
        return flagValue;
    if (const char* env = nonEmptyEnv("NIGHTLATCH_SETTINGS"))
        return env;
    // Relative values of XDG_CONFIG_HOME are invalid and must be ignored.
    if (const char* xdg = nonEmptyEnv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "nightlatch" / "settings.json").string();
    if (const char* home = nonEmptyEnv("HOME"))
        return (fs::path(home) / ".config" / "nightlatch" / "settings.json").string();
    return "nightlatch-settings.json";
}

} // namespace nl
