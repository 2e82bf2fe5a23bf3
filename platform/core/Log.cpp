#include "platform/core/Log.h"

#include <iostream>

namespace nl {

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

Log::Log(const std::string& filePath) {
    if (filePath.empty())
        return;
    file_.open(filePath, std::ios::app);
    if (!file_)
        std::cerr << "[warning] cannot open log file " << filePath << "; logging to stderr only\n";
}

void Log::write(LogLevel level, std::string_view message) {
    if (level >= stderrLevel_)
        std::cerr << '[' << logLevelName(level) << "] " << message << '\n';
    if (file_)
        file_ << '[' << logLevelName(level) << "] " << message << std::endl;
    for (auto& sink : sinks_)
        sink(level, message);
}

} // namespace nl
