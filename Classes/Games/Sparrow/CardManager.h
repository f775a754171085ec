#pragma once

#include "Classes/Games/Sparrow/CardNode.h"
#include "Classes/Games/Sparrow/Messages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace XZDDSPARROW {

/// Told when the deal's animation has ended.
class SendEvent {
public:
    virtual ~SendEvent() = default;
    virtual void sendCardEnd() = 0;
};

/// Every tile node on the table: the four seats' hands of fourteen places (the last the newest tile's), the own
/// player's touches (one tap discards; during the exchange three taps pick the tiles to give), the discards, the
/// melds and the deal. Seats are view seats: 2 own (bottom), 1 right, 0 top, 3 left.
class MCardManager {
public:
    /// Tag of every tile node and meld on the table.
    static constexpr int kTableTag = 251;
    static constexpr std::size_t kSlots = kMaxCount;
    /// How far a picked tile rises.
    static constexpr float kPickRise = 10;

    /// The own player tapped a tile to discard it; sent at once, and the hand changes when the server confirms.
    std::function<void(std::uint8_t tile)> onDiscardTap;
    /// A sound of the common folder.
    std::function<void(std::string_view name)> playSound;

    /// The fourteen nodes of each seat, hidden, on `layer`.
    void initCard(engine::Node* layer, SendEvent* receiver);
    /// Forgets every node; the view removes them.
    void resetCardManager();

    void setSelfStandCard(std::span<const std::uint8_t> tiles);
    void restoreStandCard();
    /// Sorts the own hand and packs it to the right: a hand of 3n + 2 fills the newest place, one of 3n + 1 leaves it
    /// empty; with `flag` the tiles covered by melds are marked.
    void selfCardSequence(bool flag);
    /// In missing-suit mode with a suit chosen, moves that suit's tiles to the right end, keeping their order.
    static void lackCardSequence(std::vector<std::uint8_t>& tiles);
    /// In missing-suit mode with a suit chosen, the first own tile of that suit; else 0.
    std::uint8_t getLackCard() const;
    void setCardDisable(bool disabled);
    /// The own tiles take touches for a discard; in missing-suit mode, while a tile of that suit remains, only those.
    void enableForDiscard();

    bool cmTouchBegan(engine::Vec2 point);
    void cmTouchEnded(engine::Vec2 point);
    void startExchange();
    void endExchange();
    bool exchanging() const { return m_exchanging; }
    /// The tiles picked for the exchange, newest first.
    std::vector<std::uint8_t> picks() const;

    /// The server confirmed the own discard of `tile`.
    void PlayerSetLostCard(std::uint8_t tile);
    /// A discard of the own hand with no server to confirm it: from the newest place when that holds the tile, else
    /// from the first place that does; the hand sorted again and the newest place left empty.
    void outOwnCard(std::uint8_t tile);
    /// The clock's discard: the newest tile, its place emptied at once; 0 when the hand has none.
    std::uint8_t takeNewestForClock();
    void addOutCard(std::uint16_t seat, std::uint8_t tile);
    void highlightCardFromOutCard(std::uint8_t tile, bool on);
    /// Shows a seat's newest tile: for the own seat with its face.
    void showNewest(std::uint16_t seat, std::uint8_t tile);
    void hideNewest(std::uint16_t seat);
    std::uint8_t ownNewest() const;

    /// The deal from `firstChair` on, the own player on `ownChair`.
    void dealCard(ChairId ownChair, ChairId firstChair);
    void dealActionCB(MCardNode* node, int step);
    /// A restored game: the other seats' tiles at their dealt places, those covered by melds hidden.
    void showElseCard();

    void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);
    void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);
    void onOperateAnGang(std::uint16_t seat, std::uint8_t tile);
    void onOperateWanGang(std::uint16_t seat, std::uint8_t tile);
    void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);
    /// A meld of a restored game: 8 peng, 16 exposed kong, 32 added kong, 64 concealed kong.
    void setCardOperate(std::uint8_t code, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);

    /// For tests and the view.
    const std::array<MCardNode*, kSlots>& hand(std::uint16_t seat) const { return m_hands[seat]; }
    const std::vector<MCardNode*>& discards(std::uint16_t seat) const { return m_discards[seat]; }
    const std::vector<MCardGroup*>& melds(std::uint16_t seat) const { return m_melds[seat]; }
    std::vector<std::uint8_t> ownTiles() const;
    static engine::Vec2 restingPlace(std::uint16_t seat, std::size_t slot, float width);

private:
    MCardNode* ownNodeAt(engine::Vec2 point) const;
    void clearOwn(std::uint8_t tile, int count);
    void hideOthers(std::uint16_t seat, int count);
    void markInMeld();
    void placeGroups(std::uint16_t seat);
    void addGroup(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);
    void takeDiscard(std::uint16_t provider, std::uint8_t tile);
    void afterOwnPeng();

    engine::Node* m_layer = nullptr;
    SendEvent* m_receiver = nullptr;
    bool m_exchanging = false;
    std::array<std::array<MCardNode*, kSlots>, 4> m_hands{};
    std::vector<MCardNode*> m_picks;
    std::array<std::vector<MCardNode*>, 4> m_discards;
    std::array<std::vector<MCardGroup*>, 4> m_melds;
    MCardNode* m_touched = nullptr;
    /// The clock discarded the newest tile and emptied its place before the server confirmed it.
    bool m_clockEmptied = false;
    bool m_dealing = false;
};

} // namespace XZDDSPARROW
