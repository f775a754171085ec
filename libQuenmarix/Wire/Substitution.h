#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

/// The two byte tables that hide the commands and payload of every frame: the client passes bytes 4 to the end of
/// each frame it sends through `send`, and each frame it receives through `receive`. Both are permutations of the 256
/// byte values. A peer decodes with the inverse of the client's `send` and encodes with the inverse of its `receive`;
/// `forPeer()` gives that pair, so a server built on this file talks to a client with the same tables.
struct SubstitutionTables {
    std::array<std::uint8_t, 256> send{};
    std::array<std::uint8_t, 256> receive{};

    /// The tables that the client and the stand-in use unless a deployment names a file: one fixed permutation, and
    /// its inverse for receiving.
    static const SubstitutionTables& builtIn();
    /// A 512-byte table file: the send table, then the receive table. Nothing when the size is wrong or either table
    /// is not a permutation.
    static std::optional<SubstitutionTables> parse(std::span<const std::uint8_t> file);

    /// The tables of the other end of the connection.
    SubstitutionTables forPeer() const;

    friend bool operator==(const SubstitutionTables&, const SubstitutionTables&) = default;
};

/// The inverse of a permutation.
std::array<std::uint8_t, 256> invertTable(const std::array<std::uint8_t, 256>& table);
/// Whether every byte value appears once.
bool isPermutation(std::span<const std::uint8_t, 256> table);
