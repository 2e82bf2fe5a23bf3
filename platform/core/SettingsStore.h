#pragma once
// The persistent settings store: integers and floats by text key, kept in one JSON file
// ({"version":1,"ints":{...},"floats":{...}}) that is replaced atomically on every flush.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Log.h"

namespace nl {

/// One stored value: a key holds either an integer or a float.
using SettingsValue = std::variant<int, float>;
/// All stored values by key, in key order.
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

class SettingsStore {
  public:
    /// Loads `filePath`; a missing file gives an empty store. A corrupt, truncated or unreadable
    /// regular file gives an empty store, is moved aside to "<file>.corrupt" (the first free
    /// ".corrupt.N" if taken; none is ever replaced) and logs one warning; entries of the wrong
    /// type are dropped one by one with a warning each, the original copied aside. A path that
    /// is no regular file (a folder, a FIFO, a device: opened without blocking, never read) is
    /// refused (see refused()): left as it is, nothing saved this run. A file over 1 MB gives an
    /// empty store with a warning and is left untouched: nothing is saved this run either.
    /// Removes temporary files left by killed writes whose process has ended. `makeFolder`:
    /// writes create the file's folder when missing (the default location only; a folder the
    /// user named is never made). `log` must outlive the store (the destructor flushes and may
    /// warn).
    SettingsStore(std::string filePath, Log& log, bool makeFolder = false);
    /// Flushes pending changes.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Stores an integer under `key`; a key that held a float becomes an integer key. Keys must
    /// be valid UTF-8 and at most 1024 bytes long (others are refused with a warning, for this
    /// and setFloat), so that the file always reads back.
    void setInt(std::string_view key, int value);
    /// The integer under `key`; 0 when the key was never written as an integer.
    int getInt(std::string_view key) const;
    /// Stores a finite float under `key` (NaN and infinities are refused with a warning);
    /// a key that held an integer becomes a float key.
    void setFloat(std::string_view key, float value);
    /// The float under `key`; 0.0 when the key was never written as a float.
    float getFloat(std::string_view key) const;
    /// The float under `key`; `fallback` when the key was never written as a float.
    float getFloat(std::string_view key, float fallback) const;
    /// True when `key` holds a value of either type.
    bool hasKey(std::string_view key) const;

    /// Writes the file when anything changed since the last successful write. Under a lock on
    /// the file's folder it reads the file again and writes only the keys this store changed
    /// over what the file holds (another game may share it), then replaces it atomically: temp
    /// file in the same directory, fsync, rename, fsync of the directory, so a kill at any
    /// moment leaves the old or the new file. A file that would be over 1 MB is not written. A
    /// failure warns once (until the next success), keeps the values in memory and is retried
    /// at the next flush. Cheap when unchanged.
    void flush();
    /// Why the file was refused at the start (it is no regular file), naming it; empty when it
    /// is usable. A refused store works in memory and saves nothing.
    const std::string& refused() const { return refused_; }
    /// The file this store reads and writes.
    const std::string& path() const { return path_; }
    /// Every stored value, in key order.
    const SettingsValues& values() const { return values_; }

    /// True when the store lives in the default location (neither `flagValue` nor
    /// $NIGHTLATCH_SETTINGS names a file): the only case where a write makes its folder.
    static bool defaultLocation(const std::string& flagValue);
    /// Where the store lives: `flagValue` if not empty, else $NIGHTLATCH_SETTINGS, else
    /// $XDG_CONFIG_HOME/nightlatch/settings.json (absolute paths only), else
    /// $HOME/.config/nightlatch/settings.json, else "nightlatch-settings.json" in the working
    /// directory.
    static std::string resolvePath(const std::string& flagValue);

  private:
    void load();
    void setAsideCorrupt(const std::string& reason);
    void copyAsideDropped(const std::string& text, const std::vector<std::string>& dropped);
    void store(std::string_view key, SettingsValue value);
    std::string writeMerged();
    SettingsValues onDisk(const std::string& text);

    std::string path_;
    Log& log_;
    bool makeFolder_;
    SettingsValues values_;
    std::set<std::string, std::less<>> changed_; // keys written since the last successful flush
    bool rewrite_ = false; // the file holds dropped entries: write it even with no change
    std::string refused_;
    bool writeFailing_ = false;
    bool readOnly_ = false; // the file was left untouched: this run saves nothing
};

} // namespace nl
