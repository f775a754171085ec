/*
 * Plays the card shows in the middle of the table as keyed timers and node actions: the shuffle
 * row, the volleys, the bottom cards and the wild card. Plain backs live in m_batch and are found
 * again by tag, while the cards that turn over and the tip hang on the animator itself. The shows
 * drive themselves on from timer and action callbacks and tell the listener at their turning
 * points. The listener is a bare pointer called from those delayed steps, so it may be null but
 * must otherwise outlive them.
 */
#include "Classes/Kit/PKDealAnimator.h"

#include "Classes/Kit/PKCard.h"
#include "Classes/Kit/PKTwoFacedCard.h"
#include "Classes/Kit/UiFactory.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Wire/Utilities.h"

#include <cmath>

namespace {

constexpr const char* kShuffleKey = "shuffle";
constexpr const char* kVolleyKey = "volley";
constexpr const char* kStopKey = "stopDealing";
constexpr const char* kSwapKey = "swap";
// Equal to kDeckTag without a clash: the bottom cards, tags 99 to 101, are children of the
// animator, while the backs with those tags are children of m_batch.
constexpr int kFirstLordTag = 99;
constexpr int kWildCardTag = 51;
constexpr int kWildTipTag = 50;
const engine::Vec2 kBottomCardScale{97 * 0.32f / 66, 133 * 0.32f / 85};

} // namespace

engine::Ref<CPKDealAnimator> CPKDealAnimator::create(CPKDealAnimListener* listener) {
    auto animator = engine::make<CPKDealAnimator>(listener);
    if (!animator->init()) return nullptr;
    return animator;
}

bool CPKDealAnimator::init() {
    CPKCard::loadCardTextrue();
    auto batch = engine::Node::create();
    // The local reference ends with this method; the parent's hold from addChild keeps the node
    // alive behind the bare m_batch.
    m_batch = batch;
    addChild(batch);
    return true;
}

// Clears the backs only. Turned cards, the tip and running timers belong to the animator and have
// to be removed by tag or key.
void CPKDealAnimator::emptyBatch() {
    m_batch->removeAllChildren();
}

engine::Ref<engine::Sprite> CPKDealAnimator::createBackCard(engine::Vec2 point, bool visible, std::string_view frame) {
    auto back = engine::Sprite::createWithSpriteFrameName(frame);
    back->setPosition(point);
    back->setVisible(visible);
    return back;
}

engine::Ref<engine::FiniteTimeAction> CPKDealAnimator::flyAndFade(engine::Vec2 to, float duration, bool fadeIn) {
    engine::Ref<engine::FiniteTimeAction> fade;
    if (fadeIn)
        fade = engine::FadeIn::create(duration);
    else
        fade = engine::FadeOut::create(duration);
    return engine::Spawn::create(engine::MoveTo::create(duration, to), fade);
}

void CPKDealAnimator::startShuffleAnim(float duration, int count) {
    emptyBatch();
    unschedule(kShuffleKey);
    m_shuffleCount = std::max(count, 0);
    m_shuffleIndex = 0;
    // A negative count has become 0 by now. Returning here keeps the division by m_shuffleCount
    // below valid, and no onDealingStarted follows.
    if (m_shuffleCount == 0) return;
    for (int i = 0; i < m_shuffleCount; ++i) {
        // Steps of 10 centred on the deck: five backs stand at x 380, 390, 400, 410 and 420. Each
        // is tagged with its index, which showNextShuffleCard counts through.
        const float x = kDeck.x - float(m_shuffleCount - 1) * 5 + float(i) * 10;
        auto back = createBackCard({x, kDeck.y}, false);
        m_batch->addChild(back, 0, i);
    }
    schedule(kShuffleKey, engine::Timing::every(duration / float(m_shuffleCount)),
             [this](float) { showNextShuffleCard(); });
}

void CPKDealAnimator::showNextShuffleCard() {
    if (engine::Node* back = m_batch->getChildByTag(m_shuffleIndex)) back->setVisible(true);
    if (++m_shuffleIndex < m_shuffleCount) return;
    unschedule(kShuffleKey);
    // Walks a copy, so the batch's child list may change while the actions are started.
    for (const auto& child : std::vector(m_batch->getChildren())) {
        // The last back shown becomes the deck and reports its arrival; the others remove
        // themselves. With five backs only tag 4 stays, and the event is heard once.
        const bool deck = child->getTag() == m_shuffleCount - 1;
        engine::Ref<engine::FiniteTimeAction> arrive;
        if (deck)
            arrive = engine::CallFunc::create([this] {
                if (m_listener) m_listener->onDealingStarted();
            });
        else
            arrive = engine::RemoveSelf::create();
        child->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, kDeck), arrive));
    }
}

void CPKDealAnimator::startDealingAnim(float duration) {
    // Has to run before the stop timer is set, because it unschedules kStopKey. A duration of 0 or
    // less goes straight on to the bottom cards.
    startDealingForeverAnim();
    if (duration <= 0)
        stopDealingAnim();
    else
        scheduleOnce(kStopKey, duration, [this] { stopDealingAnim(); });
}

void CPKDealAnimator::startDealingForeverAnim() {
    emptyBatch();
    unschedule(kStopKey);
    m_batch->addChild(createBackCard(kDeck, true), 1, kDeckTag);
    schedule(kVolleyKey, engine::Timing::every(kVolleyInterval), [this](float) { sendVolley(); });
}

// A flight lasts 0.2 s and a volley leaves every 0.08 s, so two or three volleys are in the air
// together. The backs need no tag, as each removes itself when its flight ends.
void CPKDealAnimator::sendVolley() {
    const struct {
        const char* frame;
        engine::Vec2 from, to;
    } flights[] = {{"card_back_vert.png", {400, 320}, {400, 140}},
                   {"card_back_hori.png", kDeck, {150, 330}},
                   {"card_back_hori.png", kDeck, {650, 330}}};
    for (const auto& flight : flights) {
        auto back = createBackCard(flight.from, true, flight.frame);
        m_batch->addChild(back, 0, engine::Node::kNoTag);
        back->runAction(engine::Sequence::create(flyAndFade(flight.to, 0.2f, false), engine::RemoveSelf::create()));
    }
}

void CPKDealAnimator::stopDealingAnim() {
    emptyBatch();
    unschedule(kVolleyKey);
    // Matters when the stop is called before its timer is due: the timer would otherwise lay the
    // three backs out a second time.
    unschedule(kStopKey);
    auto middle = createBackCard(kDeck, true);
    m_batch->addChild(middle, 1, kDeckTag + 1);
    // The middle back already lies in its place, so it just waits out the 0.4 s in which its
    // neighbours fly to x 300 and 500, then reports for all three.
    middle->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::CallFunc::create([this] {
                                                   if (m_listener) m_listener->onLordCardsPrepared();
                                               })));
    for (const auto& [tag, x] : {std::pair{kDeckTag, 300.0f}, {kDeckTag + 2, 500.0f}}) {
        auto back = createBackCard(kDeck, true);
        m_batch->addChild(back, 0, tag);
        back->runAction(flyAndFade({x, kDeck.y}, 0.4f, true));
    }
}

void CPKDealAnimator::startLordCardsAnim(std::span<const CardByte, 3> cards) {
    emptyBatch();
    // The previous deal's cards end hidden, not removed, and emptyBatch does not reach them.
    for (int i = 0; i < 3; ++i)
        removeChildByTag(kFirstLordTag + i);
    for (int i = 0; i < 3; ++i) {
        auto card = CPKTwoFacedCard::create(cards[std::size_t(i)], false, 1);
        if (!card) return;
        card->setPosition(kSlots[std::size_t(i)]);
        addChild(card, 2, kFirstLordTag + i);
        card->open(true);
        const bool first = i == 0;
        // All three cards run the same sequence, but only the first one's callbacks speak, so the
        // listener hears each event once.
        const auto report = [this, first](void (CPKDealAnimListener::*event)()) {
            return engine::CallFunc::create([this, first, event] {
                if (first && m_listener) (m_listener->*event)();
            });
        };
        const engine::Vec2 slot = kSlotOrigin + engine::Vec2{float(i) * kSlotStep, 0};
        // The turn takes 0.3 s, so it is over before the first event at 0.4 s. The flight starts
        // at 0.8 s and the second event comes at 1.0 s, just before the card hides.
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.4f), report(&CPKDealAnimListener::onLordCardsMovingAnimPrepared),
            engine::DelayTime::create(0.4f),
            engine::Spawn::create(engine::ScaleTo::create(0.2f, kBottomCardScale.x, kBottomCardScale.y),
                                  engine::MoveTo::create(0.2f, slot)),
            report(&CPKDealAnimListener::onLordCardsMovingAnimFinished), engine::Hide::create()));
    }
}

void CPKDealAnimator::startWildCardAnim(CardByte card) {
    emptyBatch();
    removeChildByTag(kWildTipTag);
    if (auto tip = createSprite("tips_wild_card.png", {400, 230})) addChild(tip, 0, kWildTipTag);
    for (int i = 0; i < 5; ++i) {
        auto back = createBackCard(kDeck, true);
        m_batch->addChild(back, i == 0 ? 1 : 0, kDeckTag + i);
        // Slot 1 is the deck's own position, so that back stays put. The others spread to x 300,
        // 500, 200 and 600: slot numbers do not run from left to right.
        if (i != 1) back->runAction(flyAndFade(kSlots[std::size_t(i)], 0.4f, true));
    }
    removeChildByTag(kWildCardTag);
    if (auto wild = CPKTwoFacedCard::create(card, true, 1)) {
        wild->setVisible(false);
        addChild(wild, 2, kWildCardTag);
    }
    m_wildShuffles = 0;
    m_lastDistance = 0;
    // Longer than the 0.4 s flight, so the first swap starts with the backs at rest.
    scheduleOnce(kSwapKey, 0.6f, [this] { swapWildSlots(); });
}

void CPKDealAnimator::swapWildSlots() {
    ++m_wildShuffles;
    int a = 0, c = 0;
    // No slot distance comes twice running: after slots 1 and 3, distance 2, neither that pair nor
    // 0 and 2 can follow, so a swap is never undone at once. Both numbers index kSlots and must
    // stay within 0 to 4.
    do {
        a = getRandom(0, 5);
        c = getRandom(0, 5);
    } while (a == c || std::abs(a - c) == m_lastDistance);
    m_lastDistance = std::abs(a - c);
    engine::Node* first = m_batch->getChildByTag(kDeckTag + a);
    engine::Node* second = m_batch->getChildByTag(kDeckTag + c);
    if (!first || !second) return;
    // Tags move with the backs, so kDeckTag + n names the one at, or flying to, kSlots[n]. Both
    // lookups must come before the first setTag, which briefly leaves two backs with one tag.
    first->setTag(kDeckTag + c);
    second->setTag(kDeckTag + a);
    const engine::Vec2 pa = kSlots[std::size_t(a)], pc = kSlots[std::size_t(c)];
    // A swap over 100 units would take 0.087 s and is raised to 0.1; the widest, x 200 to 600,
    // takes about 0.35 s.
    const float time = std::clamp(std::abs(pa.x - pc.x) / 1150, 0.1f, 0.4f);
    const bool more = m_wildShuffles < 5;
    first->runAction(engine::MoveTo::create(time, pc));
    // Both backs fly equally long, so one callback serves the pair. It starts the next swap after
    // 0.1 s, or the reveal 0.4 s after the fifth.
    second->runAction(engine::Sequence::create(
        engine::MoveTo::create(time, pa), engine::DelayTime::create(more ? 0.1f : 0.4f),
        engine::CallFunc::create([this, more] { more ? swapWildSlots() : revealWildCard(); })));
}

void CPKDealAnimator::revealWildCard() {
    // The swaps do not carry the wild card along: its slot is drawn only now, and the back
    // standing there is hidden as the card turns.
    const int r = getRandom(0, 5);
    auto* wild = getChildByTag<CPKTwoFacedCard>(kWildCardTag);
    if (!wild) return;
    wild->setPosition(kSlots[std::size_t(r)]);
    wild->setVisible(true);
    if (engine::Node* back = m_batch->getChildByTag(kDeckTag + r)) back->setVisible(false);
    wild->open(true);
    const engine::Vec2 slot = kSlotOrigin + engine::Vec2{2 * kSlotStep - 6.5f, 0};
    // The backs gather on the deck while the card flies to its slot. Removal has to stay the last
    // step, since it takes the animator off its parent together with this card.
    wild->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::CallFunc::create([this] {
            if (m_listener) m_listener->onWildCardMovingAnimPrepared();
            for (const auto& back : m_batch->getChildren())
                back->runAction(engine::MoveTo::create(0.2f, kDeck));
        }),
        engine::Spawn::create(engine::ScaleTo::create(0.2f, kBottomCardScale.x, kBottomCardScale.y),
                              engine::MoveTo::create(0.2f, slot)),
        engine::CallFunc::create([this] {
            if (m_listener) m_listener->onWildCardMovingAnimFinished();
        }),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { removeSelf(); })));
}

// Finds backs in m_batch only and ignores an unknown tag. During the wild card show a tag stands
// for a slot, not for a particular back.
void CPKDealAnimator::moveByTag(int tag, float duration, engine::Vec2 point) {
    if (engine::Node* back = m_batch->getChildByTag(tag)) {
        back->setVisible(true);
        back->runAction(engine::MoveTo::create(duration, point));
    }
}

void CPKDealAnimator::moveAndFadeInByTag(int tag, float duration, engine::Vec2 point) {
    if (engine::Node* back = m_batch->getChildByTag(tag)) {
        back->setVisible(true);
        back->runAction(flyAndFade(point, duration, true));
    }
}

void CPKDealAnimator::removeSender(engine::Node* node) {
    if (node) node->removeFromParent();
}

void CPKDealAnimator::removeSelf() {
    removeFromParent();
}
