#pragma once

// The animals' models and clips come from a script of the game's package, "AnimalData.lua": a table
// "animal_datas" of records, one a kind. The script is outside input (the package is downloaded, and a copy in the
// writable directory takes its place), so it runs as text alone with base, string, table and math, less every way
// to load code, within a memory cap and a step budget; its table is read by raw access.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace FORESETKINGDOM {

/// The clips of one animal kind and the files its model takes.
struct AnimalData {
    std::int32_t kind = 0;
    std::string file;
    std::string texture0;
    /// The lion's mane.
    std::string texture1;
    std::string animate;
    double frameRate = 0;
    double standbyStart = 0, standbyEnd = 0;
    double spinsStart = 0, spinsEnd = 0;
    double danceStart = 0, danceEnd = 0;
};

using AnimalTable = std::map<std::int32_t, AnimalData>;

struct AnimalDataLimits {
    std::size_t memoryBytes = 4u << 20;
    /// Virtual machine instructions the script and the read may take together.
    std::uint64_t instructions = 10'000'000;
};

struct AnimalDataResult {
    AnimalTable animals;
    /// Empty when the script ran and its table was read; records skipped for what they hold are no failure.
    std::string error;
};

/// Runs a script's text and reads its "animal_datas". A record needs a kind 0-3, a frame rate above 0 and clips
/// that end after they start; the first record of a kind stays, anything else is skipped.
AnimalDataResult parseAnimalData(std::string_view source, std::string_view chunkName,
                                 const AnimalDataLimits& limits = {});

/// The named resource's records; a missing or failing script is reported once, by name, and gives none.
AnimalTable loadAnimalData(std::string_view name);

} // namespace FORESETKINGDOM
