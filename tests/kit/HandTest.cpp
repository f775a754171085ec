/*
 * Drives one hand of cards the way a player would and checks what lifts, moves, leaves or returns.
 * Simulated touches go through the event dispatcher to a table node, from its listener to the
 * hand's controller, and from there to the view's sprites. The fixture is also the controller's
 * delegate: its callbacks record what they were asked and answer from values that a test sets
 * beforehand. Tests that touch or play from the own seat begin with dealOwn, since touches need a
 * finished deal, and they run frames before reading animated positions. Side seats are given only
 * a card count, through a second controller made in the test.
 */
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/PKCardsController.h"
#include "Classes/Kit/PKCardsView.h"
#include "engine/scene/Events.h"
#include "tests/kit/KitFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

constexpr float kBottom = 20;

/// A table that forwards its touches to one hand and answers for it with the Landlord order.
class HandTest : public test::KitTest, public CPKCardsControllerDelegate {
protected:
    // The listener's callbacks reach the hand through the fixture at touch time, so the listener
    // may be hooked up before m_hand exists, but no touch may come before the constructor ends.
    HandTest() {
        m_table = engine::Node::create();
        m_scene->addChild(m_table);
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch& t) { return m_hand->CardsViewTouchBegan(t.location); };
        listener->onTouchMoved = [this](const engine::Touch& t) { m_hand->CardsViewTouchMoved(t.location); };
        listener->onTouchEnded = [this](const engine::Touch& t) { m_hand->CardsViewTouchEnded(t.location); };
        engine::eventDispatcher().addListener(listener, m_table.get());
        m_hand = CPKCardsController::createCardsController();
        m_hand->setDelegate(this);
    }
    // Drops the controller while its delegate is still whole: members go in reverse order, so the
    // records declared after m_hand would otherwise be gone first.
    ~HandTest() override { m_hand = nullptr; }

    /// The own seat dealt these cards without animation, sorted and ready for touches.
    void dealOwn(const CardList& cards) {
        m_hand->setAbandonPlayerPos(SeatPosition::Own);
        m_hand->setWidthAndPosition(800, {0, kBottom});
        m_hand->showCardsView(m_scene, 1, 1);
        m_hand->setHandCards(cards);
        m_hand->startAnimHandCards(true, false, false);
        run(1);
        ASSERT_TRUE(m_assigned);
    }

    static CardList seventeen() {
        // The low four bits are the rank, the high four the suit. One suit from 0x31 to 0x3D gives
        // thirteen cards, and two more threes and both jokers make 17. Sorted, they stand 0x4F,
        // 0x4E, 0x32, 0x31, 0x3D and so on down to 0x33, 0x13, 0x03.
        CardList cards;
        for (CardByte v = 1; v <= 13; ++v)
            cards.push_back(CardByte(0x30 | v));
        for (const CardByte c : {0x03, 0x13, 0x4E, 0x4F})
            cards.push_back(c);
        return cards;
    }

    /// A point in the hand band, `dx` past the left edge of card `i`.
    Vec2 onCard(std::size_t i, float dx = 5) const { return {m_hand->handRects()[i].x + dx, kBottom + 60}; }

    std::vector<bool> raised() const {
        std::vector<bool> out;
        for (const auto& card : m_hand->view()->handSprites())
            out.push_back(card->getIsSelected());
        return out;
    }
    std::vector<std::size_t> raisedPlaces() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < m_hand->view()->handSprites().size(); ++i)
            if (m_hand->view()->handSprites()[i]->getIsSelected()) out.push_back(i);
        return out;
    }
    std::vector<std::size_t> maskedPlaces() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < m_hand->view()->handSprites().size(); ++i)
            if (m_hand->view()->handSprites()[i]->getIsMasked()) out.push_back(i);
        return out;
    }

    // CPKCardsControllerDelegate
    void controllerTouchEnd() override { ++m_touchEnds; }
    void controllerAssignFinished() override { m_assigned = true; }
    // False leaves the selection to the controller, which then toggles the swept cards itself.
    // True means the selection has been replaced here through setSelectCards. The positions are
    // copied, as a span does not own what it shows.
    bool controllerAiSelectPoker(bool swipe, std::span<const std::uint8_t> positions) override {
        m_asked.assign(positions.begin(), positions.end());
        m_swipe = swipe;
        if (!m_smart) return false;
        m_hand->setSelectCards(m_smart.value());
        return true;
    }
    void controllerSortCards(std::span<CardByte> cards, int mode) override {
        EXPECT_EQ(mode, 0);
        LANDLORD::CGameLogic::sortCardList(cards);
    }
    // Records the offer before answering, so a test can tell a refused offer from none at all. An
    // accepted play is confirmed through canOutCardsCallback with its card count before true goes
    // back.
    bool controllerCanOutCards(std::span<const CardByte> cards) override {
        m_offered.assign(cards.begin(), cards.end());
        if (m_accept) m_hand->canOutCardsCallback(cards.size());
        return m_accept;
    }

    engine::Ref<engine::Node> m_table;
    std::unique_ptr<CPKCardsController> m_hand;
    bool m_assigned = false;
    int m_touchEnds = 0;
    std::vector<std::uint8_t> m_asked;
    bool m_swipe = false;
    // Empty means the game declines to choose and controllerAiSelectPoker answers false.
    std::optional<CardList> m_smart;
    CardList m_offered;
    bool m_accept = false;
};

TEST_F(HandTest, RowIsSpacedToTheUsableWidthAndCentred) {
    const auto seventeenRow = handlayout::handRow(17, 788, 394, kBottom);
    // The last card shows its full 97 and the other 16 share the rest: (788 - 97) / 16 = 43.1875.
    EXPECT_FLOAT_EQ(seventeenRow.spacing, 43.1875f);
    EXPECT_FLOAT_EQ(seventeenRow.rects.back().width, 97);
    EXPECT_FLOAT_EQ(seventeenRow.rects[3].width, 43.1875f);
    const auto two = handlayout::handRow(2, 788, 394, kBottom);
    // Spacing stops at 60, where two cards could spread by 691. The row is then 60 + 97 = 157 wide
    // and starts at 394 - 78.5 = 315.5 to stay centred.
    EXPECT_FLOAT_EQ(two.spacing, 60);
    EXPECT_FLOAT_EQ(two.rects[0].x + (60 + 97) / 2.0f, 394);
    EXPECT_FLOAT_EQ(handlayout::handRow(1, 788, 394, kBottom).spacing, 60);

    dealOwn(seventeen());
    const auto& sprites = m_hand->view()->handSprites();
    ASSERT_EQ(sprites.size(), 17u);
    // Dealt, sorted highest first, each at its rectangle and above the one before.
    EXPECT_EQ(sprites.front()->getRealCardData(), 0x4F);
    EXPECT_EQ(sprites.back()->getRealCardData(), 0x03);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i]->getPosition(), m_hand->handRects()[i].origin());
        EXPECT_EQ(sprites[i]->getLocalZOrder(), 10 + int(i));
        EXPECT_TRUE(sprites[i]->isVisible());
    }
    EXPECT_EQ(m_hand->handCards()[0], 0x4F);
}

TEST_F(HandTest, ShuffleKeepsTheCards) {
    CardList cards = seventeen();
    CPKCardsController::shuffleHandCards(cards);
    EXPECT_TRUE(std::is_permutation(cards.begin(), cards.end(), seventeen().begin()));
    EXPECT_NE(cards, seventeen());
}

TEST_F(HandTest, TapsPickTheCardWhoseStripIsTouched) {
    dealOwn(seventeen());
    tap(onCard(4, 3));
    EXPECT_THAT(raisedPlaces(), ElementsAre(4));
    EXPECT_FALSE(m_swipe);
    // The exposed strip of the next card belongs to that card, though card 4 spreads under it.
    tap(onCard(5, 10));
    // The touched point is 43.1875 + 10 = 53.1875 past the left edge of card 4, still within that
    // card's 97.
    EXPECT_THAT(raisedPlaces(), ElementsAre(4, 5));
    // The last card answers on its whole width.
    tap(onCard(16, 90));
    EXPECT_THAT(raisedPlaces(), ElementsAre(4, 5, 16));
    // A tap toggles: the raised card goes down and the other two stay up.
    tap(onCard(4, 3));
    EXPECT_THAT(raisedPlaces(), ElementsAre(5, 16));
    run(0.2f);
    EXPECT_FLOAT_EQ(m_hand->view()->handSprites()[5]->getPositionY(), kBottom + CPKCard::kRaise);
    EXPECT_EQ(m_hand->getSelectedHandCards().size(), 2u);
    EXPECT_TRUE(m_hand->getIsSelected(5));
    EXPECT_FALSE(m_hand->getIsSelected(40));

    // A touch above the hand lowers everything.
    tap({400, 300});
    EXPECT_TRUE(raisedPlaces().empty());
    EXPECT_GE(m_touchEnds, 5);
}

TEST_F(HandTest, SweepMasksWhileMovingAndTogglesOnRelease) {
    dealOwn(seventeen());
    touch(0, TouchPhase::Began, onCard(4));
    touch(0, TouchPhase::Moved, onCard(2));
    touch(0, TouchPhase::Moved, onCard(1));
    // No touch landed on card 3: the mask covers the whole range between the first card and the
    // current one.
    EXPECT_THAT(maskedPlaces(), ElementsAre(1, 2, 3, 4));
    touch(0, TouchPhase::Ended, onCard(1));
    EXPECT_TRUE(m_swipe);
    // The places come in ascending order though the sweep ran leftwards. As m_smart is still
    // empty, the controller then toggles the range itself.
    EXPECT_THAT(m_asked, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(raisedPlaces(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(maskedPlaces().empty());

    // A game that takes the sweep over makes its own selection.
    const CardByte pick = m_hand->handCards()[8];
    // The sweep over 7 to 10 would have toggled four cards; the chosen one replaces that and also
    // lowers the cards 1 to 4 left raised above.
    m_smart = CardList{pick};
    touch(0, TouchPhase::Began, onCard(7));
    touch(0, TouchPhase::Moved, onCard(10));
    touch(0, TouchPhase::Ended, onCard(10));
    EXPECT_THAT(raisedPlaces(), ElementsAre(8));
    EXPECT_THAT(m_hand->selectedCards(), ElementsAre(pick));
}

TEST_F(HandTest, DragOutOffTurnPutsTheCardsBackRaised) {
    dealOwn(seventeen());
    tap(onCard(2));
    touch(0, TouchPhase::Began, onCard(6));
    touch(0, TouchPhase::Moved, {400, 300});
    ASSERT_TRUE(m_hand->isDragging());
    // The raised card 2 goes along with the touched card 6, which leaves 17 - 2 = 15 in the hand.
    EXPECT_EQ(m_hand->draggedCards().size(), 2u);
    EXPECT_EQ(m_hand->view()->handSprites().size(), 15u);
    const auto& dragged = m_hand->view()->dragSprites();
    ASSERT_EQ(dragged.size(), 2u);
    EXPECT_FLOAT_EQ(dragged[0]->getScale(), 0.6f);
    EXPECT_EQ(dragged[0]->getLocalZOrder(), CPKCardsView::kDragZ);
    touch(0, TouchPhase::Moved, {420, 310});
    EXPECT_NEAR(dragged[0]->getPositionX(), handlayout::dragPositions(2, {420, 310})[0].x, 0.01);
    EXPECT_NEAR(dragged[0]->getPositionY(), handlayout::dragPositions(2, {420, 310})[0].y, 0.01);
    touch(0, TouchPhase::Ended, {420, 310});
    EXPECT_TRUE(m_offered.empty()); // not on the own turn: never offered
    EXPECT_EQ(m_hand->handCards(), m_hand->getTotalHandCards());
    EXPECT_EQ(m_hand->view()->handSprites().size(), 17u);
    EXPECT_TRUE(m_hand->view()->dragSprites().empty());
    EXPECT_THAT(raisedPlaces(), ElementsAre(2, 6));
    // Runs past the one second after which newly added bottom cards drop, to show that returned
    // cards stay up.
    run(1.2f);
    EXPECT_THAT(raisedPlaces(), ElementsAre(2, 6));
}

TEST_F(HandTest, DragOutOnTheOwnTurnPlaysWhenTheGameAccepts) {
    dealOwn(seventeen());
    // Without the own turn the release would put the card back and never ask the game.
    m_hand->setIsSelfOutCard(true);
    m_accept = true;
    touch(0, TouchPhase::Began, onCard(3));
    touch(0, TouchPhase::Moved, {400, 300});
    touch(0, TouchPhase::Ended, {400, 300});
    ASSERT_EQ(m_offered.size(), 1u);
    EXPECT_EQ(m_hand->view()->playedSprites().size(), 1u);
    run(0.4f);
    EXPECT_EQ(m_hand->view()->playedSprites()[0]->getPosition(),
              handlayout::playedPositions(1, 0.6f, SeatPosition::Own)[0]);
    // Reading the dragged-out cards also empties the list, so the second call finds nothing.
    EXPECT_EQ(m_hand->getDragOutCards(), m_offered);
    EXPECT_TRUE(m_hand->getDragOutCards().empty());
    EXPECT_EQ(m_hand->getHandCardsNum(), 16u);
}

TEST_F(HandTest, TurningTouchOffMidDragPutsTheCardsBack) {
    dealOwn(seventeen());
    touch(0, TouchPhase::Began, onCard(3));
    touch(0, TouchPhase::Moved, {400, 300});
    ASSERT_TRUE(m_hand->isDragging());
    // Cancels the drag at once, without waiting for the release, and the card comes back lowered,
    // unlike after a release off turn.
    m_hand->setIsHandleTouch(false);
    EXPECT_FALSE(m_hand->isDragging());
    EXPECT_EQ(m_hand->view()->handSprites().size(), 17u);
    EXPECT_TRUE(raisedPlaces().empty());
    // Touches do nothing while it is off.
    EXPECT_FALSE(m_hand->CardsViewTouchBegan(onCard(3)));
    touch(0, TouchPhase::Ended, {400, 300});
    EXPECT_FALSE(m_hand->CardsViewTouchMoved(onCard(3)));
}

TEST_F(HandTest, BottomCardsStandRaisedAndPopBackAfterASecond) {
    CardList cards = seventeen();
    dealOwn(cards);
    const CardList bottom = {0x21, 0x0D, 0x27};
    ASSERT_TRUE(m_hand->addHandCards(bottom, true));
    ASSERT_EQ(m_hand->handCards().size(), 20u);
    EXPECT_EQ(raisedPlaces().size(), 3u);
    // Found by card and not by place, since the added cards need not stand at the end.
    for (const std::size_t place : raisedPlaces())
        EXPECT_NE(std::find(bottom.begin(), bottom.end(), m_hand->view()->handSprites()[place]->getRealCardData()),
                  bottom.end());
    run(1.1f);
    EXPECT_TRUE(raisedPlaces().empty());
    // The view stays in the hand's order.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(m_hand->view()->handSprites()[i]->getRealCardData(), m_hand->handCards()[i]);
}

TEST_F(HandTest, AHandNeverPassesTwentyCards) {
    CardList eighteen = seventeen();
    eighteen.push_back(0x23);
    dealOwn(eighteen);
    // 18 + 3 = 21 passes twenty, and the whole batch is refused, not cut to the two that fit.
    EXPECT_FALSE(m_hand->addHandCards(CardList{0x21, 0x0D, 0x27}, true));
    EXPECT_EQ(m_hand->handCards().size(), 18u);
    EXPECT_EQ(m_hand->view()->handSprites().size(), 18u);
    EXPECT_TRUE(m_hand->addHandCards(CardList{0x21, 0x0D}, false));
    EXPECT_EQ(m_hand->handCards().size(), 20u);
    EXPECT_FALSE(m_hand->addHandCards(CardList{0x27}, false));

    auto side = CPKCardsController::createCardsController();
    side->setAbandonPlayerPos(SeatPosition::Left);
    side->showCardsView(m_scene, 1, 2);
    side->setHandCount(19);
    EXPECT_FALSE(side->addHandCards(CardList{0x00, 0x00, 0x00}, false));
    EXPECT_EQ(side->getHandCardsNum(), 19u);
    EXPECT_TRUE(side->addHandCards(CardList{0x00}, false));
    EXPECT_EQ(side->getHandCardsNum(), 20u);
}

TEST_F(HandTest, SideSeatBadgeCountsTheDealAndLightsOnce) {
    auto side = CPKCardsController::createCardsController();
    side->setAbandonPlayerPos(SeatPosition::Right);
    side->showCardsView(m_scene, 1, 2);
    side->setHandCount(17);
    side->startAnimHandCards(false, true, false);
    const auto badge = [&] { return side->view()->getChildByTag(CPKCardsView::kBadgeBackTag); };
    run(1.2f);
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getPosition(), (Vec2{750, 320}));
    // 1.2 s falls inside the deal: the badge already shows, but touches stay off until the deal is
    // over.
    EXPECT_FALSE(side->view()->getIsHandleTouch());
    run(2);
    EXPECT_TRUE(side->view()->getIsHandleTouch());
    EXPECT_EQ(side->getHandCardsNum(), 17u);

    // Lights are recognised by their order of 11 among the view's direct children, so another
    // child at that order would be counted too.
    const auto lights = [&] {
        return std::count_if(side->view()->getChildren().begin(), side->view()->getChildren().end(),
                             [](const auto& c) { return c->getLocalZOrder() == 11; });
    };
    side->showAbandonCards(CardList(14, 0x05));
    EXPECT_EQ(side->getHandCardsNum(), 3u);
    EXPECT_EQ(side->view()->playedSprites().size(), 14u);
    // Played cards on a side seat wrap after eight.
    EXPECT_FLOAT_EQ(side->view()->playedSprites()[8]->getPositionX(), side->view()->playedSprites()[0]->getPositionX());
    EXPECT_EQ(lights(), 1);
    EXPECT_EQ(picture(static_cast<engine::Sprite*>(badge())), "ddz_comm_card_num_bg_light.png");
    // 3 - 1 = 2 is lower still, but the badge is lit already and no second light is added.
    side->showAbandonCards(CardList{0x06});
    EXPECT_EQ(side->getHandCardsNum(), 2u);
    EXPECT_EQ(lights(), 1);
    run(2.1f);
    EXPECT_EQ(lights(), 0);

    // The first call greys the played cards, the second takes them away.
    side->setAbandonCardsAhpla();
    EXPECT_TRUE(side->view()->playedSprites()[0]->getIsMasked());
    side->setAbandonCardsAhpla();
    EXPECT_TRUE(side->view()->playedSprites().empty());
}

TEST_F(HandTest, PlayingFromTheOwnHandFliesTheCardsToTheTable) {
    dealOwn(seventeen());
    const CardList played = {m_hand->handCards()[3], m_hand->handCards()[4]};
    m_hand->showAbandonCards(played);
    EXPECT_EQ(m_hand->handCards().size(), 15u);
    EXPECT_TRUE(m_hand->selectedCards().empty());
    run(0.3f);
    const auto positions = handlayout::playedPositions(2, 0.6f, SeatPosition::Own);
    const auto& sprites = m_hand->view()->playedSprites();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_NEAR(sprites[0]->getPositionX(), positions[0].x, 0.01);
    EXPECT_NEAR(sprites[1]->getPositionY(), positions[1].y, 0.01);
    EXPECT_FLOAT_EQ(sprites[0]->getScale(), 0.6f);
    // The remaining 15 close up: the rectangles are worked out again for the shorter row and every
    // sprite has to reach its new one.
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(m_hand->view()->handSprites()[i]->getPosition(), m_hand->handRects()[i].origin());
}

} // namespace
