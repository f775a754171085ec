#include "host/Options.h"

#include "engine/core/Files.h"

#include <string_view>

namespace host {

namespace {

constexpr std::string_view kUsage = "usage: quenmarix [--config FILE] [--home DIR]";

OptionError usage(std::string_view why) {
    return {fmt::format("quenmarix: {} ({})", why, kUsage)};
}

} // namespace

std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv,
                                                const char* (*environment)(const char*)) {
    Options options;
    std::optional<std::filesystem::path> home;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return OptionError{std::string(kUsage)};
        if (argument != "--config" && argument != "--home") return usage(fmt::format("unknown argument {}", argument));
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
            return usage(fmt::format("{} needs a value", argument));
        (argument == "--config" ? options.config : home) = std::filesystem::path(argv[++i]);
    }
    if (home) {
        options.home = *home;
    } else if (const char* data = environment("XDG_DATA_HOME"); data && *data) {
        options.home = std::filesystem::path(data) / "quenmarix";
    } else if (const char* user = environment("HOME"); user && *user) {
        options.home = std::filesystem::path(user) / ".local/share/quenmarix";
    } else {
        return usage("no --home, and neither XDG_DATA_HOME nor HOME is set");
    }
    return options;
}

std::variant<engine::Value, OptionError> loadDeployment(const std::optional<std::filesystem::path>& config) {
    if (!config) return engine::Value(engine::Value::Map{});
    const auto text = engine::readFile(*config);
    if (!text) return OptionError{fmt::format("quenmarix: cannot read the settings {}", config->string())};
    auto settings = engine::parseJson(*text);
    if (!settings || !settings->isMap())
        return OptionError{fmt::format("quenmarix: the settings {} are not a JSON object", config->string())};
    return std::move(*settings);
}

std::filesystem::path packBeside(const std::filesystem::path& executableFolder) {
    return (executableFolder / ".." / "pack").lexically_normal();
}

} // namespace host
