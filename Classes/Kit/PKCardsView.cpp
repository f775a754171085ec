/*
 * Keeps three lists of card sprites, the hand row, the played cards and the dragged cards, and
 * moves sprites from one to the next as cards are dragged or played. Positions come in from the
 * caller, while the view itself does z-order, visibility and animation. `initCardsView` must run
 * first, because card sprites are added to the batch it creates. A deal is a chain of timed steps
 * from `playAssignAnim` through `AssignAnim`; for the own seat it then reports to the delegate and
 * ends once `sortOutHandCardsAnim` is called. Side seats hold only a count, shown on a badge.
 */
#include "Classes/Kit/PKCardsView.h"

#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/PKCardsController.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"

#include <algorithm>

namespace {

// Each step of the deal schedules the next under the same key, so one `unschedule` stops the whole
// chain.
constexpr const char* kAssignKey = "assign";
constexpr const char* kSortKey = "sort";
constexpr float kPlayTime = 0.2f;
constexpr float kDragOutTime = 0.3f;
constexpr float kStartDealDuration = 1.6f;
constexpr int kShuffleCount = 40;
// Hand cards take z 10 upwards in row order, so with at most 20 cards they end at 29, below the
// dragged cards at `kDragZ`.
constexpr int kHandZ = 10;

} // namespace

CPKCardsView::CPKCardsView() = default;

// A repeated call only changes the seat: the batch and animator are built once. Both are kept as
// plain pointers because, as children, they are owned by this node.
void CPKCardsView::initCardsView(SeatPosition seat) {
    m_seat = seat;
    if (!m_batch) {
        CPKCard::loadCardTextrue();
        auto batch = engine::Node::create();
        m_batch = batch;
        addChild(batch);
    }
    if (seat == SeatPosition::Own && !m_animator) {
        auto animator = CPKDealAnimator::create(this);
        m_animator = animator;
        addChild(animator);
    }
}

void CPKCardsView::show() {
    setVisible(true);
}

engine::Ref<CPKCard> CPKCardsView::makeCard(CardByte card, float scale) {
    auto sprite = CPKCard::createCard(card, m_wild, scale);
    return sprite;
}

// Sets z from the place in the row, so that each card overlaps its left neighbour. Needed after
// each insertion or removal, since places shift.
void CPKCardsView::renumber() {
    for (std::size_t i = 0; i < m_hand.size(); ++i)
        m_batch->reorderChild(m_hand[i], kHandZ + int(i));
}

// Puts the i-th sprite on the i-th rectangle and marks it lowered. Anything that is to stand
// raised must therefore be raised after this call. When the lengths differ, the surplus sprites
// stay where they are.
void CPKCardsView::placeRow(const std::vector<engine::Rect>& rects) {
    for (std::size_t i = 0; i < m_hand.size() && i < rects.size(); ++i) {
        m_hand[i]->setAbsolutePoint(rects[i].origin());
        m_hand[i]->setIsSelected(false);
    }
}

// Returns the first sprite with this card value, or null when none is in the row. Played and
// dragged sprites are not searched.
CPKCard* CPKCardsView::spriteOf(CardByte card) const {
    for (const auto& sprite : m_hand)
        if (sprite->getRealCardData() == card) return sprite;
    return nullptr;
}

// Replaces the row with new, hidden sprites that have no position yet; the deal or
// `showHandCardsSoon` places and shows them.
void CPKCardsView::setHandCards(std::span<const CardByte> cards) {
    for (const auto& sprite : m_hand)
        sprite->removeFromParent();
    m_hand.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto sprite = makeCard(cards[i], 1);
        sprite->setVisible(false);
        m_batch->addChild(sprite, kHandZ + int(i));
        m_hand.push_back(sprite);
    }
    m_handCount = int(cards.size());
    // 0.1 s for each card after the first: 17 cards give 1.6 s. The empty check matters because
    // `size() - 1` is unsigned and would wrap around to a huge number.
    if (!cards.empty()) m_dealDuration = float(cards.size() - 1) * 0.1f;
}

// For the own seat this only records the count and deal time. A side seat also starts over with no
// badge and with its backdrop hidden until `setHandCardsIsShow(true)`.
void CPKCardsView::setHandCount(int count) {
    m_handCount = std::clamp(count, 0, int(handlayout::kMaxCards));
    if (m_handCount > 0) m_dealDuration = float(m_handCount - 1) * 0.1f;
    if (m_seat == SeatPosition::Own) return;
    removeBadge();
    if (!m_backdrop) {
        m_backdrop = CreateStretchingSprite("card_mask_show_background.png", {250, 100}, 0, 0);
        if (m_backdrop) {
            m_batch->addChild(m_backdrop);
            m_backdrop->setPosition(m_seat == SeatPosition::Left ? engine::Vec2{263, 368} : engine::Vec2{543, 368});
        }
    }
    if (m_backdrop) m_backdrop->setVisible(false);
}

void CPKCardsView::growHandCount(int added) {
    m_handCount = std::clamp(m_handCount + added, 0, int(handlayout::kMaxCards));
    showHandCardsNum(m_handCount);
}

// Also resets the low-card warning. With the previous count at 0, the first number shown
// afterwards can't look like a drop.
void CPKCardsView::removeBadge() {
    while (getChildByTag(kBadgeBackTag))
        removeChildByTag(kBadgeBackTag);
    removeChildByTag(kBadgeNumberTag);
    m_warned = false;
    m_previousCount = 0;
}

engine::Vec2 CPKCardsView::badgePoint() const {
    return m_seat == SeatPosition::Right ? engine::Vec2{750, 320} : engine::Vec2{50, 320};
}

// Creates the badge on first use and updates it afterwards. A count below 1 is replaced by the
// number of hand sprites, which is 0 for a seat holding none.
void CPKCardsView::showHandCardsNum(int count) {
    if (m_seat == SeatPosition::Own) return;
    if (count < 1) count = int(m_hand.size());
    auto* back = getChildByTag<engine::Sprite>(kBadgeBackTag);
    auto* number = getChildByTag<MBitmapFont>(kBadgeNumberTag);
    if (!back) {
        auto sprite = engine::Sprite::create("ddz_common_card_bg.png");
        sprite->setPosition(badgePoint());
        addChild(sprite, 10, kBadgeBackTag);
        back = sprite;
    }
    if (!number) {
        auto label = MBitmapFont::create("ddz_common_card_num.png", "0123456789", 1);
        label->setAlignment(BitmapFontAlignment::Centre);
        label->setPosition(badgePoint());
        addChild(label, 10, kBadgeNumberTag);
        number = label;
    }
    number->setString(std::to_string(count));
    // The warning needs a falling count: going from 5 to 3 sets it off, while counting up 1, 2, 3
    // during a deal does not. `m_warned` keeps it to one time until `removeBadge`.
    if (count >= 1 && count <= 3 && count < m_previousCount && !m_warned) {
        back->setTexture("ddz_comm_card_num_bg_light.png");
        auto dark = engine::Sprite::create("ddz_comm_card_num_bg_dark.png");
        dark->setPosition(badgePoint());
        addChild(dark, 11);
        // The blinking overlay removes itself after 2 s, leaving the light background in place.
        dark->runAction(engine::Sequence::create(engine::Blink::create(2, 3), engine::RemoveSelf::create()));
        m_warned = true;
    }
    m_previousCount = count;
}

// `positions` are places in the merged hand, not the old one, and `rects` must cover that merged
// hand. If the sizes disagree, nothing is changed.
void CPKCardsView::addHandCards(std::span<const CardByte> cards, std::span<const std::size_t> positions,
                                const std::vector<engine::Rect>& rects, bool pop) {
    if (m_hand.size() + cards.size() != rects.size() || positions.size() != cards.size()) return;
    // Insert in order of place, so that each place is right once the cards before it stand.
    std::vector<std::size_t> order(cards.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Example: three cards gain new ones at places 3 and 1. Inserting 1 first and then 3 puts both
    // right; the other way round, the insertion at 1 would push the first card on to 4.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    std::vector<CPKCard*> added;
    for (const std::size_t i : order) {
        auto sprite = makeCard(cards[i], 1);
        sprite->setVisible(m_handShown);
        m_batch->addChild(sprite, kHandZ);
        m_hand.insert(m_hand.begin() + std::ptrdiff_t(std::min(positions[i], m_hand.size())), sprite);
        added.push_back(sprite);
    }
    // The new cards are raised only after `placeRow`, which would lower them again.
    renumber();
    placeRow(rects);
    for (CPKCard* card : added) {
        card->selectCard();
        if (pop) card->scheduleOnce("pop", 1, [card] { card->unselectCard(); });
    }
}

// Takes out one sprite for each listed value, so a value listed twice removes two matching
// sprites. Values not in the row are skipped, and the remaining cards close up lowered.
void CPKCardsView::removeHandCards(std::span<const CardByte> cards, const std::vector<engine::Rect>& rects) {
    for (const CardByte card : cards)
        if (CPKCard* sprite = spriteOf(card)) {
            sprite->removeFromParent();
            std::erase(m_hand, sprite);
        }
    renumber();
    placeRow(rects);
}

// Clears the previous play first, so only one play lies on the table. With `fromHand` false, new
// sprites appear at their final size and the count falls, never below 0; otherwise the existing
// hand sprites are reused and animated.
void CPKCardsView::showAbandonCards(std::span<const CardByte> cards, const std::vector<engine::Vec2>& positions,
                                    bool fromHand, const std::vector<engine::Rect>& rects) {
    cleanupAbandonCards();
    if (!fromHand) {
        for (std::size_t i = 0; i < cards.size() && i < positions.size(); ++i) {
            auto sprite = makeCard(cards[i], handlayout::kPlayedScale);
            sprite->setAbsolutePoint(positions[i]);
            m_batch->addChild(sprite, int(i));
            m_played.push_back(sprite);
        }
        m_handCount = std::max(0, m_handCount - int(cards.size()));
        showHandCardsNum(m_handCount);
        return;
    }
    for (std::size_t i = 0; i < cards.size() && i < positions.size(); ++i) {
        // The `Ref` keeps the sprite alive while it changes from one list to the other.
        engine::Ref<CPKCard> sprite = spriteOf(cards[i]);
        if (!sprite) continue;
        std::erase(m_hand, sprite);
        m_batch->reorderChild(sprite, int(i));
        // Stops a move still running from the deal or sort, which would compete with the flight to
        // the table.
        sprite->stopAllActions();
        sprite->setIsSelected(false);
        sprite->clearCardMask();
        sprite->setRestPoint(positions[i]);
        sprite->runAction(
            engine::EaseOut::create(engine::Spawn::create(engine::MoveTo::create(kPlayTime, positions[i]),
                                                          engine::ScaleBy::create(kPlayTime, handlayout::kPlayedScale)),
                                    3));
        m_played.push_back(sprite);
    }
    renumber();
    placeRow(rects);
}

// Shrinks the cards to played size right away, so `outDragCards` has only to move them. `m_drag`
// follows the order of `cards`, which is how later position lists are matched by index.
void CPKCardsView::selectDragCards(std::span<const CardByte> cards, const std::vector<engine::Vec2>& positions,
                                   const std::vector<engine::Rect>& rects) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::Ref<CPKCard> sprite = spriteOf(cards[i]);
        if (!sprite) continue;
        std::erase(m_hand, sprite);
        sprite->clearCardMask();
        sprite->setIsSelected(false);
        sprite->setScale(sprite->getScale() * handlayout::kPlayedScale);
        if (i < positions.size()) sprite->setAbsolutePoint(positions[i]);
        m_batch->reorderChild(sprite, kDragZ);
        m_drag.push_back(sprite);
    }
    renumber();
    placeRow(rects);
}

void CPKCardsView::moveDragCards(const std::vector<engine::Vec2>& positions) {
    for (std::size_t i = 0; i < m_drag.size() && i < positions.size(); ++i)
        m_drag[i]->setAbsolutePoint(positions[i]);
}

// Each sprite changes to the played list even when it has no target position; it then just stays
// where it was dropped. Z falls from `kDragZ` to the place in the play.
void CPKCardsView::outDragCards(const std::vector<engine::Vec2>& positions) {
    for (std::size_t i = 0; i < m_drag.size(); ++i) {
        const auto& sprite = m_drag[i];
        if (i < positions.size()) {
            sprite->stopAllActions();
            sprite->setRestPoint(positions[i]);
            sprite->runAction(engine::EaseIn::create(engine::MoveTo::create(kDragOutTime, positions[i]), 3));
        }
        m_batch->reorderChild(sprite, int(i));
        m_played.push_back(sprite);
    }
    m_drag.clear();
}

void CPKCardsView::cleanupDragCards() {
    for (const auto& sprite : m_drag)
        sprite->removeFromParent();
    m_drag.clear();
}

void CPKCardsView::cleanupAbandonCards() {
    for (const auto& sprite : m_played)
        sprite->removeFromParent();
    m_played.clear();
}

// The mask on the first played card stands for the whole play, so no separate flag is kept:
// unmasked means mask them all, masked means remove them all.
void CPKCardsView::setAbandonCardsAhpla() {
    if (m_played.empty()) return;
    if (m_played.front()->getIsMasked()) {
        cleanupAbandonCards();
        return;
    }
    for (const auto& sprite : m_played)
        sprite->setCardMask();
}

void CPKCardsView::selectedCards(std::span<const std::uint8_t> positions) {
    for (const std::uint8_t position : positions)
        if (position < m_hand.size()) m_hand[position]->selectCard();
}

CardList CPKCardsView::getSelectedCards() const {
    CardList cards;
    for (const auto& sprite : m_hand)
        if (sprite->getIsSelected()) cards.push_back(sprite->getRealCardData());
    return cards;
}

// A place fits in a byte because a hand holds at most 20 cards.
HandPositions CPKCardsView::getSelectHandCardsPos() const {
    HandPositions positions;
    for (std::size_t i = 0; i < m_hand.size(); ++i)
        if (m_hand[i]->getIsSelected()) positions.push_back(std::uint8_t(i));
    return positions;
}

bool CPKCardsView::getIsSelected(std::size_t position) const {
    return position < m_hand.size() && m_hand[position]->getIsSelected();
}

void CPKCardsView::setCardsMask(std::span<const std::uint8_t> positions) {
    for (const std::uint8_t position : positions)
        if (position < m_hand.size()) m_hand[position]->setCardMask();
}

void CPKCardsView::clearAllCardMask() {
    for (const auto& sprite : m_hand)
        sprite->clearCardMask();
}

void CPKCardsView::unselectedAllCards() {
    for (const auto& sprite : m_hand)
        sprite->unselectCard();
}

// The flag is stored as well as applied, because `addHandCards` uses it for the visibility of
// sprites created later.
void CPKCardsView::setHandCardsIsShow(bool shown) {
    m_handShown = shown;
    for (const auto& sprite : m_hand)
        sprite->setVisible(shown);
    if (m_backdrop) m_backdrop->setVisible(shown);
}

// Cancels the pending deal step first; it would otherwise move the cards back into the growing
// row.
void CPKCardsView::showHandCardsSoon(const std::vector<engine::Rect>& rects) {
    unschedule(kAssignKey);
    m_dealing = false;
    setHandCardsIsShow(true);
    placeRow(rects);
    renumber();
}

std::size_t CPKCardsView::getHandCardsNum() const {
    return m_hand.empty() ? std::size_t(m_handCount) : m_hand.size();
}

// Starts a deal, dropping any that is still running, and turns touches off. `centreX`, `bottom`
// and `spacing` are used only for the own seat.
void CPKCardsView::playAssignAnim(bool notify, bool animate, bool dealer, float centreX, float bottom, float spacing) {
    unschedule(kAssignKey);
    unschedule(kSortKey);
    setHandCardsIsShow(false);
    m_notify = notify;
    m_animate = animate;
    m_touchEnabled = false;
    m_dealing = true;
    m_dealIndex = 0;
    if (m_seat == SeatPosition::Own) {
        // Hiding the sprites above also cleared this flag. It is set again so that cards added to
        // the own hand are visible, while each dealt sprite is shown in its turn.
        m_handShown = true;
        m_centreX = centreX;
        m_bottom = bottom;
        m_spacing = spacing;
    }
    // With an animator no step is scheduled here: the deal goes on when `onDealingStarted` is
    // called. A seat without one waits 1.1 s instead.
    if (animate) {
        if (m_animator)
            m_animator->startShuffleAnim(0, kShuffleCount);
        else
            scheduleOnce(kAssignKey, 1.1f, [this] { AssignAnim(); });
        return;
    }
    if (m_animator && dealer) m_animator->startDealingAnim(0);
    AssignAnim();
}

void CPKCardsView::onDealingStarted() {
    if (m_animator) m_animator->startDealingAnim(m_dealDuration);
    AssignAnim();
}

// Deals one card per call and schedules itself again. An animated step is a twentieth of the deal
// time, so 17 cards at 1.6 s take 0.08 s each; without animation the delay is 0.
void CPKCardsView::AssignAnim() {
    const float step = m_animate ? m_dealDuration / 20 : 0;
    if (m_seat != SeatPosition::Own) {
        // Jumps straight to the full count, so the badge is set once and the deal ends in this
        // same call.
        if (!m_animate) m_dealIndex = std::size_t(m_handCount);
        showHandCardsNum(int(m_dealIndex));
        if (m_dealIndex >= std::size_t(m_handCount)) {
            m_touchEnabled = true;
            m_dealing = false;
            m_dealDuration = kStartDealDuration;
            return;
        }
        ++m_dealIndex;
        scheduleOnce(kAssignKey, step, [this] { AssignAnim(); });
        return;
    }
    // All own cards are out. `m_dealing` stays set and touches are not turned on here; both wait
    // for `AssignFinished` after the sort.
    if (m_dealIndex >= m_hand.size()) {
        m_dealDuration = kStartDealDuration;
        if (m_delegate) m_delegate->onAssignAnimFinished();
        return;
    }
    // The row grows from its centre outwards.
    const float x0 = m_centreX - (float(m_dealIndex) * m_spacing + handlayout::kCardWidth) / 2;
    CPKCard* dealt = m_hand[m_dealIndex];
    dealt->setAbsolutePoint({x0 + float(m_dealIndex) * m_spacing, m_bottom});
    dealt->setVisible(true);
    // Each new card widens the row by one spacing, so the earlier ones shift left by half of it to
    // stay centred. With a spacing of 40, they move 20 to the left.
    for (std::size_t j = 0; j < m_dealIndex; ++j) {
        const engine::Vec2 to{x0 + float(j) * m_spacing, m_bottom};
        if (step > 0)
            m_hand[j]->animMove(to, step);
        else
            m_hand[j]->setAbsolutePoint(to);
    }
    if (m_animate) CGAudioHelper::getInstance()->playVoice("ddz_deal.mp3");
    ++m_dealIndex;
    scheduleOnce(kAssignKey, step, [this] { AssignAnim(); });
}

// The sprites keep their places in `m_hand` and are given new faces instead, so sprite i becomes
// the i-th sorted card.
void CPKCardsView::sortOutHandCardsAnim(std::span<const CardByte> sorted, const handlayout::Row& row,
                                        float usableWidth) {
    // Copied because the faces are changed in a later callback, when the caller's span may no
    // longer be valid.
    const CardList cards(sorted.begin(), sorted.end());
    const auto reface = [this, cards] {
        for (std::size_t i = 0; i < m_hand.size() && i < cards.size(); ++i)
            m_hand[i]->setCardData(cards[i], cards[i], 0);
    };
    if (!m_animate) {
        reface();
        placeRow(row.rects);
        sortOutAnimFinished();
        return;
    }
    // The row gathers at the middle in 0.2 s, changes faces while bunched together, then spreads
    // out in 0.3 s: half a second in all.
    for (const auto& sprite : m_hand)
        sprite->animMove({usableWidth / 2, sprite->getPositionY()}, kPlayTime);
    scheduleOnce(kSortKey, kPlayTime, [this, reface, rects = row.rects] {
        reface();
        for (std::size_t i = 0; i < m_hand.size() && i < rects.size(); ++i)
            m_hand[i]->animMove(rects[i].origin(), 0.3f);
        scheduleOnce(kSortKey, 0.3f, [this] { sortOutAnimFinished(); });
    });
}

void CPKCardsView::sortOutAnimFinished() {
    AssignFinished();
}

// Common end of the animated and the immediate sort: touches come back on and the deal counts as
// over.
void CPKCardsView::AssignFinished() {
    m_animate = false;
    m_touchEnabled = true;
    m_dealing = false;
    if (m_notify) {
        // Cleared before the call, so that a delegate starting another deal from inside it doesn't
        // have its new notify request wiped.
        m_notify = false;
        if (m_delegate) m_delegate->onAssignFinished();
    }
}

// Does nothing for a seat without an animator.
void CPKCardsView::startLordCardsAnim(std::span<const CardByte, 3> cards) {
    if (m_animator) m_animator->startLordCardsAnim(cards);
}

void CPKCardsView::onLordCardsMovingAnimFinished() {
    engine::notifications().post(kSwitchEvent, kBottomCardsArrived);
}

// Timers are cancelled before the sprites go, so no deal or sort step runs on the emptied hand.
void CPKCardsView::clearCardsData() {
    unschedule(kAssignKey);
    unschedule(kSortKey);
    cleanupDragCards();
    cleanupAbandonCards();
    for (const auto& sprite : m_hand)
        sprite->removeFromParent();
    m_hand.clear();
    m_handCount = 0;
    m_dealing = false;
}
