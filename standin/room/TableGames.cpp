#include "standin/room/TableGames.h"

namespace standin {
namespace {

/// Rounds with nothing in them: they start when the seated players are ready and end three seconds later.
class IdleTableGame final : public TableGame {
public:
    std::uint8_t gameStatus() const override { return 0; }
    std::vector<std::uint8_t> scene(ChairId) const override { return {}; }
    void onStart(TableContext& table) override {
        table.after(3, [&table] { table.conclude({}); });
    }
    bool onMessage(TableContext&, ChairId, std::uint16_t, std::span<const std::uint8_t>) override { return true; }
};

} // namespace

TableGames& TableGames::shared() {
    static TableGames games;
    return games;
}

TableGameKind TableGames::find(std::uint16_t kindId) const {
    if (auto found = m_kinds.find(kindId); found != m_kinds.end()) return found->second;
    return {RoomServer::Options{}, [] { return std::make_unique<IdleTableGame>(); }};
}

} // namespace standin
