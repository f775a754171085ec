#pragma once

#include "Classes/Games/OxCommon/OxLogic.h"
#include "Classes/Kit/PKCard.h"
#include "engine/scene/Layer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ox {

/// Where the ox tables lay their hands out.
struct HandLayout {
    std::vector<engine::Vec2> seats;
    std::uint16_t ownSeat = 0;
    /// The player's first card, dealt and laid down; the split shows from the player's seat position.
    engine::Vec2 ownHand;
    float cardScale = 1;
    float ownFaceScale = 1;
    /// Steps between cards: the player's dealt, laid down and split; the others' backs and split.
    float ownDealStep = 100;
    float ownLayStep = 80;
    float ownSplitStep = 90;
    float otherStep = 36;
    float otherSplitStep = 54;
    /// The split of the player's hand, from the player's seat position: the row without a prompt, the three cards
    /// of the ox and the pair behind them.
    float ownFlatDy = -30;
    float ownPromptDy = -30;
    float ownPairDy = 75;
    /// The split of another hand: the ox cards' shift, and whether a hand without a prompt stands in one row.
    float otherPromptDx = 0;
    bool otherFlatRow = false;
    /// The player's cards are dealt face up; otherwise face down until touched.
    bool ownFaceUp = true;
    std::string dealSound;
};

/// Every seat's five-card hand: dealt one card a seat a pass, laid down at once, the player's cards raised by touch,
/// and each hand shown split into the three cards of its ox and the pair. Cards are placed in `parent` (this layer
/// when none is given), on which the view lays its other widgets.
class HeadCard : public engine::Layer {
public:
    using Finished = std::function<void(bool inDeal)>;

    static engine::Ref<HeadCard> CreateHeadCard(HandLayout layout, engine::Node* parent = nullptr);
    HeadCard() = default;

    void SetCardSendOverCallBack(Finished callback) { m_finished = std::move(callback); }
    void SetCallBackAfterOC(Finished callback) { m_finished = std::move(callback); }
    void setBystander(bool bystander) { m_bystander = bystander; }
    /// The hands by seat (zeros: no card) and the seats that hold cards.
    void SetCardData(std::span<const Hand> hands, std::span<const bool> hasCards);
    /// Starts the animated deal; nothing when no seat holds cards.
    void startDeal();
    /// One step of the deal: the next card to the next seat that holds cards.
    void SendCard();
    void DrawCard();
    /// A deal still running ends at once: every hand lies down and the deal-finished callback runs as at its end.
    void finishDeal();
    void CardClick(std::size_t index, bool raise);
    void CardDataNumber(std::size_t index, std::uint8_t position) {
        if (index < m_prompt.size()) m_prompt[index] = position;
    }
    void ShowCard(std::uint16_t seat, std::span<const std::uint8_t> prompt);
    /// Hides every card, of every seat, and ends any deal.
    void __Init();

    /// Whether a deal is going on; clearing it stops the deal where it is.
    bool getCanSendCard() const { return m_dealing; }
    void setCanSendCard(bool canSend) { m_dealing = canSend; }
    bool hasCards(std::uint16_t seat) const { return seat < m_hasCards.size() && m_hasCards[seat]; }
    const Hand& hand(std::uint16_t seat) const { return m_hands[seat]; }
    const std::vector<engine::Vec2>& GetCardPos() const { return m_layout.seats; }
    CPKCard* face(std::uint16_t seat, std::size_t index) const { return m_faces[seat][index]; }
    CPKCard* back(std::uint16_t seat, std::size_t index) const { return m_backs[seat][index]; }
    /// The player's card that holds `point`, last first so the card on top wins.
    std::optional<std::size_t> ownCardAt(engine::Vec2 point) const;
    /// Turns one of the player's face-down cards up where its back lies.
    void turnOwnCard(std::size_t index);
    float cardWidth() const { return m_cardWidth; }
    const HandLayout& layout() const { return m_layout; }
    /// Moves the player's dealt and laid-down hand, for a place that depends on `cardWidth()`.
    void placeOwnHand(engine::Vec2 at) { m_layout.ownHand = at; }
    /// Whether the player's cards are dealt face up (sorted) or face down.
    bool getIsAutoSortCard() const { return m_layout.ownFaceUp; }
    void setIsAutoSortCard(bool faceUp) { m_layout.ownFaceUp = faceUp; }

private:
    bool init(HandLayout layout, engine::Node* parent);
    /// One card of the deal to its place, after which the next step runs.
    void CardAnimation(std::uint16_t seat, std::size_t index);
    std::uint16_t seatCount() const { return static_cast<std::uint16_t>(m_layout.seats.size()); }

    HandLayout m_layout;
    engine::Node* m_parent = nullptr;
    std::vector<std::array<CPKCard*, kHandSize>> m_faces;
    std::vector<std::array<CPKCard*, kHandSize>> m_backs;
    std::vector<Hand> m_hands;
    std::vector<bool> m_hasCards;
    std::array<std::uint8_t, 3> m_prompt{};
    Finished m_finished;
    bool m_bystander = false;
    bool m_dealing = false;
    std::uint16_t m_nextSeat = 0;
    std::size_t m_nextIndex = 0;
    float m_cardWidth = 0;
};

} // namespace ox
