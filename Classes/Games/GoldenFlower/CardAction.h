#pragma once

#include "Classes/Games/GoldenFlower/TableState.h"
#include "Classes/Kit/CardByte.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class CPKCard;

namespace engine {
class Armature;
}

namespace SANSHUN {

/// Hears the end of a comparison, once for each side.
class showDataSink {
public:
    virtual ~showDataSink() = default;
    virtual void showCompareResult(std::uint16_t seat, bool won, ChairId chair) = 0;
};

/// The fifteen cards of a hand, three a seat: dealt from the deck, turned up, greyed and flown to the middle for a
/// comparison.
class CardAction : public engine::Node {
public:
    static constexpr std::size_t kCards = kSeatCount * kHandCount;
    static constexpr const char* kDealtNotice = "showBankerJettonLayer";

    static engine::Ref<CardAction> create(const std::array<engine::Vec2, kSeatCount>& seatPoints,
                                          engine::Vec2 startPoint);

    void setSink(showDataSink* sink) { m_sink = sink; }
    /// Three cards to every seat that `playStatus` names (a view seat per chair, or none), the table cleared first.
    /// Once the last first card lands, the notice tells how many seats were dealt.
    void sendCard(const std::array<std::uint16_t, kChairCount>& playStatus, bool animate);
    /// The player's own cards, face up.
    void openCard(std::uint16_t seat, const Hand& cards);
    /// The seat's cards face up with row `index` of `rows`; an index past the rows shows nothing.
    void openCard(std::size_t index, std::uint16_t seat, std::span<const Hand> rows);
    void setCardToGray(std::uint16_t seat);
    /// Every card back on the deck, face down.
    void recycle();
    void showCardCompareData(std::uint16_t ownSeat, std::uint16_t winnerSeat, std::uint16_t firstSeat,
                             std::uint16_t secondSeat, ChairId winnerChair);

    /// For tests: the seats of the dealt cards, in deal order, and the cards of one seat.
    std::vector<std::uint16_t> dealtSeats() const;
    std::vector<CPKCard*> cardsOf(std::uint16_t seat) const;

private:
    void init(const std::array<engine::Vec2, kSeatCount>& seatPoints, engine::Vec2 startPoint);
    void startArmature();
    void fadeArmature();
    void finishSide(bool first, std::uint16_t seat, bool won, ChairId winnerChair);

    showDataSink* m_sink = nullptr;
    std::vector<CPKCard*> m_cards;
    std::vector<std::pair<std::uint16_t, CPKCard*>> m_dealt;
    std::array<engine::Vec2, kSeatCount> m_seatPoints{};
    engine::Vec2 m_startPoint;
    Hand m_ownCards{0xFF, 0xFF, 0xFF};
    std::uint16_t m_ownSeat = kOwnSeat;
    engine::Armature* m_armature = nullptr;
    int m_firstCount = 0;
    int m_secondCount = 0;
};

} // namespace SANSHUN
