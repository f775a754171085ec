// The baccarat table's real screen on the built pack, driven through its engine and its clock: the deal with its
// third cards and tips, the result panel, the points panel, the blinking areas and the history, and what the free
// phase and a late entry leave of them.

#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/GameClientView.h"
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/PKCard.h"
#include "engine/ui/Text.h"
#include "tests/games/BankerTable/TableScreenKit.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace BACCARATNEW;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr ChairId kOwn = 5;
constexpr Score kGold = 1'000'000;
constexpr Score kStake = 1'000;
/// Player 2♦ 3♣ then 4♦ (9, a natural); banker K♦ 3♠ then 2♥ (5): both draw, each after its tip, and the player
/// wins areas 0 (player) and 3 (player natural).
constexpr HandCounts kCounts{3, 3};
constexpr TableCards kCards{{{0x02, 0x13, 0x04}, {0x0D, 0x33, 0x22}}};

class BaccaratView : public tables::TableScreen<CGameClientEngine, CGameClientView, &createGameClientView, &viewOf> {
protected:
    void SetUp() override {
        TableScreen::SetUp();
        m_kernel.seat(kOwn, 10, 1, kGold);
        m_scene->addChild(m_view);
    }
    /// Free, then betting with the system banking, and the player's chip on the player's area.
    void betOnThePlayer() {
        ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                                .lPlayFreeSocre = kGold,
                                                                .wBankerUser = kNoChair,
                                                                .lBankerScore = 100'000'000,
                                                                .bEnableSysBanker = true,
                                                                .lAreaLimitScore = 50'000'000})));
        ASSERT_TRUE(game(SUB_S_GAME_START, recordBytes(CMD_S_GameStart{.cbTimeLeave = 10,
                                                                       .wBankerUser = kNoChair,
                                                                       .lBankerScore = 100'000'000,
                                                                       .lPlayBetScore = kGold,
                                                                       .lPlayFreeSocre = kGold})));
        ASSERT_EQ(m_engine->placeBet(AREA_XIAN, kStake), BetResult::Sent);
        ASSERT_TRUE(
            game(SUB_S_PLACE_JETTON,
                 recordBytes(CMD_S_PlaceJetton{.wChairID = kOwn, .cbJettonArea = AREA_XIAN, .lJettonScore = kStake})));
    }
    void endRound() {
        CMD_S_GameEnd end{.cbTimeLeave = 20, .cbCardCount = kCounts, .cbTableCardArray = kCards};
        end.lPlayScore[AREA_XIAN] = kStake;
        end.lPlayAllScore = kStake;
        end.lBankerScore = -kStake;
        ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(end)));
    }
    /// A second of the result clock: the frame's clock shows it and the engine hears it, and the second passes.
    void second(std::uint32_t left) {
        m_view->SetUserClock(m_engine->SwitchViewChairID(kOwn), static_cast<std::uint16_t>(left));
        m_engine->OnEventGameClockInfo(kOwn, left, IDI_DISPATCH_CARD);
        run(1);
    }
    template <class T = engine::Node> T* named(std::string_view name) const { return m_view->getChildByName<T>(name); }
    std::string text(std::string_view name) const { return named(name)->describeText(); }
    bool shown(std::string_view name) const { return named(name)->isVisible(); }
    std::size_t cardsOnTheLayer() const {
        std::size_t count = 0;
        for (const auto& child : m_view->resultLayer()->getParent()->getChildren())
            if (dynamic_cast<const CPKCard*>(child.get())) ++count;
        return count;
    }
    const engine::Node* natural(int tag) const { return m_view->resultLayer()->getChildByTag(tag); }
};

TEST_F(BaccaratView, AWholeRoundDealsThirdCardsAfterTheirTipsAndShowsTheResultOnce) {
    betOnThePlayer();
    endRound();
    run(4);
    // The first four cards are down; the player's third comes after its tip.
    EXPECT_EQ(m_view->cardsShown(), 4u);
    for (std::uint32_t left = 19; left > 14; --left)
        second(left);
    EXPECT_EQ(text("Text_tip_0"), "闲5点，庄3点，闲继续拿牌");
    EXPECT_EQ(text("Text_tip_1"), "闲第三张牌4点，庄3点，庄继续拿牌");
    EXPECT_EQ(m_view->cardsShown(), 6u);
    EXPECT_EQ(m_view->resultLayer()->getPosition(), engine::Vec2(0, 0));
    second(14);

    // The player's nine is the natural's picture, the banker's five digits; the player's mark and captions.
    ASSERT_NE(natural(2222), nullptr);
    EXPECT_EQ(natural(1111), nullptr);
    EXPECT_TRUE(shown("Font_points_1"));
    EXPECT_EQ(text("Font_points_1"), "5");
    EXPECT_FALSE(shown("Font_points_0"));
    EXPECT_TRUE(shown("Sprite_winner_0"));
    EXPECT_FALSE(shown("Sprite_winner_1"));
    EXPECT_FALSE(shown("Sprite_winner_2"));
    EXPECT_EQ(m_view->fireworks(), 1u);
    // The points panel: both hands, the own result on each area and in all.
    EXPECT_EQ(text("Font_panel_points_0"), "9");
    EXPECT_EQ(text("Font_panel_points_1"), "5");
    EXPECT_EQ(text("Text_result_0"), "1000");
    EXPECT_EQ(text("Text_result_2"), "0");
    EXPECT_EQ(text("Text_result_total"), "1000");
    // The player's area and the player natural blink; no other.
    const std::array<const char*, kAreaCount> highlights{"Sprite_2", "Sprite_4", "Sprite_7", "Sprite_1",
                                                         "Sprite_6", "Sprite_5", "Sprite_3", "Sprite_8"};
    for (std::uint8_t area = 0; area < kAreaCount; ++area)
        EXPECT_EQ(named(highlights[area])->getNumberOfRunningActions() > 0, area == AREA_XIAN || area == AREA_XIAN_TIAN)
            << "area " << int(area);
    // One history entry, the stake back with the win, shown in the player's box.
    EXPECT_EQ(m_engine->history().shown().size(), 1u);
    EXPECT_EQ(text("Text_player_count"), "1");
    EXPECT_EQ(m_engine->ownGold(), kGold + kStake);
    EXPECT_EQ(text("Text_4"), "1001000");

    // The screen reads the clock on its own second, and the panels take a second to leave.
    for (std::uint32_t left = 13; left > 4; --left)
        second(left);
    EXPECT_EQ(m_engine->history().shown().size(), 1u) << "the result shows once";
    // At 6 s the result panel leaves with the cards and the points panel.
    EXPECT_EQ(m_view->cardsShown(), 0u);
    EXPECT_EQ(cardsOnTheLayer(), 0u);
    EXPECT_EQ(m_view->resultLayer()->getPosition().y, CGameClientView::kDesign.height);
    EXPECT_LT(m_view->pointsPanel()->getPosition().x, -CGameClientView::kDesign.width / 2);
    // The free phase brings the points panel back, with the round's figures.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    run(1.1f);
    EXPECT_EQ(m_view->pointsPanel()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(text("Text_result_total"), "1000");
}

TEST_F(BaccaratView, TheFreePhaseStopsADealCutShortAndLeavesNothingOver) {
    betOnThePlayer();
    endRound();
    run(2.1f);
    ASSERT_GT(cardsOnTheLayer(), 0u);
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    run(12);
    EXPECT_EQ(cardsOnTheLayer(), 0u) << "no card, not even one that was flying";
    EXPECT_EQ(m_view->cardsShown(), 0u);
    EXPECT_EQ(text("Text_tip_0"), "");
    EXPECT_EQ(text("Text_tip_1"), "");
    EXPECT_EQ(m_view->resultLayer()->getPosition().y, CGameClientView::kDesign.height);
    EXPECT_EQ(m_view->fireworks(), 0u);
    EXPECT_EQ(m_view->chipsOn(AREA_XIAN), 0u);
    EXPECT_FALSE(shown("Sprite_winner_0"));
}

TEST_F(BaccaratView, AResultPhaseShorterThanTheDealLeavesNoCardAfterThePanelWent) {
    betOnThePlayer();
    CMD_S_GameEnd end{.cbTimeLeave = 8, .cbCardCount = kCounts, .cbTableCardArray = kCards};
    ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(end)));
    for (std::uint32_t left = 8; left >= 6; --left)
        second(left);
    ASSERT_LT(m_view->cardsShown(), 6u) << "the deal was still running at 6 s";
    // At 6 s the panel leaves with every card, and the deal stops: none lands later.
    second(5);
    second(4);
    EXPECT_EQ(cardsOnTheLayer(), 0u);
    EXPECT_EQ(m_view->cardsShown(), 0u);
}

TEST_F(BaccaratView, JoiningInTheResultLaysTheCardsAndShowsTheResultWithoutAHistoryEntry) {
    CMD_S_StatusPlay play{.cbTimeLeave = 10,
                          .cbGameStatus = GS_GAME_END,
                          .lPlayBetScore = kGold,
                          .lPlayFreeSocre = kGold,
                          .lPlayAllScore = -kStake,
                          .wBankerUser = kNoChair,
                          .lBankerScore = 100'000'000,
                          .bEnableSysBanker = true,
                          .lAreaLimitScore = 50'000'000,
                          .cbCardCount = kCounts,
                          .cbTableCardArray = kCards};
    play.lAllBet[AREA_ZHUANG] = 30'000;
    play.lPlayScore[AREA_ZHUANG] = -kStake;
    ASSERT_TRUE(scene(GS_GAME_END, recordBytes(play)));
    step();
    EXPECT_EQ(text("ptiCkerTime"), "开牌时间:");
    EXPECT_EQ(m_view->cardsShown(), 6u);
    EXPECT_EQ(m_view->resultLayer()->getPosition(), engine::Vec2(0, 0));
    EXPECT_NE(natural(2222), nullptr);
    EXPECT_TRUE(shown("Sprite_winner_0"));
    EXPECT_EQ(text("Text_result_2"), "-1000");
    EXPECT_EQ(text("Text_result_total"), "-1000");
    EXPECT_EQ(m_view->chipsOn(AREA_ZHUANG), 3u) << "30,000 as three chips of 10,000";
    EXPECT_EQ(m_engine->history().shown().size(), 0u);
    // The clock going on does not show the result a second time.
    second(9);
    EXPECT_EQ(m_engine->history().shown().size(), 0u);
    // The player's results are on the points panel, which the result brings in.
    run(0.1f);
    EXPECT_EQ(m_view->pointsPanel()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BaccaratView, ASeatTakenDuringBettingSeesTheAreaTotalsAndItsFirstResult) {
    CMD_S_StatusPlay play{.cbTimeLeave = 8,
                          .cbGameStatus = GS_PLACE_JETTON,
                          .lPlayBetScore = kGold,
                          .lPlayFreeSocre = kGold,
                          .wBankerUser = kNoChair,
                          .lBankerScore = 100'000'000,
                          .bEnableSysBanker = true,
                          .lAreaLimitScore = 50'000'000};
    play.lAllBet[AREA_XIAN] = 30'000;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, recordBytes(play)));
    ASSERT_EQ(m_engine->placeBet(AREA_XIAN, kStake), BetResult::Sent);
    // Everybody's total in picture digits above the area's centre, the player's own below, both on the area.
    const engine::Node* area = named("Sprite_2");
    const auto* all = named<MBitmapFont>("Font_all_0");
    const auto* own = named<MBitmapFont>("Font_own_0");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(all->describeText(), "31000");
    EXPECT_EQ(own->describeText(), "1000");
    EXPECT_TRUE(all->isVisible() && own->isVisible());
    EXPECT_FALSE(shown("Font_all_1"));
    EXPECT_GT(all->getPositionY(), area->getPositionY());
    EXPECT_LT(own->getPositionY(), area->getPositionY());
    for (const auto* label : {all, own})
        EXPECT_TRUE(area->getBoundingBox().contains(label->getPosition()));

    // No free phase brought the points panel in: the result does.
    endRound();
    for (std::uint32_t left = 19; left >= 14; --left)
        second(left);
    run(0.1f);
    EXPECT_EQ(m_view->pointsPanel()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(text("Text_result_total"), "1000");
}

} // namespace
} // namespace test
