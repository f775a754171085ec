#pragma once

#include "Classes/Kit/CardByte.h"
#include "Classes/Kit/HandLayout.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CPKCardsView;

/// What the game answers for a hand: implemented by the game's view.
class CPKCardsControllerDelegate {
public:
    virtual ~CPKCardsControllerDelegate() = default;
    /// A touch on the hand has ended, or one began outside it.
    virtual void controllerTouchEnd() = 0;
    /// The own hand is dealt and sorted (only when asked for).
    virtual void controllerAssignFinished() = 0;
    /// The touch that just ended covered these places (`swipe` for two or more); true when the game made a
    /// selection of its own, false to let the covered cards toggle.
    virtual bool controllerAiSelectPoker(bool swipe, std::span<const std::uint8_t> positions) = 0;
    /// Sorts in place in the game's order; `mode` is always 0.
    virtual void controllerSortCards(std::span<CardByte> cards, int mode) = 0;
    /// Cards dragged out of the hand on the own turn: true when they are played (the game then calls
    /// `canOutCardsCallback`), false to put them back.
    virtual bool controllerCanOutCards(std::span<const CardByte> cards) = 0;
};

/// What the view tells its controller.
class CPKCardsViewDelegate {
public:
    virtual ~CPKCardsViewDelegate() = default;
    virtual void onAssignFinished() = 0;
    virtual void onAssignAnimFinished() = 0;
};

/// One seat's hand: the cards as bytes, their layout and what touches do to them. The game makes one a seat, feeds
/// it touches and card lists and answers its delegate; it never touches the view, which only draws. A hand holds at
/// most 20 cards; an addition that would pass that is refused.
class CPKCardsController : public CPKCardsViewDelegate {
public:
    static std::unique_ptr<CPKCardsController> createCardsController();
    CPKCardsController();
    /// Takes the view off its parent.
    ~CPKCardsController() override;

    void setDelegate(CPKCardsControllerDelegate* delegate) { m_delegate = delegate; }
    /// The hand uses `width` - 12 and is centred on `width` / 2 - 6; only `point.y`, its bottom, counts.
    void setWidthAndPosition(float width, engine::Vec2 point);
    void setAbandonPlayerPos(SeatPosition seat);
    SeatPosition getSeat() const { return m_seat; }
    /// Adds the view to the parent (the running scene when null).
    void showCardsView(engine::Node* parent, int z, int tag);

    /// The own seat's hand, hidden until dealt.
    void setHandCards(std::span<const CardByte> cards);
    /// A side seat's hand: only a number of cards.
    void setHandCount(int count);
    void startAnimHandCards(bool notify, bool animate, bool dealer);
    void showHandCardsSoon(std::span<const CardByte> cards);
    /// Merges cards into the hand; they stand raised, and with `pop` drop back after 1 s. False when refused.
    bool addHandCards(std::span<const CardByte> cards, bool pop);
    void removeHandCards(std::span<const CardByte> cards, bool updateView);
    void showAbandonCards(std::span<const CardByte> cards);
    void canOutCardsCallback(std::size_t count);
    /// The first call greys the played cards, the next removes them.
    void setAbandonCardsAhpla();
    void cleanupAbandonCards();

    /// The raised cards, in hand order; they become the selected list.
    CardList getSelectedHandCards();
    /// Exactly these cards stand raised afterwards.
    void setSelectCards(std::span<const CardByte> cards);
    void unselectCards();
    /// The raised places followed by those of `positions` that are not raised.
    HandPositions getSelectedCards(std::span<const std::uint8_t> positions) const;
    bool getIsSelected(std::size_t position) const;
    /// The raised cards in hand order, leaving the selected list as it is.
    CardList raisedCards() const;
    /// The cards at `positions` of the hand; places past its end are skipped.
    CardList cardsAt(std::span<const std::uint8_t> positions) const;
    CardList getTotalHandCards() const;
    /// Hands over the dragged cards and forgets them.
    CardList getDragOutCards();
    std::size_t getHandCardsNum() const;
    void setIsHandleTouch(bool on);
    void setIsSelfOutCard(bool on) { m_selfOut = on; }
    void startLordCardsAnim(std::span<const CardByte> cards);

    /// Touches in design units; each returns whether touch handling is on (and, for moves and ends, a touch is
    /// under way).
    bool CardsViewTouchBegan(engine::Vec2 point);
    bool CardsViewTouchMoved(engine::Vec2 point);
    bool CardsViewTouchEnded(engine::Vec2 point);

    void sortHandCards(std::span<CardByte> cards) const;
    /// Shuffles in place with the shared generator, seeded afresh from the clock's seconds.
    static void shuffleHandCards(std::span<CardByte> cards);

    const CardList& handCards() const { return m_hand; }
    const CardList& selectedCards() const { return m_selected; }
    const CardList& draggedCards() const { return m_dragged; }
    const std::vector<engine::Rect>& handRects() const { return m_row.rects; }
    float spacing() const { return m_row.spacing; }
    bool isDragging() const { return m_dragging; }
    CPKCardsView* view() const { return m_view; }

    // CPKCardsViewDelegate
    void onAssignFinished() override;
    void onAssignAnimFinished() override;

private:
    void relayout();
    bool inBand(engine::Vec2 point) const;
    void sweep();
    void startDrag(engine::Vec2 finger);
    void endTouch();

    CardList m_hand;
    CardList m_selected;
    CardList m_dragged;
    HandPositions m_touched;
    handlayout::Row m_row;
    std::optional<engine::Vec2> m_touchStart;
    engine::Vec2 m_touchCurrent;
    float m_centreX = 0;
    float m_bottom = 0;
    float m_usableWidth = 0;
    bool m_dragging = false;
    bool m_selfOut = false;
    SeatPosition m_seat = SeatPosition::Own;
    CPKCardsControllerDelegate* m_delegate = nullptr;
    engine::Ref<CPKCardsView> m_view;
};
