#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    State() {
        logger.set_pattern("%H:%M:%S.%e %L %v");
        logger.set_level(spdlog::level::debug);
    }

    std::mutex mutex;
    spdlog::logger logger{"quenmarix", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Level threshold = Level::Info;
    std::function<void(Level, std::string_view)> listener;
};

/// Never destroyed, since a detached thread may log while the process exits.
State& state() {
    static State* const instance = std::make_unique<State>().release();
    return *instance;
}

} // namespace

void write(Level level, std::string_view line) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(state().mutex);
    if (state().listener) state().listener(level, line);
    if (level >= state().threshold) state().logger.log(kLevels[static_cast<std::size_t>(level)], line);
}

void setThreshold(Level level) {
    const std::scoped_lock lock(state().mutex);
    state().threshold = level;
}

void setListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(state().mutex);
    state().listener = std::move(listener);
}

} // namespace engine::log
