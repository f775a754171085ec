/*
 * Turns the command line, two environment variables and an optional JSON file into what the
 * program needs before it opens a window. Failures come back as an OptionError holding a finished
 * line of text, so printing and the exit status stay with the caller. parseOptions runs first,
 * because the config path it finds is the input of loadDeployment, which then puts the entries of
 * the file through checkSetting. Finding the pack is separate path arithmetic that does not touch
 * the disk.
 */
#include "host/Options.h"

#include "engine/core/Files.h"
#include "engine/render/Image.h"

#include <array>
#include <string_view>

namespace host {

namespace {

// The caller tells a request for help from a mistake by the leading "usage:", so that prefix must
// stay. Messages from usage() begin with "quenmarix:" and carry this text at the end.
constexpr std::string_view kUsage = "usage: quenmarix [--config FILE] [--home DIR]";

OptionError usage(std::string_view why) {
    return {fmt::format("quenmarix: {} ({})", why, kUsage)};
}

/// Why a known setting cannot be used, or nothing. A program that ran on with one of these would reach no server, or
/// the wrong one, or open no keyed picture, and say so only deep in its log.
std::optional<std::string> checkSetting(std::string_view key, const engine::Value& value) {
    // This test comes first so that the table branch below can call asString() on a value already
    // known to be a non-empty text.
    constexpr std::array kTexts = {"logon_host", "web_base", "download_base", "shop_search_url", "substitution_table"};
    if (std::find(kTexts.begin(), kTexts.end(), key) != kTexts.end() && (!value.isString() || value.asString().empty()))
        return "is not a text";
    if (key == "logon_port") {
        // A value that is not an integer becomes 0, which the range test rejects, so one message
        // covers both a wrong type and a wrong number.
        const std::int64_t port = value.isInteger() ? value.asInt64() : 0;
        if (port < 1 || port > 65535) return "is not a port number from 1 to 65535";
    }
    if (key == "texture_key" && !engine::parseTextureKey(value)) return "is not a key of four 32-bit words";
    if (key == "substitution_table") {
        const auto table = engine::readFile(value.asString());
        if (!table) return fmt::format("names {}, which cannot be read", value.asString());
        // The send table, then the receive table; each maps every byte to a different one.
        bool permutations = table->size() == 512;
        // 256 entries can cover 256 values only if none repeats, so one value left unseen proves a
        // duplicate. A file of the wrong size skips the loop, which keeps the index within the 512
        // bytes.
        for (std::size_t half = 0; permutations && half < 2; ++half) {
            std::array<bool, 256> seen{};
            // The cast matters where char is signed: byte 0xFF would otherwise be -1 and index
            // outside the array.
            for (std::size_t i = 0; i < 256; ++i)
                seen[static_cast<std::uint8_t>((*table)[half * 256 + i])] = true;
            permutations = std::find(seen.begin(), seen.end(), false) == seen.end();
        }
        if (!permutations) return fmt::format("names {}, which is not two 256-byte permutations", value.asString());
    }
    return std::nullopt;
}

} // namespace

std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv,
                                                const char* (*environment)(const char*)) {
    Options options;
    std::optional<std::filesystem::path> home;
    // Arguments are taken in order and the first problem or help request ends the parse; a
    // repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return OptionError{std::string(kUsage)};
        if (argument != "--config" && argument != "--home") return usage(fmt::format("unknown argument {}", argument));
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
            return usage(fmt::format("{} needs a value", argument));
        (argument == "--config" ? options.config : home) = std::filesystem::path(argv[++i]);
    }
    // An explicit --home wins, then XDG_DATA_HOME, then HOME, and an empty variable counts as
    // unset. With XDG_DATA_HOME=/data the result is /data/quenmarix.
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
    for (const auto& [key, value] : settings->asMap()) {
        if (const auto why = checkSetting(key, value))
            return OptionError{fmt::format("quenmarix: in the settings {}, {} {}", config->string(), key, *why)};
    }
    // The map is moved out of the optional, since returning *settings would copy it.
    return std::move(*settings);
}

// Purely textual: /opt/q/bin becomes /opt/q/bin/../pack and then /opt/q/pack. Symbolic links are
// not resolved.
std::filesystem::path packBeside(const std::filesystem::path& executableFolder) {
    return (executableFolder / ".." / "pack").lexically_normal();
}

} // namespace host
