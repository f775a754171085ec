#pragma once

#include "host/Options.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace drive {

/// `quenmarix-drive [--config FILE] [--home DIR] [--seed N] [SCRIPT]`.
struct DriveOptions {
    /// Deployment settings; without them the driver runs its own servers on the stepped clock.
    std::optional<std::filesystem::path> config;
    /// The writable directory; without it a fresh temporary one, removed at exit.
    std::optional<std::filesystem::path> home;
    /// Seeds the servers that the driver runs itself.
    std::uint64_t seed = 1;
    /// Lines to run; standard input without it.
    std::optional<std::filesystem::path> script;
};

/// The usage line alone (for `--help`) or what is wrong with the line, as `host::OptionError`.
std::variant<DriveOptions, host::OptionError> parseDriveOptions(int argc, const char* const* argv);

} // namespace drive
