/*
 * Keeps the cards of one seat's hand and turns touches into selections and drags, while the view
 * does the drawing. A change normally goes to m_hand, then through relayout into m_row, then to
 * the view, so that an index means the same card in the hand and among the touch targets. A touch
 * runs from CardsViewTouchBegan through CardsViewTouchMoved to CardsViewTouchEnded, with
 * m_touchStart set while it lasts. Cards being dragged leave m_hand and wait in m_dragged. The
 * delegate supplies the sort order and is asked about selections and plays.
 */
#include "Classes/Kit/PKCardsController.h"

#include "Classes/Kit/PKCardsView.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Wire/Utilities.h"

#include <algorithm>

namespace {

bool contains(const CardList& cards, CardByte card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// Removes the first occurrence of each card.
void removeEach(CardList& from, std::span<const CardByte> cards) {
    // One copy goes for each card listed: taking {5} from {5, 5, 7} leaves {5, 7}. A card that is
    // not there is passed over.
    for (const CardByte card : cards)
        if (const auto found = std::find(from.begin(), from.end(), card); found != from.end()) from.erase(found);
}

} // namespace

std::unique_ptr<CPKCardsController> CPKCardsController::createCardsController() {
    return std::make_unique<CPKCardsController>();
}

CPKCardsController::CPKCardsController() : m_view(CPKCardsView::create()) {}

CPKCardsController::~CPKCardsController() {
    // Someone else may still hold the view, so it must forget this controller before the
    // controller is gone.
    m_view->setDelegate(nullptr);
    m_view->removeFromParent();
}

void CPKCardsController::setWidthAndPosition(float width, engine::Vec2 point) {
    // A width of 800 gives 788 usable, centred on 394, so a full row runs from x 0 to 788.
    m_usableWidth = width - 12;
    m_centreX = width / 2 - 6;
    m_bottom = point.y;
    relayout();
}

void CPKCardsController::setAbandonPlayerPos(SeatPosition seat) {
    m_seat = seat;
    m_view->setPlayerPos(seat);
}

void CPKCardsController::showCardsView(engine::Node* parent, int z, int tag) {
    m_view->initCardsView(m_seat);
    m_view->show();
    if (!parent) parent = engine::director().runningScene();
    // A view that already has a parent stays under it, so showing it a second time does not attach
    // it twice.
    if (parent && !m_view->getParent()) parent->addChild(m_view, z, tag);
    m_view->setDelegate(this);
}

// Must follow every change to m_hand, since touch handling uses a target's index as the card's
// index in the hand.
void CPKCardsController::relayout() {
    m_row = handlayout::handRow(m_hand.size(), m_usableWidth, m_centreX, m_bottom);
}

void CPKCardsController::sortHandCards(std::span<CardByte> cards) const {
    // The order is the delegate's alone; without one the cards stay as they are.
    if (m_delegate) m_delegate->controllerSortCards(cards, 0);
}

void CPKCardsController::shuffleHandCards(std::span<CardByte> cards) {
    if (cards.empty()) return;
    const auto now = std::chrono::system_clock::to_time_t(engine::clock().wallTime());
    seedRandom(long(now));
    for (std::size_t i = 0; i < cards.size(); ++i)
        std::swap(cards[i], cards[std::size_t(getRandom()) % cards.size()]);
}

void CPKCardsController::setHandCards(std::span<const CardByte> cards) {
    // Cards past the twentieth are dropped: of 23 given, the first 20 stay.
    m_hand.assign(cards.begin(), cards.begin() + std::ptrdiff_t(std::min(cards.size(), handlayout::kMaxCards)));
    m_selected.clear();
    relayout();
    m_view->setHandCards(m_hand);
}

// For a seat whose cards are not known: the hand list stays empty and the view alone keeps the
// number. addHandCards and showAbandonCards take their other path when they find the list empty.
void CPKCardsController::setHandCount(int count) {
    m_hand.clear();
    m_selected.clear();
    relayout();
    m_view->setHandCards({});
    m_view->setHandCount(count);
}

void CPKCardsController::startAnimHandCards(bool notify, bool animate, bool dealer) {
    // Hands over the spacing of the present row, so the hand must be set before the deal starts.
    m_view->playAssignAnim(notify, animate, dealer, m_centreX, m_bottom, m_row.spacing);
}

void CPKCardsController::showHandCardsSoon(std::span<const CardByte> cards) {
    CardList sorted(cards.begin(), cards.end());
    sortHandCards(sorted);
    m_view->showHandCardsSoon(m_row.rects);
}

bool CPKCardsController::addHandCards(std::span<const CardByte> cards, bool pop) {
    if (cards.empty()) return false;
    // A side seat with no known cards only grows its count: 17 and 3 more make 20 and are
    // accepted, 18 and 3 are refused.
    if (m_hand.empty() && m_seat != SeatPosition::Own) {
        const int count = int(m_view->getHandCardsNum());
        if (count + int(cards.size()) > int(handlayout::kMaxCards)) return false;
        m_view->growHandCount(int(cards.size()));
        return true;
    }
    // The hand's lists hold 20 cards: an addition that would pass them is refused whole.
    if (m_hand.size() + cards.size() > handlayout::kMaxCards) return false;
    CardList added(cards.begin(), cards.end());
    sortHandCards(added);
    m_hand.insert(m_hand.end(), added.begin(), added.end());
    sortHandCards(m_hand);
    // Looked up only after the merged hand is sorted, because sorting decides where the new cards
    // land. Adding 7 to {9, 5} under a descending order gives {9, 7, 5} and position 1.
    std::vector<std::size_t> positions;
    for (const CardByte card : added)
        positions.push_back(std::size_t(std::find(m_hand.begin(), m_hand.end(), card) - m_hand.begin()));
    relayout();
    m_view->addHandCards(added, positions, m_row.rects, pop);
    m_selected.clear();
    return true;
}

void CPKCardsController::removeHandCards(std::span<const CardByte> cards, bool updateView) {
    removeEach(m_hand, cards);
    relayout();
    // Without updateView the hand and the touch targets change but the view is not told, so the
    // caller has to bring it into line.
    if (updateView) m_view->removeHandCards(cards, m_row.rects);
}

void CPKCardsController::showAbandonCards(std::span<const CardByte> cards) {
    if (cards.empty()) return;
    // With no known hand there is nothing to remove, so the cards go to the view in the order
    // given. Otherwise they are sorted and taken out of the hand first, and the view gets the
    // targets of the cards that remain.
    if (m_hand.empty()) {
        m_view->showAbandonCards(cards, handlayout::playedPositions(cards.size(), handlayout::kPlayedScale, m_seat),
                                 false, m_row.rects);
        return;
    }
    m_selected.assign(cards.begin(), cards.end());
    sortHandCards(m_selected);
    const auto positions = handlayout::playedPositions(m_selected.size(), handlayout::kPlayedScale, m_seat);
    removeEach(m_hand, m_selected);
    relayout();
    m_view->showAbandonCards(m_selected, positions, true, m_row.rects);
    m_selected.clear();
}

void CPKCardsController::canOutCardsCallback(std::size_t count) {
    m_view->outDragCards(handlayout::playedPositions(count, handlayout::kPlayedScale, m_seat));
}

void CPKCardsController::setAbandonCardsAhpla() {
    m_selected.clear();
    m_view->setAbandonCardsAhpla();
}

void CPKCardsController::cleanupAbandonCards() {
    m_view->cleanupAbandonCards();
}

CardList CPKCardsController::getSelectedHandCards() {
    // The view knows which cards are raised, so the stored selection is refreshed from it before
    // it is returned.
    m_selected = m_view->getSelectedCards();
    return m_selected;
}

// Works out which cards have to change, because selecting a raised card lowers it. With {3, 4}
// raised and {4, 5} wanted, the list is {3, 5}: 3 goes down, 5 comes up and 4 is left alone.
// Wanted cards that are not in the hand are not raised.
void CPKCardsController::setSelectCards(std::span<const CardByte> cards) {
    const CardList raised = m_view->getSelectedCards();
    CardList toggled;
    for (const CardByte card : raised)
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) toggled.push_back(card);
    for (const CardByte card : cards)
        if (!contains(raised, card) && contains(m_hand, card)) toggled.push_back(card);
    sortHandCards(toggled);
    HandPositions positions;
    for (const CardByte card : toggled)
        if (const auto found = std::find(m_hand.begin(), m_hand.end(), card); found != m_hand.end())
            positions.push_back(std::uint8_t(found - m_hand.begin()));
    m_view->selectedCards(positions);
    m_selected.assign(cards.begin(), cards.end());
}

void CPKCardsController::unselectCards() {
    m_selected.clear();
    m_view->unselectedAllCards();
}

HandPositions CPKCardsController::getSelectedCards(std::span<const std::uint8_t> positions) const {
    // Joins the raised positions with the given ones, without repeats: {1, 2} and {2, 4} give {1,
    // 2, 4}.
    HandPositions out = m_view->getSelectHandCardsPos();
    for (const std::uint8_t position : positions)
        if (std::find(out.begin(), out.end(), position) == out.end()) out.push_back(position);
    return out;
}

bool CPKCardsController::getIsSelected(std::size_t position) const {
    // A card does not count as selected while the hand is hidden or touch is off, so raisedCards
    // is empty then too.
    if (!m_view->isHandShown() || !m_view->getIsHandleTouch()) return false;
    return m_view->getIsSelected(position);
}

CardList CPKCardsController::raisedCards() const {
    CardList raised;
    for (std::size_t i = 0; i < m_hand.size(); ++i)
        if (getIsSelected(i)) raised.push_back(m_hand[i]);
    return raised;
}

CardList CPKCardsController::cardsAt(std::span<const std::uint8_t> positions) const {
    CardList cards;
    // Positions beyond the hand are skipped, so the result can be shorter than the input.
    for (std::uint8_t position : positions)
        if (position < m_hand.size()) cards.push_back(m_hand[position]);
    return cards;
}

CardList CPKCardsController::getTotalHandCards() const {
    // Dragged cards have left m_hand but still belong to the player until they are taken, so both
    // lists are counted. The work is done on a copy and the hand keeps its order.
    CardList total = m_hand;
    total.insert(total.end(), m_dragged.begin(), m_dragged.end());
    sortHandCards(total);
    return total;
}

CardList CPKCardsController::getDragOutCards() {
    // Hands the cards over and empties the list, so a second call returns nothing. After an
    // accepted play this is how the game takes them; cards left here still count in
    // getTotalHandCards.
    return std::exchange(m_dragged, {});
}

std::size_t CPKCardsController::getHandCardsNum() const {
    return m_view->getHandCardsNum();
}

void CPKCardsController::setIsHandleTouch(bool on) {
    // Turning touch off cancels whatever is under way. Cards in the middle of a drag return to the
    // hand first, because clearing m_dragged before that would lose them.
    if (!on) {
        if (m_dragging && !m_dragged.empty()) {
            const CardList back = std::exchange(m_dragged, {});
            m_view->cleanupDragCards();
            addHandCards(back, false);
        }
        m_view->cleanupDragCards();
        m_dragging = false;
        m_dragged.clear();
        m_touched.clear();
        m_view->clearAllCardMask();
        m_view->unselectedAllCards();
        m_touchStart.reset();
        m_touchCurrent = {};
    }
    m_view->setIsHandleTouch(on);
}

void CPKCardsController::startLordCardsAnim(std::span<const CardByte> cards) {
    // Taking the first three of a shorter span is undefined, so the size is checked before the
    // call.
    if (cards.size() != 3) return;
    m_view->startLordCardsAnim(cards.first<3>());
}

bool CPKCardsController::inBand(engine::Vec2 point) const {
    // Only the height counts: with a bottom of 20 the band runs from 20 to 153 across the whole
    // width.
    return point.y >= m_bottom && point.y <= m_bottom + handlayout::kCardHeight;
}

bool CPKCardsController::CardsViewTouchBegan(engine::Vec2 point) {
    if (!m_view->getIsHandleTouch()) return false;
    if (!inBand(point)) {
        m_view->unselectedAllCards();
        m_selected.clear();
        // With no start point, the later move and end calls of this touch return false. That is
        // why the delegate hears of the end here already.
        m_touchStart.reset();
        if (m_delegate) m_delegate->controllerTouchEnd();
        return true;
    }
    m_touchStart = m_touchCurrent = point;
    m_touched.clear();
    for (std::size_t i = 0; i < m_row.rects.size(); ++i)
        if (m_row.rects[i].contains(point)) {
            m_touched.push_back(std::uint8_t(i));
            break;
        }
    m_view->setCardsMask(m_touched);
    return true;
}

void CPKCardsController::sweep() {
    // The marks are rebuilt from nothing on each move, so cards drop out again when the finger
    // turns back.
    m_view->clearAllCardMask();
    m_touched.clear();
    const engine::Vec2 a = *m_touchStart, b = m_touchCurrent;
    // Ordering the two ends by x makes a sweep to the left mark the same cards as one to the
    // right.
    const engine::Vec2 left = a.x <= b.x ? a : b, right = a.x <= b.x ? b : a;
    bool running = false;
    for (std::size_t i = 0; i < m_row.rects.size(); ++i) {
        const engine::Rect& rect = m_row.rects[i];
        // Tested before the left end, so a finger that stays on one card marks that card alone.
        // With targets 40 apart from x 0, a sweep from 50 to 130 marks 1, 2 and 3. If the right
        // end lies past the row, the marking runs on to the last card.
        if (rect.contains(right)) {
            m_touched.push_back(std::uint8_t(i));
            break;
        }
        if (rect.contains(left)) running = true;
        if (running) m_touched.push_back(std::uint8_t(i));
    }
    m_view->setCardsMask(m_touched);
}

void CPKCardsController::startDrag(engine::Vec2 finger) {
    // The drag takes the raised cards together with the swept ones, each value once. Touched
    // positions are read before removeEach, which shifts the indexes of the hand.
    CardList dragged = m_view->getSelectedCards();
    for (const std::uint8_t position : m_touched)
        if (position < m_hand.size() && !contains(dragged, m_hand[position])) dragged.push_back(m_hand[position]);
    // With nothing to drag the touch goes on, and the next move outside the band tries again.
    if (dragged.empty()) return;
    sortHandCards(dragged);
    removeEach(m_hand, dragged);
    relayout();
    m_dragged = dragged;
    m_view->selectDragCards(m_dragged, handlayout::dragPositions(m_dragged.size(), finger), m_row.rects);
    m_view->showHandCardsNum(int(m_hand.size()));
    m_dragging = true;
}

bool CPKCardsController::CardsViewTouchMoved(engine::Vec2 point) {
    if (!m_view->getIsHandleTouch() || !m_touchStart) return false;
    // Checked before the band, so a drag goes on as a drag even when the finger comes back over
    // the hand.
    if (m_dragging) {
        m_view->moveDragCards(handlayout::dragPositions(m_dragged.size(), point));
    } else if (inBand(point)) {
        m_touchCurrent = point;
        sweep();
    } else {
        startDrag(point);
    }
    return true;
}

bool CPKCardsController::CardsViewTouchEnded(engine::Vec2 point) {
    if (!m_view->getIsHandleTouch() || !m_touchStart) return false;
    if (m_dragging) {
        // The game may take the dragged list while it answers, so it is asked about a copy.
        const CardList offered = m_dragged;
        const bool played = m_selfOut && m_delegate && m_delegate->controllerCanOutCards(offered);
        if (!played) {
            // The list is emptied before the cards rejoin the hand; otherwise getTotalHandCards
            // would count them twice.
            const CardList back = std::exchange(m_dragged, {});
            m_view->cleanupDragCards();
            addHandCards(back, false);
        }
        m_view->cleanupDragCards();
    } else if (inBand(point)) {
        // The delegate sees the touched positions and whether there are two or more. If it answers
        // true it has dealt with the selection itself; if false, the touched cards are passed to
        // the view to be selected.
        const bool taken = !m_delegate || m_delegate->controllerAiSelectPoker(m_touched.size() >= 2, m_touched);
        if (!taken) {
            m_view->selectedCards(m_touched);
            m_selected = m_view->getSelectedCards();
        }
    }
    m_view->clearAllCardMask();
    endTouch();
    return true;
}

// Leaves m_dragged alone, so that the game can still fetch the cards of an accepted play after the
// touch is over.
void CPKCardsController::endTouch() {
    m_dragging = false;
    m_touched.clear();
    m_touchStart.reset();
    m_touchCurrent = {};
    if (m_delegate) m_delegate->controllerTouchEnd();
}

void CPKCardsController::onAssignFinished() {
    if (m_delegate) m_delegate->controllerAssignFinished();
}

void CPKCardsController::onAssignAnimFinished() {
    // Cards still in m_dragged rejoin the hand here. The sorted total is built before either list
    // changes, and the row is laid out from the new hand before the view animates to it.
    CardList total = getTotalHandCards();
    m_hand = total;
    m_dragged.clear();
    relayout();
    m_view->sortOutHandCardsAnim(m_hand, m_row, m_usableWidth);
}
