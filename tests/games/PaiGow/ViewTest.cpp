// The pai gow table's real screen on the built pack, driven through its engine: the deal, the opening and what the
// free phase leaves of them.

#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "Classes/Games/PaiGow/GameClientView.h"
#include "Classes/Kit/PKCard.h"
#include "engine/ui/ListView.h"
#include "tests/games/BankerTable/TableScreenKit.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace WENZHOUTWO;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr ChairId kOwn = 5;
/// The back picture's drawn width differs from the face's by less than this.
constexpr float kSubPixel = 1;
/// Banker 2♦ 8♣ (type 4); the first door's Q♦ 8♥ and the second's 5♦ 5♥ beat it, the third's J♦ 9♥ loses.
constexpr TableCards kCards{0x02, 0x18, 0x0C, 0x28, 0x05, 0x25, 0x0B, 0x29};

// Brings every test to the same point: a round in its betting phase, no player as banker, and
// 1'000 of the player's on the first door. endRound then deals the fixed cards, and the tests
// differ in how long they let the show run and what interrupts it.
class PaiGowView : public tables::TableScreen<CGameClientEngine, CGameClientView, &createGameClientView, &viewOf> {
protected:
    // The order matters. The player is seated before the snapshot arrives, and the bet can go out
    // only once the start record has opened the betting.
    void SetUp() override {
        TableScreen::SetUp();
        m_kernel.seat(kOwn, 10, 1, 1'000'000);
        m_scene->addChild(m_view);
        ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                                .lUserMaxScore = 1'000'000,
                                                                .wBankerUser = kNoChair,
                                                                .lAreaLimitScore = 10'000'000})));
        ASSERT_TRUE(
            game(SUB_S_GAME_START,
                 recordBytes(CMD_S_GameStart{.wBankerUser = kNoChair, .lUserMaxScore = 1'000'000, .cbTimeLeave = 10})));
        ASSERT_EQ(m_engine->placeBet(kFirstDoor, 1'000), BetResult::Sent);
        run(0.2f);
    }
    // The score of 1'000 agrees with the cards: the first door beats the banker, so the bet placed
    // in SetUp wins its stake.
    void endRound() {
        ASSERT_TRUE(
            game(SUB_S_GAME_END,
                 recordBytes(CMD_S_GameEnd{
                     .cbTimeLeave = 20, .cbTableCardArray = kCards, .wBankerUser = kNoChair, .lUserScore = 1'000})));
    }
    // A name that is not found counts as not shown, the same as a hidden node.
    bool shown(std::string_view name) const {
        const engine::Node* node = m_view->getChildByName(name);
        return node && node->isVisible();
    }
    /// How far right of the hand's first card its second lies.
    float spread(std::size_t hand) const {
        return m_view->card(hand, 1)->getPosition().x - m_view->card(hand, 0)->getPosition().x;
    }
    // The content size does not include the node's scale, so the width on screen is the product of
    // the two.
    static float drawnWidth(const CPKCard* card) { return card->getContentSize().width * card->getScale(); }
};

TEST_F(PaiGowView, AWholeShowOpensEveryHandWithItsTypeAndTheResult) {
    endRound();
    run(3.6f);
    // Dealt face down; the second card lies half a card right, as it will face up.
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        ASSERT_EQ(m_view->card(hand, 0)->getViewCardData(), 0) << "hand " << hand;
    // Taken while the cards lie face down and compared with the same hand after the opening. A
    // difference would mean that the second card jumps when it is turned over.
    const float faceDown = spread(1);
    // The opening, and the winning areas' blinking after it.
    run(14);
    EXPECT_FALSE(m_view->showRunning());
    // The label is cut from a strip of equally wide pictures, one column per type. The banker's
    // hand is of type 4, so its rectangle has to start four widths into the strip.
    const std::array<std::uint8_t, kHandCount> columns{4, 5, 7, 1};
    for (std::size_t hand = 0; hand < kHandCount; ++hand) {
        // Each hand owns two neighbouring entries of the table: hand 2 shows kCards[4] and
        // kCards[5], the pair of fives.
        EXPECT_EQ(m_view->card(hand, 0)->getViewCardData(), kCards[hand * 2]) << "hand " << hand;
        EXPECT_EQ(m_view->card(hand, 1)->getViewCardData(), kCards[hand * 2 + 1]) << "hand " << hand;
        EXPECT_NEAR(spread(hand), drawnWidth(m_view->card(hand, 0)) / 2, kSubPixel) << "hand " << hand;
        const engine::Sprite* type = m_view->typeLabel(hand);
        ASSERT_NE(type, nullptr) << "hand " << hand;
        EXPECT_FLOAT_EQ(type->getTextureRect().x, type->getTextureRect().width * columns[hand]) << "hand " << hand;
    }
    EXPECT_NEAR(faceDown, spread(1), kSubPixel);
    // The first and second doors won, and so did the corner between them.
    for (const char* name : {"Image_win_shunmen", "Image_win_duimen", "Image_win_shunjiao"})
        EXPECT_TRUE(shown(name)) << name;
    // The third door lost, and both remaining pairs of doors include it. A pair with one winning
    // door gets no winning picture, just as it pays nothing.
    for (const char* name : {"Image_win_daomen", "Image_win_qiao", "Image_win_daojiao"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("Panel_end"));
    EXPECT_EQ(m_engine->records().size(), 1u);
}

TEST_F(PaiGowView, TheFreePhaseStopsADealCutShort) {
    endRound();
    // Five seconds fall inside the show, and the assertion below makes sure of it. If the show
    // were already over, the rest of the test would prove nothing about stopping it.
    run(5);
    ASSERT_TRUE(m_view->showRunning());
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    // A show left alone is over within 17.6 seconds in the test above. Together with the 5 already
    // run this makes 20, so a step of the deal that survived the stop would have had time to put
    // its cards or labels back.
    run(15);
    // Dividing by 2 gives the hand and the remainder the card in it: index 5 is the second card of
    // hand 2.
    for (std::size_t index = 0; index < kTableCards; ++index)
        EXPECT_FALSE(m_view->card(index / 2, index % 2)->isVisible()) << "card " << index;
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        EXPECT_EQ(m_view->typeLabel(hand), nullptr) << "hand " << hand;
    for (const char* name : {"Image_win_shunmen", "Image_win_duimen", "Image_win_shunjiao"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(shown("Panel_end"));
    EXPECT_EQ(m_engine->records().size(), 1u) << "the round still enters the history, once";
}

TEST_F(PaiGowView, JoiningInTheResultShowsEveryHandOpenAtItsPlace) {
    // The snapshot arrives on a screen that is in the middle of betting, so it has to replace that
    // state as well as fill an empty one.
    ASSERT_TRUE(scene(GS_GAME_END, recordBytes(CMD_S_StatusPlay{.lUserMaxScore = 1'000'000,
                                                                .cbTableCardArray = kCards,
                                                                .wBankerUser = kNoChair,
                                                                .cbTimeLeave = 12,
                                                                .cbGameStatus = GS_GAME_END})));
    // A single step is enough, because a player who joins late gets the finished picture and no
    // deal is played.
    step();
    for (std::size_t hand = 0; hand < kHandCount; ++hand) {
        EXPECT_EQ(m_view->card(hand, 1)->getViewCardData(), kCards[hand * 2 + 1]) << "hand " << hand;
        EXPECT_NEAR(spread(hand), drawnWidth(m_view->card(hand, 0)) / 2, kSubPixel) << "hand " << hand;
        EXPECT_NE(m_view->typeLabel(hand), nullptr) << "hand " << hand;
    }
}

TEST_F(PaiGowView, TheSixAreasStandApartOnTheFelt) {
    // The felt's gold line runs this far above the bottom of the design; the player's bar lies below it.
    constexpr float kFeltBottom = 192;
    // The names are in one list so that the second loop can name both areas of a pair that
    // overlaps.
    constexpr std::array kAreas{"Button_shunmen", "Button_shunjiao", "Button_qiao",
                                "Button_duimen",  "Button_daomen",   "Button_daojiao"};
    std::vector<engine::Rect> boxes;
    for (const char* name : kAreas) {
        const engine::Node* area = m_view->getChildByName(name);
        ASSERT_NE(area, nullptr) << name;
        boxes.push_back(area->getBoundingBox());
        EXPECT_GE(boxes.back().y, kFeltBottom) << name << " runs over the table's edge";
    }
    // Starting at one + 1 compares each pair once and no area with itself: 15 pairs for six areas.
    for (std::size_t one = 0; one < boxes.size(); ++one)
        for (std::size_t other = one + 1; other < boxes.size(); ++other)
            EXPECT_FALSE(boxes[one].intersects(boxes[other])) << kAreas[one] << " meets " << kAreas[other];
}

TEST_F(PaiGowView, ABankerListRowKeepsTheNameClearOfTheGold) {
    // Both ends of the row are pushed to the extreme: 31 of the widest letter, one less than the
    // name field's 32 units, beside a gold of twelve digits.
    m_kernel.seat(8, 20, 1, 123'456'789'012).GetUserInfo()->szNickName = std::string(31, 'W');
    m_kernel.seat(9, 21, 1, 600'000).GetUserInfo()->szNickName = "ab";
    // The apply record carries just a chair, so name and gold come from the seats filled above,
    // which is why these must be there first.
    for (const ChairId chair : {8, 9})
        ASSERT_TRUE(game(SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{chair})));
    auto* list = m_view->getChildByName<engine::ui::ListView>("ListView_bankerlist");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        // The row's first child is the name and its second the gold. The name has to end before
        // the gold begins, and the gold has to end inside the list.
        const auto& parts = list->getItem(index)->getChildren();
        ASSERT_EQ(parts.size(), 2u);
        const engine::Rect name = parts[0]->getBoundingBox();
        const engine::Rect gold = parts[1]->getBoundingBox();
        EXPECT_LT(name.x + name.width, gold.x) << "row " << index;
        EXPECT_LE(gold.x + gold.width, list->getContentSize().width) << "row " << index;
    }
    // Fitting the long name may shrink it, but that must not touch a row where the name has room.
    EXPECT_FLOAT_EQ(list->getItem(1)->getChildren()[0]->getScale(), 1) << "a short name keeps its size";
}

} // namespace
} // namespace test
