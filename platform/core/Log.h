#pragma once
// The debug log: levelled lines to stderr, an optional log file, and extra sinks for tests.
// Named channels carry chatty diagnostics (a line every frame): they reach the file, the sinks
// and the recent lines the debug overlay shows, but stderr only when switched on there.
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

enum class LogLevel { Debug, Info, Warning, Error };

/// Name of a level as it appears in the log ("debug", "info", "warning", "error").
const char* logLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Opens `filePath` for appending when it is not empty; a file that cannot be opened
    /// leaves the log on stderr only, with one warning.
    explicit Log(const std::string& filePath = {});

    /// Writes one line at `level`.
    void write(LogLevel level, std::string_view message);
    void debug(std::string_view m) { write(LogLevel::Debug, m); }
    void info(std::string_view m) { write(LogLevel::Info, m); }
    void warning(std::string_view m) { write(LogLevel::Warning, m); }
    void error(std::string_view m) { write(LogLevel::Error, m); }

    /// Lines below this level are not printed on stderr (they still reach the file and sinks).
    void setStderrLevel(LogLevel level) { stderrLevel_ = level; }
    /// Adds a receiver of every line (tests capture the log this way).
    void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

    /// Writes a debug line "<name>: <message>" on the channel `name` (for example "ghost"):
    /// to the file, the sinks and the recent lines; to stderr only once shown there.
    void channel(std::string_view name, std::string_view message);
    /// Shows the channel `name` on stderr too (off for every channel until switched on).
    void showChannelOnStderr(std::string_view name, bool on);
    /// Most recent lines of every level and channel, oldest first (at most kRecentLines).
    const std::deque<std::string>& recent() const { return recent_; }
    /// How many lines recent() keeps.
    static constexpr size_t kRecentLines = 200;

private:
    void emit(LogLevel level, std::string_view message, bool toStderr);

    std::ofstream file_;
    LogLevel stderrLevel_ = LogLevel::Info;
    std::vector<Sink> sinks_;
    std::set<std::string, std::less<>> stderrChannels_;
    std::deque<std::string> recent_;
};

} // namespace nl
