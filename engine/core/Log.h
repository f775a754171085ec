#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Writes one line to standard error. Any thread may call it.
void write(Level level, std::string_view line);
/// Lines below this level are not written; it starts at `Info`.
void setThreshold(Level level);
/// Hands every line, whatever its level, to `listener` as well; an empty one ends that.
void setListener(std::function<void(Level, std::string_view)> listener);

/// An address as the log may show it: without its query or fragment, which may carry the player's tokens.
inline std::string_view address(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

template <class... Args> void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace engine::log
