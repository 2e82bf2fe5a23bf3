/*
 * Sends log lines to their outputs. Levelled and channel lines alike end in emit, which serves
 * stderr, the file, the recent lines and the sinks in that order. The two callers differ in how
 * they decide about stderr: write compares levels, channel looks its name up among those switched
 * on.
 */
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
    emit(level, message, level >= stderrLevel_);
}

void Log::channel(std::string_view name, std::string_view message) {
    std::string line(name);
    line += ": ";
    line += message;
    emit(LogLevel::Debug, line, stderrChannels_.contains(name));
}

void Log::showChannelOnStderr(std::string_view name, bool on) {
    if (on)
        stderrChannels_.emplace(name);
    else if (auto it = stderrChannels_.find(name); it != stderrChannels_.end())
        stderrChannels_.erase(it);
}

void Log::emit(LogLevel level, std::string_view message, bool toStderr) {
    if (toStderr)
        std::cerr << '[' << logLevelName(level) << "] " << message << '\n';
    // endl flushes each line, so what was logged before a crash is already in the file.
    if (file_)
        file_ << '[' << logLevelName(level) << "] " << message << std::endl;
    recent_.emplace_back(message);
    if (recent_.size() > kRecentLines)
        recent_.pop_front();
    // The view may point at a local string of channel(), so a sink must copy what it keeps.
    for (auto& sink : sinks_)
        sink(level, message);
}

} // namespace nl
