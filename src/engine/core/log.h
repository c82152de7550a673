#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, on standard error. A warning is trouble from outside (a bad saved value, a full disk); an error is a bug.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Sends the log to `sink`, or back to standard error when it is empty. Returns the sink it replaces.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Engine::Log
