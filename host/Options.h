#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace host {

/// What the command line asks for: `quenmarix [--config FILE] [--home DIR]`.
struct Options {
    std::optional<std::filesystem::path> config;
    std::filesystem::path home;
};

/// A line for standard error, saying what is wrong.
struct OptionError {
    std::string message;
};

/// `environment` looks up a variable (null when unset), so that the defaults are known without the real one.
std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv,
                                                const char* (*environment)(const char*));

/// The deployment settings of `--config`: a JSON object. Without a file they are an empty object, and every user
/// of a key takes its default. A known key with a value that cannot be used (a port out of range, a key or a
/// substitution table of the wrong form) is an error, as is a file that is no JSON object; other keys pass.
std::variant<engine::Value, OptionError> loadDeployment(const std::optional<std::filesystem::path>& config);

/// Where the pack lies: beside the executable's folder, in `../pack`.
std::filesystem::path packBeside(const std::filesystem::path& executableFolder);

} // namespace host
