#pragma once

#include "Classes/Kit/CardByte.h"
#include "Classes/Kit/HandLayout.h"
#include "Classes/Kit/PKCard.h"
#include "Classes/Kit/PKDealAnimator.h"
#include "engine/scene/Layer.h"

#include <span>
#include <vector>

class CPKCardsViewDelegate;
class MBitmapFont;

/// Draws one seat's hand as its controller tells it: the fanned row of the own seat with its deal, sort, play and
/// drag animations, or a side seat's card-count badge and played cards. All card sprites lie in one batch.
class CPKCardsView : public engine::Layer, public CPKDealAnimListener {
public:
    static constexpr int kBadgeBackTag = 239;
    static constexpr int kBadgeNumberTag = 240;
    static constexpr int kDragZ = 99;
    /// Posted with 3 when the bottom cards have reached their slot.
    static constexpr const char* kSwitchEvent = "CGameClientView_SwitchEvent";
    static constexpr int kBottomCardsArrived = 3;

    static engine::Ref<CPKCardsView> create() { return engine::make<CPKCardsView>(); }
    CPKCardsView();

    void setDelegate(CPKCardsViewDelegate* delegate) { m_delegate = delegate; }
    /// Builds the batch, and for the own seat the deal animator.
    void initCardsView(SeatPosition seat);
    void show();

    void setHandCards(std::span<const CardByte> cards);
    void setHandCount(int count);
    /// A side seat takes more cards: its count grows and the badge shows it.
    void growHandCount(int added);
    /// `positions`: where each new card stands in the merged hand; `rects`: the merged hand's row.
    void addHandCards(std::span<const CardByte> cards, std::span<const std::size_t> positions,
                      const std::vector<engine::Rect>& rects, bool pop);
    void removeHandCards(std::span<const CardByte> cards, const std::vector<engine::Rect>& rects);
    /// Side seats: new sprites at `positions`. Own seat: the hand's sprites fly there; the rest take `rects`.
    void showAbandonCards(std::span<const CardByte> cards, const std::vector<engine::Vec2>& positions, bool fromHand,
                          const std::vector<engine::Rect>& rects);
    /// Takes the sprites of `cards` out of the row to the drag positions.
    void selectDragCards(std::span<const CardByte> cards, const std::vector<engine::Vec2>& positions,
                         const std::vector<engine::Rect>& rects);
    void moveDragCards(const std::vector<engine::Vec2>& positions);
    /// The drag sprites become played sprites and fly to `positions`.
    void outDragCards(const std::vector<engine::Vec2>& positions);
    void cleanupDragCards();
    void cleanupAbandonCards();
    void setAbandonCardsAhpla();
    /// Raises the lowered cards at these places and lowers the raised ones.
    void selectedCards(std::span<const std::uint8_t> positions);
    CardList getSelectedCards() const;
    HandPositions getSelectHandCardsPos() const;
    bool getIsSelected(std::size_t position) const;
    void setCardsMask(std::span<const std::uint8_t> positions);
    void clearAllCardMask();
    void unselectedAllCards();
    void setHandCardsIsShow(bool shown);
    bool isHandShown() const { return m_handShown; }
    /// The hand at its row at once, shown.
    void showHandCardsSoon(const std::vector<engine::Rect>& rects);
    void showHandCardsNum(int count);
    void playAssignAnim(bool notify, bool animate, bool dealer, float centreX, float bottom, float spacing);
    /// Gathers the dealt row, turns it into the sorted hand and spreads it over `row`.
    void sortOutHandCardsAnim(std::span<const CardByte> sorted, const handlayout::Row& row, float usableWidth);
    std::size_t getHandCardsNum() const;
    void setIsHandleTouch(bool on) { m_touchEnabled = on; }
    bool getIsHandleTouch() const { return m_touchEnabled; }
    void setPlayerPos(SeatPosition seat) { m_seat = seat; }
    void startLordCardsAnim(std::span<const CardByte, 3> cards);
    void clearCardsData();
    void setWildValue(CardByte wild) { m_wild = wild; }

    const std::vector<engine::Ref<CPKCard>>& handSprites() const { return m_hand; }
    const std::vector<engine::Ref<CPKCard>>& playedSprites() const { return m_played; }
    const std::vector<engine::Ref<CPKCard>>& dragSprites() const { return m_drag; }
    CPKDealAnimator* dealAnimator() const { return m_animator; }
    engine::Node* cardBatch() const { return m_batch; }
    float dealDuration() const { return m_dealDuration; }
    bool isDealing() const { return m_dealing; }

    // CPKDealAnimListener
    void onDealingStarted() override;
    void onLordCardsPrepared() override {}
    void onLordCardsMovingAnimPrepared() override {}
    void onLordCardsMovingAnimFinished() override;
    void onWildCardMovingAnimPrepared() override {}
    void onWildCardMovingAnimFinished() override {}

private:
    void AssignAnim();
    void AssignFinished();
    void sortOutAnimFinished();
    engine::Ref<CPKCard> makeCard(CardByte card, float scale);
    void placeRow(const std::vector<engine::Rect>& rects);
    void renumber();
    void removeBadge();
    engine::Vec2 badgePoint() const;
    CPKCard* spriteOf(CardByte card) const;

    std::vector<engine::Ref<CPKCard>> m_hand;
    std::vector<engine::Ref<CPKCard>> m_played;
    std::vector<engine::Ref<CPKCard>> m_drag;
    CardByte m_wild = 0;
    int m_handCount = 0;
    float m_dealDuration = 1.6f;
    bool m_handShown = false;
    bool m_touchEnabled = true;
    bool m_notify = false;
    bool m_animate = false;
    bool m_dealing = false;
    float m_centreX = 0;
    float m_bottom = 0;
    float m_spacing = 0;
    std::size_t m_dealIndex = 0;
    SeatPosition m_seat = SeatPosition::Own;
    bool m_warned = false;
    int m_previousCount = 0;
    engine::Ref<engine::Sprite> m_backdrop;
    CPKCardsViewDelegate* m_delegate = nullptr;
    CPKDealAnimator* m_animator = nullptr;
    engine::Node* m_batch = nullptr;
};
