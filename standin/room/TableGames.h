#pragma once

#include "standin/room/RoomServer.h"
#include "standin/room/TableGame.h"

#include <cstdint>
#include <map>

namespace standin {

/// How the rooms of one game kind are laid out and which class runs their tables.
struct TableGameKind {
    RoomServer::Options options;
    TableGameFactory make;
};

/// The table games by kind. Each game's stand-in class adds itself with one line, and only the rooms of kinds added
/// here are listed. `find` for a kind without a class gives tables whose rounds end after a few seconds with no
/// score changed; a test that registers a kind of its own may start from those.
class TableGames {
public:
    static TableGames& shared();

    void add(std::uint16_t kindId, TableGameKind kind) { m_kinds[kindId] = std::move(kind); }
    TableGameKind find(std::uint16_t kindId) const;
    /// Whether the kind has a class of its own, rather than the idle rounds.
    bool has(std::uint16_t kindId) const { return m_kinds.contains(kindId); }

private:
    std::map<std::uint16_t, TableGameKind> m_kinds;
};

} // namespace standin
