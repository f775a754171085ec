/*
 * Checks the card dealing effects on a stepped clock, first on the animator alone and then through
 * a whole hand. The animator reports each stage to its listener: the shuffle ends in "started",
 * the dealing in "prepared", and the bottom cards in "moving" and then "arrived". The fixture is
 * that listener and keeps the reports in order, so a test can tell a late, missing or repeated
 * one. The last fixture stands in for the table and drives the same effects through the hand
 * controller. The run times fall between stages, so a change of an effect's duration can break a
 * check far from it.
 */
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/PKCardsController.h"
#include "Classes/Kit/PKCardsView.h"
#include "Classes/Kit/PKDealAnimator.h"
#include "Classes/Kit/PKTwoFacedCard.h"
#include "engine/core/Notifications.h"
#include "tests/kit/KitFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Vec2;
using testing::ElementsAre;

// The fixture passes itself to the animator as listener, and every callback adds one word to
// m_events.
class DealTest : public test::KitTest, public CPKDealAnimListener {
protected:
    DealTest() {
        m_animator = CPKDealAnimator::create(this);
        m_scene->addChild(m_animator);
    }

    // Backs wait hidden in the batch before their turn, so the number of children alone does not
    // tell how many are on screen.
    std::vector<engine::Node*> visibleBacks() const {
        std::vector<engine::Node*> out;
        for (const auto& child : m_animator->cardBatch()->getChildren())
            if (child->isVisible()) out.push_back(child);
        return out;
    }

    void onDealingStarted() override { m_events.push_back("started"); }
    void onLordCardsPrepared() override { m_events.push_back("prepared"); }
    void onLordCardsMovingAnimPrepared() override { m_events.push_back("moving"); }
    void onLordCardsMovingAnimFinished() override { m_events.push_back("arrived"); }
    void onWildCardMovingAnimPrepared() override { m_events.push_back("wild moving"); }
    void onWildCardMovingAnimFinished() override { m_events.push_back("wild arrived"); }

    engine::Ref<CPKDealAnimator> m_animator;
    std::vector<std::string> m_events;
};

TEST_F(DealTest, ShuffleShowsABackAFrameThenGathersIntoTheDeck) {
    m_animator->startShuffleAnim(0, 40);
    ASSERT_EQ(m_animator->cardBatch()->getChildrenCount(), 40u);
    // The forty backs lie in a row 10 units apart, tagged from 0: the last one is at 205 + 39 * 10
    // = 595.
    EXPECT_FLOAT_EQ(m_animator->cardBatch()->getChildByTag(0)->getPositionX(), 205);
    EXPECT_FLOAT_EQ(m_animator->cardBatch()->getChildByTag(39)->getPositionX(), 595);
    EXPECT_TRUE(visibleBacks().empty());
    // Exactly one more back shows on each step, so the length of this phase is counted in frames,
    // not in seconds.
    for (std::size_t shown = 1; shown <= 40; ++shown) {
        step();
        ASSERT_EQ(visibleBacks().size(), shown);
    }
    EXPECT_TRUE(m_events.empty());
    // The gathering takes between 0.15 and 0.25 s; the listener must not hear of the start before
    // it is over.
    run(0.15f);
    EXPECT_TRUE(m_events.empty());
    run(0.1f);
    EXPECT_THAT(m_events, ElementsAre("started"));
    // Only the last back stays, as the deck.
    ASSERT_EQ(m_animator->cardBatch()->getChildrenCount(), 1u);
    EXPECT_EQ(m_animator->cardBatch()->getChildren()[0]->getPosition(), CPKDealAnimator::kDeck);
}

TEST_F(DealTest, DealingSendsVolleysThenSetsOutTheBottomCards) {
    m_animator->startDealingAnim(1.6f);
    // A back in flight is seen on many frames, but as the set holds node pointers it counts once.
    std::set<const engine::Node*> toOwnSeat;
    for (int frame = 0; frame < 100; ++frame) {
        step();
        // The batch is searched on every step, because backs that have arrived are gone from it by
        // the end.
        for (const auto& child : m_animator->cardBatch()->getChildren())
            if (test::KitTest::picture(dynamic_cast<engine::Sprite*>(child.get())) == "card_back_vert.png")
                toOwnSeat.insert(child.get());
    }
    // A volley every 0.08 s for 1.6 s.
    EXPECT_NEAR(double(toOwnSeat.size()), 20, 1);
    auto* batch = m_animator->cardBatch();
    ASSERT_EQ(batch->getChildrenCount(), 3u);
    // Tags 99 to 101 mark the backs of the three bottom cards, which are the batch's only children
    // once the volleys are over.
    for (const int tag : {99, 100, 101})
        ASSERT_NE(batch->getChildByTag(tag), nullptr) << tag;
    // They then spread to 100 units apart, with the middle one at 400.
    run(0.5f);
    EXPECT_FLOAT_EQ(batch->getChildByTag(99)->getPositionX(), 300);
    EXPECT_FLOAT_EQ(batch->getChildByTag(100)->getPositionX(), 400);
    EXPECT_FLOAT_EQ(batch->getChildByTag(101)->getPositionX(), 500);
    EXPECT_THAT(m_events, ElementsAre("prepared"));

    // Without time the bottom cards' backs are there at once.
    m_animator->startDealingAnim(0);
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    EXPECT_NE(batch->getChildByTag(100), nullptr);
}

TEST_F(DealTest, BottomCardsTurnOverAndFlyToTheirSlot) {
    const std::array<CardByte, 3> bottom{0x21, 0x4F, 0x0C};
    m_animator->startLordCardsAnim(bottom);
    // By now the cards have turned over and the flight has been announced, but not its end.
    run(0.5f);
    EXPECT_THAT(m_events, ElementsAre("moving"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_animator->getChildByTag<CPKTwoFacedCard>(99 + i)->isOpen());
    run(0.65f);
    EXPECT_THAT(m_events, ElementsAre("moving", "arrived"));
    for (int i = 0; i < 3; ++i) {
        auto* card = m_animator->getChildByTag<CPKTwoFacedCard>(99 + i);
        ASSERT_NE(card, nullptr);
        // The slots are 31.04 apart: 264, 295.04 and 326.08.
        EXPECT_NEAR(card->getPositionX(), 264 + i * 31.04f, 0.01);
        EXPECT_FLOAT_EQ(card->getPositionY(), 447);
        EXPECT_NEAR(card->getScaleX(), 0.4703, 0.0001);
        EXPECT_NEAR(card->getScaleY(), 0.5007, 0.0001);
        // On arrival the cards hide but remain children of the animator with their bytes, so they
        // can still be found by tag.
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(card->face()->getRealCardData(), bottom[std::size_t(i)]);
    }
}

TEST_F(DealTest, TwoFacedCardTurnsAtOnceOrInTwoHalves) {
    const auto card = CPKTwoFacedCard::create(0x11);
    m_scene->addChild(card);
    EXPECT_FALSE(card->isOpen());
    // Without animation the new side counts at once; close(true) below needs the clock to run
    // before isOpen changes.
    card->open(false);
    EXPECT_TRUE(card->isOpen());
    EXPECT_FALSE(card->back()->isVisible());
    card->close(true);
    run(0.07f);
    // Half way through the first half the face is narrower than it is high, and the back still hidden.
    EXPECT_LT(card->face()->getScaleX(), card->face()->getScaleY());
    EXPECT_FALSE(card->back()->isVisible());
    run(0.3f);
    // Both halves are over after 0.37 s. The back must end at its even scale, or it would stay
    // squeezed.
    EXPECT_FALSE(card->isOpen());
    EXPECT_TRUE(card->back()->isVisible());
    EXPECT_FLOAT_EQ(card->back()->getScaleX(), card->back()->getScaleY());
}

TEST_F(DealTest, WildCardIsShuffledRevealedAndTheAnimatorLeaves) {
    m_animator->startWildCardAnim(0x05);
    run(6);
    EXPECT_THAT(m_events, ElementsAre("wild moving", "wild arrived"));
    // The animator takes itself out of the scene when it is done; the fixture's reference keeps it
    // alive for this question.
    EXPECT_EQ(m_animator->getParent(), nullptr);
}

/// The own seat's whole deal, as a table starts it, on the stepped clock.
class OwnDealTest : public test::KitTest, public CPKCardsControllerDelegate {
protected:
    void controllerTouchEnd() override {}
    // Counted rather than flagged, so that a second report for the same deal would show.
    void controllerAssignFinished() override { ++m_finished; }
    bool controllerAiSelectPoker(bool, std::span<const std::uint8_t>) override { return false; }
    // The hand leaves its order to the delegate; here the Landlord rules sort it, which is why the
    // big joker comes first at the end.
    void controllerSortCards(std::span<CardByte> cards, int) override { LANDLORD::CGameLogic::sortCardList(cards); }
    bool controllerCanOutCards(std::span<const CardByte>) override { return false; }

    int m_finished = 0;
};

TEST_F(OwnDealTest, DealGrowsFromTheCentreThenSortsAndHandsOver) {
    auto hand = CPKCardsController::createCardsController();
    hand->setDelegate(this);
    hand->setWidthAndPosition(800, {0, 20});
    hand->showCardsView(m_scene, 1, 1);
    // Seventeen cards in no order, so that the sort after the deal has something to change.
    CardList cards = {0x03, 0x4F, 0x21, 0x1C, 0x05, 0x32, 0x17, 0x0A, 0x2B,
                      0x14, 0x36, 0x08, 0x29, 0x1D, 0x31, 0x07, 0x4E};
    hand->setHandCards(cards);
    EXPECT_FLOAT_EQ(hand->view()->dealDuration(), 1.6f);
    hand->startAnimHandCards(true, true, false);
    // The hand takes no touches while it is being dealt, and a touch that begins on it is refused.
    EXPECT_FALSE(hand->view()->getIsHandleTouch());
    EXPECT_FALSE(hand->CardsViewTouchBegan({300, 60}));
    // The shuffle: forty frames and the gathering.
    run(0.9f);
    const auto& sprites = hand->view()->handSprites();
    // Some sprites but not all seventeen are visible: the deal has begun and is not over.
    const auto shown = std::count_if(sprites.begin(), sprites.end(), [](const auto& s) { return s->isVisible(); });
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 17);
    EXPECT_EQ(m_finished, 0);
    run(2.5f);
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(hand->view()->getIsHandleTouch());
    EXPECT_FALSE(hand->view()->isDealing());
    // After the sort each sprite must agree with the controller's hand at the same index: real
    // value, shown value and place. A sprite left behind would show one card and play another.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_TRUE(sprites[i]->isVisible());
        EXPECT_EQ(sprites[i]->getRealCardData(), hand->handCards()[i]);
        EXPECT_EQ(sprites[i]->getViewCardData(), hand->handCards()[i]);
        EXPECT_EQ(sprites[i]->getPosition(), hand->handRects()[i].origin());
    }
    EXPECT_EQ(hand->handCards().front(), 0x4F);
    // The animator's bottom-card backs lie in the middle once the dealing effect ends.
    EXPECT_NE(hand->view()->dealAnimator()->cardBatch()->getChildByTag(100), nullptr);

    std::vector<engine::Value> posted;
    const engine::Owner observer;
    // The arrival of the bottom cards is heard here as a notification with a code, not through the
    // delegate.
    engine::notifications().observe(observer, CPKCardsView::kSwitchEvent,
                                    [&](const engine::Value& code) { posted.push_back(code); });
    hand->startLordCardsAnim(CardList{0x33, 0x0B, 0x2D});
    run(1.2f);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], engine::Value(CPKCardsView::kBottomCardsArrived));
    run(2);
    // The bottom cards' flight must not report the deal as finished a second time.
    EXPECT_EQ(m_finished, 1);
}

} // namespace
