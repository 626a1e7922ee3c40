#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The program's log. It goes to standard error, and to a file once one is named. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Trouble that a sound game can meet: a lost connection, a picture that does not load.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A fault of the game or its data. Errors are counted, and one that a test does not expect fails it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// How many errors this process has logged.
int ErrorCount();

/// Also writes the log to this file, which is rotated before it grows large. Failing to open it is only a warning.
void CopyToFile(const std::string& path);

using Listener = std::function<void(Level, std::string_view)>;

/// Hands every message to `listener` instead of writing it; an empty one ends that. Returns the one it replaces.
Listener Divert(Listener listener);

}  // namespace engine::log
