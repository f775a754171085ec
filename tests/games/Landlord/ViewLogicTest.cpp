/*
 * Checks the Landlord rules that need no screen: which cards a sweep or tap raises, what a
 * one-card hand does, how the trustee bids, and which sound, title or text a value yields.
 * TurnFlow and TrusteePlay remember earlier calls, so the order of lines matters in their tests. A
 * card is a byte whose low four bits give the rank (0x0D is a king), while the high bits tell
 * equal ranks apart.
 */
#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/NetTips.h"
#include "Classes/Games/Landlord/PlayerDetail.h"
#include "Classes/Games/Landlord/PlayerRanks.h"
#include "Classes/Games/Landlord/PlayerTips.h"
#include "Classes/Games/Landlord/SettlementView.h"
#include "Classes/Games/Landlord/SmartSelect.h"
#include "Classes/Games/Landlord/TrusteePlay.h"
#include "Classes/Games/Landlord/TurnFlow.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <gtest/gtest.h>

using namespace LANDLORD;

namespace {

// The last argument of choose holds the cards to beat and is empty on a lead. An empty result
// leaves the touched cards to the ordinary toggle.
TEST(LandlordSmartSelect, ASweepWhileLeadingRaisesTheLongestRun) {
    // 3-4-5-6-7-9-9 is no shape; its longest run is the straight 3-7.
    const CardList hand = {0x19, 0x09, 0x07, 0x06, 0x05, 0x04, 0x03, 0x2D};
    // The missing 8 ends the run at the 7, so 3-4-5-6-7 gives five cards against two for the pair
    // of nines.
    const CardList swept = {0x19, 0x09, 0x07, 0x06, 0x05, 0x04, 0x03};
    const auto chosen = SmartSelect::choose(hand, {}, swept, {});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (CardList{0x03, 0x04, 0x05, 0x06, 0x07}));
    // A sweep that already is a shape toggles as usual, and so does a single tap while leading.
    EXPECT_FALSE(SmartSelect::choose(hand, {}, CardList{0x07, 0x06, 0x05, 0x04, 0x03}, {}));
    EXPECT_FALSE(SmartSelect::choose(hand, {}, CardList{0x2D}, {}));
}

TEST(LandlordSmartSelect, RunsOfPairsAndTriplesCountByCards) {
    // Length counts cards, so 3-3-4-4-5-5 is a run of six. Q-K-A alone is too short for a
    // straight, while 10-J-Q-K-A is long enough because the ace ranks above the king despite its
    // byte 0x01.
    const struct {
        CardList cards;
        CardList run;
    } cases[] = {
        {{0x03, 0x13, 0x04, 0x14, 0x05, 0x15, 0x09}, {0x13, 0x03, 0x14, 0x04, 0x15, 0x05}},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x08}, {0x23, 0x13, 0x03, 0x24, 0x14, 0x04}},
        // 2 and the jokers never join a run: K-A-2 is not one.
        {{0x0C, 0x0D, 0x01, 0x02, 0x4E}, {}},
        {{0x0A, 0x0B, 0x0C, 0x0D, 0x01}, {0x0A, 0x0B, 0x0C, 0x0D, 0x01}},
    };
    // longestRun gets its cards in the order of sortCardList. Its answer and the expected run are
    // then both sorted by byte, so a case fixes which cards belong to the run, not their order.
    for (const auto& c : cases) {
        CardList sorted = c.cards;
        CGameLogic::sortCardList(sorted);
        CardList run = SmartSelect::longestRun(sorted);
        CardList expected = c.run;
        std::sort(run.begin(), run.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(run, expected);
    }
}

TEST(LandlordSmartSelect, AJokerTappedAgainstAPairRaisesTheRocket) {
    const CardList hand = {kBigJoker, kSmallJoker, 0x05, 0x15, 0x08};
    const CardList pair = {0x1D, 0x0D};
    const auto chosen = SmartSelect::choose(hand, {}, CardList{kSmallJoker}, pair);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (CardList{kBigJoker, kSmallJoker}));
    // Against a single the joker alone beats it, so the tap toggles.
    EXPECT_FALSE(SmartSelect::choose(hand, {}, CardList{kSmallJoker}, CardList{0x0D}));
    // A sweep facing a pair that holds no play of its size takes the first hint.
    const auto swept = SmartSelect::choose(hand, {}, CardList{0x05, 0x15, 0x08}, CardList{0x03, 0x13});
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->size(), 2u);
}

TEST(LandlordTurn, OneCardLeftPlaysOrPassesAtOnce) {
    TurnFlow turn;
    EXPECT_EQ(turn.ownTurn(CardList{0x05}, true), OwnTurn::PlayLastCard);
    // The king stays the card to beat below: a 5 loses to it and passes, a 2 outranks it and is
    // played. Holding 2 and 5 the player still has a choice, so the row shows.
    turn.setLastPlayed(CardList{0x0D});
    EXPECT_EQ(turn.ownTurn(CardList{0x05}, false), OwnTurn::PassAtOnce);
    EXPECT_EQ(turn.ownTurn(CardList{0x02}, false), OwnTurn::PlayLastCard);
    EXPECT_EQ(turn.ownTurn(CardList{0x02, 0x05}, false), OwnTurn::ShowRow);
    // The two jokers alone are the rocket, whatever lies on the table.
    EXPECT_EQ(searchPoker(CardList{kSmallJoker, kBigJoker}, CardList{0x05, 0x15, 0x25, 0x35}).size(), 1u);
}

TEST(LandlordTrustee, PassesThreeBidTurnsAndBidsOnePointOnTheFourth) {
    TrusteePlay trustee;
    std::vector<int> bids;
    // nextBid is asked only from the fourth turn on. That turn yields 1 and the count starts over,
    // so the fifth is a first turn again: 255, no bid, and a count of 1 after five raises.
    for (int turn = 0; turn < 5; ++turn) {
        trustee.raiseCallCount();
        if (turn >= 3) bids.push_back(trustee.nextBid());
    }
    EXPECT_EQ(bids, (std::vector<int>{1, 255}));
    EXPECT_EQ(trustee.callCount(), 1);
    EXPECT_FALSE(TrusteePlay::nextPlay(CardList{0x03}, CardList{0x02}));
    EXPECT_EQ(TrusteePlay::nextPlay(CardList{0x03, 0x13}, CardList{})->cardCount, 2)
        << "a lead plays the lowest rank whole";
}

TEST(LandlordSounds, PlaysSpeakTheirShapeInTheSeatsVoice) {
    const struct {
        CardList cards;
        const char* voice;
    } cases[] = {
        {{0x0A}, "ddz_10.mp3"},
        {{0x1D, 0x0D}, "ddz_kk.mp3"},
        {{0x01}, "ddz_a.mp3"},
        {{kSmallJoker}, "ddz_xiaowang.mp3"},
        {{kBigJoker}, "ddz_dawang.mp3"},
        {{0x03, 0x13, 0x23, 0x04}, "ddz_3dai1.mp3"},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24, 0x05, 0x06}, "ddz_feiji.mp3"},
        {{0x03, 0x13, 0x23, 0x04, 0x14, 0x24}, "ddz_feiji.mp3"},
        {{0x07, 0x17, 0x27, 0x37}, "ddz_zhadan.mp3"},
        {{kSmallJoker, kBigJoker}, "ddz_huojian.mp3"},
        {{0x03, 0x05}, ""},
    };
    // The first card labels a failed case, so a case needs at least one card: front() on an empty
    // list is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(outCardVoice(c.cards), c.voice) << int(c.cards.front());
    EXPECT_EQ(soundPath("ddz_1fen.mp3", voiceOf(1)), "man/ddz_1fen.mp3");
    EXPECT_EQ(soundPath("ddz_1fen.mp3", voiceOf(0)), "woman/ddz_1fen.mp3");
    EXPECT_EQ(soundPath("ddz_alarm.mp3", Voice::Effect), "sound/ddz_alarm.mp3");
    EXPECT_EQ(tipVoice(TipKind::Pass, false), "ddz_buyao.mp3");
    EXPECT_EQ(tipVoice(TipKind::Pass, true), "ddz_yaobuqi.mp3");
    EXPECT_EQ(tipPicture(TipKind::CannotBeat), "ddz_tips_no_bigger_pre.png");
}

TEST(LandlordRanks, TitlesWealthAndRates) {
    // A bound belongs to the lower title: 50 still has the first one and 51 the next.
    EXPECT_EQ(getMaterTitle(50), "平民百姓");
    EXPECT_EQ(getMaterTitle(51), "少林弟子");
    EXPECT_EQ(getMaterTitle(10000), "无敌圣者");
    EXPECT_EQ(getMaterTitle(10001), "三界贤君");
    EXPECT_EQ(getMaterTitle(-5), "平民百姓");
    EXPECT_EQ(wealthClass(-1), "贫穷");
    EXPECT_EQ(wealthClass(100'000), "土豪");
    // The cast comes before the shift because shifting a 32-bit int by 33 is undefined; the wealth
    // itself, 8,589,934,592, needs 64 bits.
    EXPECT_EQ(wealthClass(std::int64_t(1) << 33), "富翁");
    EXPECT_EQ(ratePercent(0, 0, 0, 0), 0);
    // Four ones give 33, one part in three, so the total is not the sum of all four.
    EXPECT_EQ(ratePercent(1, 1, 1, 1), 33);
    EXPECT_EQ(winRateClass(0), "低");
    EXPECT_EQ(winRateClass(70), "高");
    // Fleeing nearly every game is a high flee rate, never "零".
    EXPECT_EQ(fleeRateClass(90), "高");
    EXPECT_EQ(fleeRateClass(100), "高");
    EXPECT_EQ(fleeRateClass(29), "低");
}

TEST(LandlordDetail, NicknamesShowAsStored) {
    tagUserInfo user;
    user.szNickName = "小明";
    user.lScore = 50'000;
    user.dwWinCount = 9;
    user.dwFleeCount = 91;
    // The second argument lets the stored name through, the third the wealth: 50,000 reads as a
    // class only when the third is true.
    const PlayerDetailValues other = detailValues(user, true, false);
    EXPECT_EQ(other.nickname, "小明");
    EXPECT_EQ(other.wealth, "未知");
    EXPECT_EQ(other.fleeRate, "高");
    EXPECT_EQ(other.winRate, "低");
    EXPECT_EQ(detailValues(user, true, true).wealth, "平民");
    EXPECT_EQ(detailValues(user, false, false).nickname, "游戏玩家");
    user.szNickName = "";
    EXPECT_EQ(detailValues(user, true, false).nickname, "游戏玩家");
}

TEST(LandlordBanner, MarkupColoursSegments) {
    // The marker /<1/> is cut out and colours the text after it, while a lone slash stays ordinary
    // text.
    const auto segments = parseTipsMarkup("abc/<1/>def");
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].text, "abc");
    EXPECT_NE(segments[0].colour, 1);
    EXPECT_EQ(segments[1].text, "def");
    EXPECT_EQ(segments[1].colour, 1);
    EXPECT_EQ(parseTipsMarkup("a/b")[0].text, "a/b");
    EXPECT_EQ(parseTipsMarkup(std::string(150, 'x'))[0].text.size(), 100u);
}

TEST(LandlordSettlement, FigureAndScoreTexts) {
    // The flags are lord and win, in that order; the last argument picks the woman for 0 and the
    // man for 1.
    EXPECT_EQ(settlementFigure(false, true, 0), "ddz_rule_aux_women_farmer_win.png");
    EXPECT_EQ(settlementFigure(true, false, 1), "ddz_rule_aux_man_lord_fail.png");
    EXPECT_EQ(settlementScore(12), "+12.00");
    EXPECT_EQ(settlementScore(-6.5), "-6.50");
}

} // namespace
