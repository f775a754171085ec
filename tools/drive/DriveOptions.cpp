/*
 * Reads the command line from left to right into DriveOptions and stops at the first argument it
 * cannot accept. Help leaves by the same error type, but with the usage line alone.
 */
#include "tools/drive/DriveOptions.h"

#include <charconv>
#include <string_view>

namespace drive {
namespace {

constexpr std::string_view kUsage = "usage: quenmarix-drive [--config FILE] [--home DIR] [--seed N] [SCRIPT]";

host::OptionError usage(std::string_view why) {
    return {fmt::format("quenmarix-drive: {}\n{}", why, kUsage)};
}

} // namespace

std::variant<DriveOptions, host::OptionError> parseDriveOptions(int argc, const char* const* argv) {
    DriveOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return host::OptionError{std::string(kUsage)};
        if (argument == "--config" || argument == "--home" || argument == "--seed") {
            // The next word is taken as the value even if it looks like an option: --config --home
            // sets config to "--home".
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
                return usage(fmt::format("{} needs a value", argument));
            const std::string_view value = argv[++i];
            if (argument == "--config") {
                options.config = std::filesystem::path(value);
            } else if (argument == "--home") {
                options.home = std::filesystem::path(value);
            } else {
                // Parsing stops at the first character that is no digit, so 12x is caught by the
                // end check. A minus sign or a number beyond 64 bits gives an error.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
                if (error != std::errc() || end != value.data() + value.size())
                    return usage(fmt::format("--seed takes a whole number, not {}", value));
            }
        } else if (argument.starts_with("-") && argument != "-") {
            return usage(fmt::format("unknown argument {}", argument));
        } else if (options.script) {
            // Once a script is set, a lone "-" is refused here too.
            return usage("only one script");
        } else if (argument != "-") {
            options.script = std::filesystem::path(argument);
        }
    }
    return options;
}

} // namespace drive
