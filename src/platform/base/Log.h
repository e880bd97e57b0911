#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace ink {

enum class LogLevel { Info, Warning, Error };

/// From now on every line goes to this file; an empty path closes it. Errors always go to the terminal too.
void setLogFile(const std::string& path);

void writeLog(LogLevel level, std::string_view line);

/// Appends one line to the log.
template <typename... Args>
void GAME_LOG(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace ink
