#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Passes one line to the world's log sink and to `onLog`. Dropped while logging is switched off.
void writeLog(LogLevel level, std::string_view line);
void setLoggingEnabled(bool enabled);

template <class... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// For trouble that the game expects and handles. It is not a failure.
template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace engine
