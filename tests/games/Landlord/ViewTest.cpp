/*
 * Plays hands on the real Landlord screen, feeding it encoded server messages and taps, then
 * checks which nodes stand on the table and which messages went out. A test usually goes through
 * deal, lord and play, whose built-in waits let the screen catch up, and empties the kernel's list
 * with takeSent before the step it measures. Among the sent subs, 1 is a bid, 2 a play and 3 a
 * pass. Many checks depend on time, so the length of a run is part of what is tested.
 */
#include "Classes/Games/Landlord/PlayerDetail.h"
#include "Classes/Games/Landlord/SettlementView.h"
#include "Classes/Games/Landlord/Trustee.h"
#include "Classes/Games/Landlord/ViewEvents.h"
#include "Classes/Kit/TurnClock.h"
#include "Classes/Pages/SettingPages.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "tests/games/Landlord/ViewFixture.h"
#include "tests/games/common/Dialogs.h"

#include "libQuenmarix/Room/RoomAttributes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace LANDLORD;

namespace {

/// Seventeen cards with no bomb and no rocket.
const std::vector<std::uint8_t> kHand = {0x4F, 0x01, 0x11, 0x0D, 0x1C, 0x0B, 0x1A, 0x09, 0x19,
                                         0x08, 0x07, 0x26, 0x05, 0x14, 0x04, 0x33, 0x03};

using test::LandlordViewTest;

// Keeps the order and any repeats, so comparing the result with a one-element list also fails on
// an extra or missing message.
std::vector<std::uint16_t> subs(const std::vector<test::FakeKernel::Sent>& sent) {
    std::vector<std::uint16_t> result;
    for (const auto& message : sent)
        result.push_back(message.sub);
    return result;
}

TEST_F(LandlordViewTest, TheFirstBidderBidsAfterTheDealAndTheBidGoesOut) {
    deal(kHand, 0);
    CGControlRow* bids = m_view->row(kTagCallControl);
    ASSERT_NE(bids, nullptr) << "the bid row follows the deal";
    EXPECT_NE(m_view->getChildByTag(kTagClock), nullptr);
    // Drops whatever was sent up to here, so that the list read after the press holds the bid
    // alone.
    takeSent();
    press(kTagCallControl, RowAction::Point);
    const auto sent = takeSent();
    ASSERT_EQ(subs(sent), std::vector<std::uint16_t>{1});
    EXPECT_EQ(sent[0].data, std::vector<std::uint8_t>{1}) << "the first item bids 1 point";
    // No server answer has been fed in, so the row and the clock go on the press itself.
    EXPECT_EQ(m_view->row(kTagCallControl), nullptr);
    EXPECT_EQ(m_view->getChildByTag(kTagClock), nullptr);
}

/// The shown sprites under `node`, with their boxes in world space.
void shownSprites(const engine::Node* node, std::vector<engine::Rect>& boxes) {
    // A hidden node hides its whole subtree, whatever the children's own flags say, so the walk
    // stops here.
    if (!node->isVisible()) return;
    for (const auto& child : node->getChildren()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->isVisible()) {
            const engine::Rect box = sprite->getBoundingBox();
            // A sprite's bounding box is in its parent's space, so the parent converts it.
            // Converting both corners brings the parent's scale into the size.
            const engine::Vec2 low = node->convertToWorldSpace({box.x, box.y});
            const engine::Vec2 high = node->convertToWorldSpace({box.right(), box.top()});
            boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        shownSprites(child.get(), boxes);
    }
}

TEST_F(LandlordViewTest, TheBidClockStandsClearOfTheFaceDownBottomCards) {
    deal(kHand, 0);
    auto* clock = m_view->getChildByTag<TurnClock>(kTagClock);
    ASSERT_NE(clock, nullptr);
    run(1.2f);
    ASSERT_TRUE(clock->face()->isVisible());
    std::vector<engine::Rect> faces;
    shownSprites(clock, faces);
    ASSERT_FALSE(faces.empty());
    // A sprite is stored before anything beneath it, so the first box is the first shown sprite
    // met under the clock.
    const engine::Rect dial = faces.front();
    // The three bottom cards wait face down in a row above the middle of the table.
    std::vector<engine::Rect> sprites;
    shownSprites(m_view, sprites);
    int bottomCards = 0;
    for (const engine::Rect& box : sprites) {
        const engine::Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
        // Picks the bottom cards by place and height: centres within 120 of x 400 and 30 of y 330,
        // at least 40 tall. A card centred at 300,335 counts; one centred at 270,335 is 130 off
        // and does not.
        if (std::abs(centre.x - 400) > 120 || std::abs(centre.y - 330) > 30 || box.height < 40) continue;
        ++bottomCards;
        EXPECT_FALSE(box.intersects(dial)) << "card at " << centre.x << "," << centre.y << " meets the clock, top "
                                           << dial.top() << " against the card's bottom " << box.y;
    }
    // Without this count the test would pass unseen if the cards moved out of the searched area,
    // as no box would then be compared with the dial.
    EXPECT_EQ(bottomCards, 3);
}

TEST_F(LandlordViewTest, ALordLeadsWithTheTipAndPlaysIt) {
    // Set before the turn starts its clock. After the 1.5 s that lord() runs, 25 s leaves about
    // 23, above the limit of 20 below, which neither an ordinary turn of 15 s nor the fixture's
    // own first-turn time of 20 s could pass.
    CGameData::shared().m_times.cbTimeHeadOutCard = 25;
    deal(kHand, 1);
    lord(0);
    CGControlRow* plays = m_view->row(kTagOutCardControl);
    ASSERT_NE(plays, nullptr);
    auto* clock = m_view->getChildByTag<TurnClock>(kTagClock);
    ASSERT_NE(clock, nullptr);
    EXPECT_GT(clock->secondsLeft(), 20) << "the lord's first play has the first-turn time, not the 15 s of a turn";
    EXPECT_FALSE(plays->item(RowAction::NoOut)->isEnabled()) << "a lead may not pass";
    EXPECT_FALSE(plays->item(RowAction::OutCard)->isEnabled()) << "nothing raised yet";
    run(0.5f);
    press(kTagOutCardControl, RowAction::Tip);
    EXPECT_FALSE(m_view->seats().own().getSelectedHandCards().empty());
    EXPECT_TRUE(m_view->row(kTagOutCardControl)->item(RowAction::OutCard)->isEnabled());
    // Copied before the press, because the cards are compared with the message and the turn's
    // record after they have been played.
    const CardList raised = m_view->seats().own().getSelectedHandCards();
    takeSent();
    press(kTagOutCardControl, RowAction::OutCard);
    const auto sent = takeSent();
    ASSERT_EQ(subs(sent), std::vector<std::uint16_t>{2});
    // The payload is a count byte followed by the cards, so three raised cards would make four
    // bytes.
    ASSERT_EQ(sent[0].data.size(), raised.size() + 1);
    EXPECT_EQ(sent[0].data[0], raised.size());
    // The turn records the player's own cards as the ones to beat without waiting for the server
    // to echo the play.
    EXPECT_EQ(m_view->turn().lastPlayed(), raised);
}

TEST_F(LandlordViewTest, AHandThatCannotBeatTheTablePassesByItselfAfterFiveSeconds) {
    deal(kHand, 1);
    lord(2);
    // Four 2s are a bomb. The hand has no four of a kind and only one joker, so nothing in it can
    // answer.
    ASSERT_TRUE(play(2, 0, {0x32, 0x22, 0x12, 0x02}));
    run(0.2f);
    EXPECT_NE(m_view->getChildByTag(kTagCannotBeatTips), nullptr);
    ASSERT_NE(m_view->row(kTagOutCardControl), nullptr);
    takeSent();
    // With the 0.2 s above this makes 6 s, past the five-second pass but well inside the 15 s
    // turn. The pass therefore does not come from the clock running out, and trustee play stays
    // off.
    run(5.8f);
    EXPECT_EQ(subs(takeSent()), std::vector<std::uint16_t>{3});
    EXPECT_EQ(m_view->row(kTagOutCardControl), nullptr);
    EXPECT_FALSE(m_view->isTrustee());
}

TEST_F(LandlordViewTest, LettingTheBidClockRunOutHandsPlayToTheTrustee) {
    deal(kHand, 0);
    ASSERT_NE(m_view->row(kTagCallControl), nullptr);
    takeSent();
    // Well past the 10 s the fixture sets for a bid.
    run(21.5f);
    EXPECT_TRUE(m_view->isTrustee());
    EXPECT_NE(m_view->getChildByTag(kTagTrustee), nullptr);
    // The trustee acts after a short delay, not in the frame it takes over; 1.6 s covers it here
    // and for the play below.
    run(1.6f);
    const auto sent = takeSent();
    ASSERT_EQ(subs(sent), std::vector<std::uint16_t>{1});
    EXPECT_EQ(sent[0].data, std::vector<std::uint8_t>{255}) << "a trustee lets the first bids go";
    // As lord the trustee plays the first hint on its own.
    lord(0);
    run(1.6f);
    EXPECT_EQ(subs(takeSent()), std::vector<std::uint16_t>{2});
    // Switching it off again takes the overlay away and gives the hand back its touches.
    m_view->setTrustee(false);
    run(0.5f);
    EXPECT_EQ(m_view->getChildByTag(kTagTrustee), nullptr);
}

TEST_F(LandlordViewTest, TrusteePlayHandedBackMidTurnBringsTheButtonsBackAndTakenAgainPlays) {
    deal(kHand, 1);
    lord(0);
    run(0.2f);
    ASSERT_NE(m_view->row(kTagOutCardControl), nullptr);
    m_view->setTrustee(true);
    EXPECT_EQ(m_view->row(kTagOutCardControl), nullptr);
    // No frame runs between switching on and off, so the trustee has had no time to play and the
    // turn is still open.
    m_view->setTrustee(false);
    ASSERT_NE(m_view->row(kTagOutCardControl), nullptr) << "the player may play the turn by hand again";
    // Taken again with the buttons gone by another way, the trustee still plays the turn: nothing hangs.
    m_view->hideAllPlayerControl();
    takeSent();
    m_view->setTrustee(true);
    run(1.6f);
    // Exactly one play: the takeover cancelled earlier in the turn must not leave a second one
    // waiting.
    EXPECT_EQ(subs(takeSent()), std::vector<std::uint16_t>{2});
}

TEST_F(LandlordViewTest, TheLastCardGoesAtOnceOrThePlayerPassesAtOnce) {
    // Puts the player back into a hand as lord, on turn, with a single 5. A turnCount of 0 makes
    // it a lead; 1 lays a king on the table as the card to beat.
    const auto rejoin = [&](std::uint8_t turnCount, std::uint16_t turnWinner) {
        CMD_S_StatusPlay scene{.times = {15, 10, 20, 20},
                               .lCellScore = 1,
                               .wBankerUser = 0,
                               .wCurrentUser = 0,
                               .cbBankerScore = 1,
                               .wTurnWiner = turnWinner,
                               .cbTurnCardCount = turnCount};
        scene.cbTurnCardData[0] = 0x0D;
        scene.cbHandCardData[0] = 0x05;
        scene.cbHandCardCount = {1, 5, 5};
        const Bytes bytes = bytesOf(scene);
        return m_engine->OnEventSceneMessage(GS_T_PLAY, false, bytes.data(), bytes.size());
    };
    ASSERT_TRUE(rejoin(0, kNoChair));
    run(0.2f);
    auto sent = takeSent();
    ASSERT_EQ(subs(sent), std::vector<std::uint16_t>{2}) << "a lead with one card plays it";
    EXPECT_EQ(sent[0].data, (std::vector<std::uint8_t>{1, 0x05}));
    EXPECT_EQ(m_view->row(kTagOutCardControl), nullptr);

    // The same screen takes a second scene message. The list was emptied after the first, so only
    // this turn's answer is seen.
    ASSERT_TRUE(rejoin(1, 2));
    run(0.2f);
    EXPECT_EQ(subs(takeSent()), std::vector<std::uint16_t>{3}) << "a 5 cannot beat a king";
}

TEST_F(LandlordViewTest, TheSettlementsLordSignStaysInsideTheScoreTable) {
    deal(kHand, 1);
    lord(0);
    CMD_S_GameConclude end{.lCellScore = 2, .lGameScore = {8, -4, -4}};
    ASSERT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(end)));
    // The window is added hidden and shown later, so the boxes are measured once it has appeared.
    run(3.8f);
    auto* window = m_view->getChildByTag<CGSettlementView>(kTagSettlement);
    ASSERT_NE(window, nullptr);
    const engine::Node* sign = window->getChildByName("lordSign");
    const engine::Node* table = window->getChildByName("scoreTable");
    ASSERT_TRUE(sign && table);
    // Both nodes are looked up under the window, so their boxes share one space and compare
    // directly.
    const engine::Rect inner = sign->getBoundingBox();
    const engine::Rect outer = table->getBoundingBox();
    EXPECT_GE(inner.x, outer.x);
    EXPECT_LE(inner.right(), outer.right());
    EXPECT_GE(inner.y, outer.y);
    EXPECT_LE(inner.top(), outer.top());
}

TEST_F(LandlordViewTest, TheSettlementWaitsThenContinueRemovesItBeforeTheTableResets) {
    deal(kHand, 1);
    lord(0);
    CMD_S_GameConclude end{.lCellScore = 2, .lGameScore = {8, -4, -4}, .bChunTian = 1};
    ASSERT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(end)));
    auto* window = m_view->getChildByTag<CGSettlementView>(kTagSettlement);
    ASSERT_NE(window, nullptr);
    // The window is in the tree as soon as the hand ends, but stays hidden until its delay is
    // over.
    EXPECT_FALSE(window->isVisible());
    run(3.8f);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->info().win);
    EXPECT_NE(window->getChildByName("figure"), nullptr);
    const engine::Node* next = window->getChildByName("continue");
    ASSERT_NE(next, nullptr);
    tap(next->convertToWorldSpaceAR({}));
    step();
    // Looked up again by tag, since the tap removes the window and the earlier pointer may no
    // longer be used.
    EXPECT_EQ(m_view->getChildByTag(kTagSettlement), nullptr);
    CGControlRow* start = m_view->row(kTagStartControl);
    ASSERT_NE(start, nullptr) << "the start row waits for the next hand";
    EXPECT_FALSE(start->item(RowAction::Start)->isVisible()) << "ready was sent already";
    EXPECT_TRUE(m_view->seats().own().getTotalHandCards().empty());
}

/// A node's box on the screen.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 low = node.convertToWorldSpace({0, 0});
    // Flipped nodes can swap the corners, hence min and abs: corners at x 300 and 260 give a box
    // from 260 with width 40.
    const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

/// The shown sprites under `node` drawn from `file`.
void spritesOf(const engine::Node& node, std::string_view file, std::vector<const engine::Node*>& found) {
    if (!node.isVisible()) return;
    // Tests the node itself before its children, so the starting node can be found too, unlike in
    // shownSprites.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFileName() == file)
        found.push_back(sprite);
    for (const auto& child : node.getChildren())
        spritesOf(*child, file, found);
}

TEST_F(LandlordViewTest, ABidBubbleStandsClearOfTheNamesAndGoesWhenItsSeatPlays) {
    deal(kHand, 2);
    ASSERT_TRUE(game(
        SUB_S_CALL_SCORE,
        bytesOf(CMD_S_CallScore{.wCurrentUser = 1, .wCallScoreUser = 2, .cbCurrentScore = 3, .cbUserCallScore = 3})));
    run(0.5f);
    // Searches the tree on every call, as a bubble kept in a pointer would dangle once removed.
    // Null covers both a missing tips node and one without children.
    const auto bubble = [&]() -> const engine::Node* {
        const engine::Node* tips = m_view->getChildByTag(kTagTips);
        return tips && !tips->getChildren().empty() ? tips->getChildren().front().get() : nullptr;
    };
    ASSERT_NE(bubble(), nullptr);
    std::vector<const engine::Node*> names;
    spritesOf(*m_view, "ddz_pm_name_back.png", names);
    // One plate for each chair; the count keeps the loop below from passing on an empty list.
    ASSERT_EQ(names.size(), 3u);
    for (const engine::Node* name : names)
        EXPECT_FALSE(worldBox(*bubble()).intersects(worldBox(*name)));

    lord(2);
    ASSERT_NE(bubble(), nullptr) << "the lord's bid still shows";
    ASSERT_TRUE(play(2, 0, {0x13}));
    step();
    EXPECT_EQ(bubble(), nullptr) << "the lord's first card goes where its bubble stood";

    ASSERT_TRUE(game(SUB_S_PASS_CARD, bytesOf(CMD_S_PassCard{.wCurrentUser = 2, .wPassCardUser = 1})));
    ASSERT_TRUE(play(2, 0, {0x14}));
    step();
    EXPECT_NE(bubble(), nullptr) << "a play at another seat leaves the pass where it is";

    // The hand ends at once: the cards left in the passing seat's hand show where its pass stood.
    CMD_S_GameConclude end{.lCellScore = 2, .lGameScore = {-8, 4, 4}, .cbCardCount = {0, 2, 0}};
    // The leftover cards lie end to end in chair order. Chair 0 has none, so the first two entries
    // belong to chair 1, the seat that passed.
    end.cbHandCardData[0] = 0x05;
    end.cbHandCardData[1] = 0x15;
    ASSERT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(end)));
    step();
    EXPECT_EQ(bubble(), nullptr);
}

TEST_F(LandlordViewTest, TheSettingsPageStandsInTheMiddleOfTheTable) {
    // Posts the event the table listens for instead of pressing a menu item, so only the page's
    // opening is tested.
    engine::notifications().post(kSwitchEventName, engine::Value(int(SwitchEvent::Settings)));
    step();
    const engine::Node* page = CGSettingPage::getInstance()->screen().root();
    ASSERT_NE(page, nullptr);
    const engine::Rect box = worldBox(*page);
    EXPECT_NEAR(box.x + box.width / 2, CGameClientView::kDesign.width / 2, 1);
    EXPECT_NEAR(box.y + box.height / 2, CGameClientView::kDesign.height / 2, 1);
    EXPECT_NEAR(page->getScale(), 0.45f, 1e-6f) << "the size the table asks for";
}

TEST_F(LandlordViewTest, AClosingNoticeLeavesTheTableByItsOkAlone) {
    // The shared check reaches this screen only through these four callbacks, so it needs none of
    // the game's types.
    test::expectClosingNoticeLeavesByOkAlone(
        {.notify = [&](std::uint16_t type, std::string_view text) { m_view->OnNotifyMsg(type, text); },
         .closing = [&] { return m_view->isClosing(); },
         .tap = [&](engine::Vec2 at) { tap(at); },
         .run = [&](float seconds) { run(seconds); }});
}

TEST_F(LandlordViewTest, ChangingTablesClosesTheScreenAndAsksForAnotherTable) {
    deal(kHand, 1);
    ASSERT_FALSE(m_view->isClosing());
    m_view->controlsMenuChangeDesk(nullptr);
    // The other player's entry is cleared within the call, before any frame runs; closing and
    // leaving the scene are checked after 0.3 s.
    EXPECT_EQ(LANDLORD::CGameData::shared().m_pUserInfo[1], nullptr);
    run(0.3f);
    EXPECT_TRUE(m_view->isClosing());
    EXPECT_EQ(m_view->getParent(), nullptr);
}

} // namespace

namespace {

TEST_F(LandlordViewTest, AHeadOpensItsPlayersDetailsWithTheNicknameAsStored) {
    m_kernel.server.dwServerRule = SR_ANONYMOUS;
    m_kernel.GetTableUserItem(1)->GetUserInfo()->szNickName = "小明";
    // The users already entered during SetUp, so the event is repeated to bring the changed
    // nickname to the screen.
    m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(1), false);
    const auto detail = [&] {
        for (const auto& child : m_view->getChildren())
            if (auto* found = dynamic_cast<CGPlayerDetail*>(child.get())) return found;
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<CGPlayerDetail*>(nullptr);
    };
    // Chair 1 sits at seat 2, so this taps the head of the player renamed above.
    tap(CGPlayerView::seatPosition(2));
    run(0.5f);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->values().nickname, "小明");
    EXPECT_EQ(detail()->values().wealth, "未知");
    // The status is a set of bits, so the turned flag is masked out rather than compared with the
    // whole value.
    EXPECT_TRUE(m_view->seats().avatar(2).status() & kStatusTurned);
    // The same head again closes it.
    tap(CGPlayerView::seatPosition(2));
    run(0.5f);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_FALSE(m_view->seats().avatar(2).status() & kStatusTurned);
}

} // namespace
