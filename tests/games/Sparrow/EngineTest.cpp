/*
 * Feeds encoded server messages to the mahjong engine and checks what it tells its view, what it
 * sends back and which state it keeps. A recording view stands in for the screens: each call it
 * gets becomes a line of text in its log, and its table holds the hand, the clock and the win
 * flags. A fake kernel supplies the four players and the game status and collects outgoing
 * messages. Tests usually deal first, clear the log, send one or more messages and then search the
 * log, so a line left from an earlier step can satisfy a later check unless the log is cleared.
 */
#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "tests/games/Sparrow/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace XZDDSPARROW;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The own player on chair 2 (the fake kernel's view seats are the chairs), three others around.
class SparrowEngine : public ::testing::Test {
protected:
    // The raw pointer is taken before the view moves into the engine, which owns it from then on.
    // The kernel is attached before initialisation, and the log is cleared at the end so that a
    // test sees only the calls it causes. EXPECT is used because ASSERT returns from the function,
    // which a constructor does not allow.
    SparrowEngine() {
        auto view = std::make_unique<test::SparrowRecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kOwnSeat, 10, 1, 500);
        for (const std::uint16_t chair : {0, 1, 3})
            m_kernel.seat(chair, 20 + chair, 0, 700);
        EXPECT_TRUE(m_engine->OnInitGameEngine());
        m_view->calls.clear();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    // Deals thirteen fixed tiles, all different, and a fourteenth byte that counts only when the
    // own player is the banker. The high half of a tile byte is its suit and the low half its
    // number, so 0x19 is the nine of suit 1. The log still holds the deal afterwards.
    void start(ChairId banker, std::uint8_t fourteenth = 0) {
        CMD_S_GameStart start{.wBankerUser = banker};
        start.cbCardData = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, fourteenth};
        ASSERT_TRUE(game(SUB_S_GAME_START, test::recordBytes(start)));
    }
    /// What the player sent last: its sub and its bytes.
    std::pair<std::uint16_t, Bytes> lastSent() const {
        if (m_kernel.sent.empty()) return {0, {}};
        return {m_kernel.sent.back().sub, m_kernel.sent.back().data};
    }

    test::FakeKernel m_kernel;
    test::SparrowRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(SparrowEngine, TheGateWrongSizesAndUnknownSubs) {
    // This engine never gets a kernel, so its gate stays closed: even a well-formed dice message
    // is refused.
    auto closed = std::make_unique<CGameClientEngine>(std::make_unique<test::SparrowRecordingView>());
    const Bytes dice{1, 2};
    EXPECT_FALSE(closed->OnEventGameMessage(SUB_S_SICE, dice.data(), dice.size())) << "before the engine starts";
    EXPECT_FALSE(closed->OnEventSceneMessage(GS_MJ_FREE, false, nullptr, 0));

    // Messages with a fixed layout are refused at a wrong size, before their fields are read. The
    // bytes are all 1 so that the size is what differs, not an empty content.
    const struct {
        std::uint16_t sub;
        std::size_t size;
    } wrong[] = {{SUB_S_GAME_START, 25},    {SUB_S_OUT_CARD, 4}, {SUB_S_SEND_CARD, 4}, {SUB_S_OPERATE_NOTIFY, 5},
                 {SUB_S_OPERATE_RESULT, 7}, {SUB_S_SICE, 1},     {SUB_S_GAME_END, 905}};
    for (const auto& message : wrong)
        EXPECT_FALSE(game(message.sub, Bytes(message.size, 1))) << message.sub << " of " << message.size;
    // These are the lenient cases: the return value says the message was handled, though it is too
    // short, unused or unknown. The empty log afterwards shows that neither the refused nor the
    // ignored ones reached the view.
    EXPECT_TRUE(game(SUB_S_CHANGE_CARD_USER, Bytes(1, 0))) << "short: taken and ignored";
    EXPECT_TRUE(game(SUB_S_CHANGE_CARD_RESULT, Bytes(4, 0)));
    EXPECT_TRUE(game(SUB_S_TRUSTEE, Bytes(9, 0)));
    EXPECT_TRUE(game(SUB_S_LISTEN, {}));
    EXPECT_TRUE(game(111, {}));
    EXPECT_TRUE(m_view->calls.empty());
    // A play scene of the wrong size and an unknown status are both refused, while the free scene
    // needs no payload. It shows the ready button and gives chair 2 a clock of 20 seconds.
    EXPECT_FALSE(scene(GS_MJ_PLAY, Bytes(344, 0)));
    EXPECT_FALSE(scene(7, {}));
    EXPECT_TRUE(scene(GS_MJ_FREE, {}));
    EXPECT_TRUE(m_view->called("readyButton"));
    EXPECT_TRUE(m_view->called("time 2 20"));
    EXPECT_EQ(m_view->table.purpose, ClockPurpose::Ready);
}

TEST_F(SparrowEngine, TheDealAndTheExchange) {
    // Set as if left over from the round before, since a new deal has to clear it.
    m_view->table.hasWon = true;
    // Chair 1 is the banker and 0x55 is no tile. The deal is still accepted, because the
    // fourteenth byte is looked at only for the banker's own hand; place 13 stays 0 and the counts
    // add up to 13.
    start(1, 0x55);
    EXPECT_EQ(m_kernel.GetGameStatus(), GS_MJ_PLAY);
    EXPECT_FALSE(m_view->table.hasWon);
    EXPECT_EQ(m_view->table.banker, 1);
    EXPECT_EQ(m_view->table.hand[13], 0) << "the fourteenth byte is no tile of a player's";
    EXPECT_EQ(m_view->table.counts[CGameLogic::SwitchToCardIndex(std::uint8_t(0x11))], 1);
    EXPECT_EQ(CGameLogic::GetCardCount(m_view->table.counts), 13u);
    EXPECT_TRUE(m_view->called("deal"));
    EXPECT_EQ(m_view->table.purpose, ClockPurpose::Exchange);

    // The two dice reach the view in the opposite order to their bytes.
    ASSERT_TRUE(game(SUB_S_SICE, Bytes{5, 2}));
    EXPECT_TRUE(m_view->called("dice 2 5"));

    // The player gave 0x01, 0x02 and 0x03; places 12, 11 and 10 fill their places.
    m_view->table.given = {0x01, 0x02, 0x03};
    // Another player's exchange only sets that player's marker. The own hand changes when the
    // message names chair 2.
    ASSERT_TRUE(game(SUB_S_CHANGE_CARD_USER, test::recordBytes(CMD_S_ChangeCardUser{.wChairID = 0})));
    EXPECT_TRUE(m_view->called("marker 0 true"));
    EXPECT_FALSE(m_view->called("hand"));
    ASSERT_TRUE(game(SUB_S_CHANGE_CARD_USER, test::recordBytes(CMD_S_ChangeCardUser{.wChairID = 2})));
    EXPECT_TRUE(m_view->called("time 2 0"));
    // The tile at place 12, 0x21, goes to place 0, 0x19 from place 11 to place 1 and 0x18 from
    // place 10 to place 2. This leaves places 10 to 12 empty for the three tiles that arrive next.
    EXPECT_EQ(m_view->table.hand,
              (std::array<std::uint8_t, 14>{0x21, 0x19, 0x18, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0, 0, 0, 0}));
    ASSERT_TRUE(
        game(SUB_S_CHANGE_CARD_RESULT, test::recordBytes(CMD_S_ChangeCardResult{.cbCardData = {0x25, 0x26, 0x27}})));
    EXPECT_TRUE(m_view->called("marker 3 false"));
    EXPECT_EQ(m_view->table.hand[10], 0x25);
    EXPECT_EQ(m_view->table.hand[12], 0x27);
    // The exchange ends in the first turn, so the clock passes to the banker on chair 1.
    EXPECT_TRUE(m_view->called("time 1 10")) << "the banker's first discard";
    EXPECT_EQ(m_view->table.purposeChair, 1);
}

TEST_F(SparrowEngine, TheBankerRefusesADealWhoseFourteenthIsNoTileAndDrawsItAfterTheExchange) {
    // The own player is the banker here, so the fourteenth byte has to be a tile. With 0x00 the
    // whole deal is refused and nothing is shown.
    CMD_S_GameStart bad{.wBankerUser = 2};
    bad.cbCardData = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x00};
    EXPECT_FALSE(game(SUB_S_GAME_START, test::recordBytes(bad)));
    EXPECT_TRUE(m_view->calls.empty());
    // The valid fourteenth tile is held back during the exchange and shown as the newest tile only
    // when the result arrives, together with the banker's clock.
    start(2, 0x29);
    ASSERT_TRUE(
        game(SUB_S_CHANGE_CARD_RESULT, test::recordBytes(CMD_S_ChangeCardResult{.cbCardData = {0x25, 0x26, 0x27}})));
    EXPECT_TRUE(m_view->called("newest 2 0x29"));
    EXPECT_TRUE(m_view->called("time 2 15"));
}

TEST_F(SparrowEngine, DrawsOffersAndTheWonPlayersDiscards) {
    start(0);
    m_view->calls.clear();
    // The tile byte is 0 for another player's draw, so there is nothing to show but whose turn it
    // is.
    ASSERT_TRUE(game(SUB_S_SEND_CARD, test::recordBytes(CMD_S_SendCard{.cbCardData = 0, .wCurrentUser = 1})));
    EXPECT_EQ(m_view->calls, (std::vector<std::string>{"time 1 15"})) << "another's draw moves the clock only";
    EXPECT_TRUE(m_kernel.sent.empty());

    // A drawn tile that wins and kongs, a mask the tables did not list.
    ASSERT_TRUE(game(SUB_S_SEND_CARD,
                     test::recordBytes(CMD_S_SendCard{.cbCardData = 0x13, .cbActionMask = 80, .wCurrentUser = 2})));
    EXPECT_TRUE(m_view->called("newest 2 0x13"));
    EXPECT_TRUE(m_view->called("offer win kong"));
    EXPECT_EQ(m_view->table.kongCode, 16);
    EXPECT_EQ(m_view->table.operateTile, 0x13);
    EXPECT_EQ(m_view->table.hand[13], 0x13);

    m_view->calls.clear();
    // 104 is 64 + 32 + 8: win, kong and peng. The kong bit here is 32, and that is the code kept
    // for the answer.
    ASSERT_TRUE(
        game(SUB_S_OPERATE_NOTIFY, test::recordBytes(CMD_S_OperateNotify{.cbActionCard = 0x17, .cbActionMask = 104})));
    EXPECT_TRUE(m_view->called("offer win kong peng all")) << "win, kong and peng on one discard";
    EXPECT_EQ(m_view->table.kongCode, 32);
    EXPECT_EQ(m_view->table.purpose, ClockPurpose::Operate);
    EXPECT_TRUE(m_view->called("time 2 20"));

    // After a win the engine plays the drawn tile itself: 0x22 comes in and goes straight out as
    // SUB_C_OUT_CARD.
    m_view->table.hasWon = true;
    ASSERT_TRUE(game(SUB_S_SEND_CARD, test::recordBytes(CMD_S_SendCard{.cbCardData = 0x22, .wCurrentUser = 2})));
    EXPECT_EQ(lastSent(), (std::pair<std::uint16_t, Bytes>{SUB_C_OUT_CARD, {0x22}})) << "a won player discards at once";
    m_view->calls.clear();
    // A draw that wins again is the exception: the player is asked first, but may not pick another
    // tile.
    ASSERT_TRUE(game(SUB_S_SEND_CARD,
                     test::recordBytes(CMD_S_SendCard{.cbCardData = 0x23, .cbActionMask = 64, .wCurrentUser = 2})));
    EXPECT_TRUE(m_view->called("offer win"));
    EXPECT_FALSE(m_view->called("enabled true")) << "a won player's tiles stay disabled";
    // For a won player the discard is shown through the same call as another player's, not through
    // ownDiscard, which the next test gets for a player who has not won.
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 2, .cbOutCardData = 0x23})));
    EXPECT_TRUE(m_view->called("discard 2 0x23"));
    EXPECT_FALSE(m_view->called("ownDiscard 0x23"));
}

TEST_F(SparrowEngine, DiscardsAndOperationResultsGoToTheirSeats) {
    start(0);
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 2, .cbOutCardData = 0x05})));
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 3, .cbOutCardData = 0x06})));
    // The provider tells two kongs apart: WIK_GANG from chair 3 is a kong on a discard, while
    // chair 1 providing for itself is a concealed one. WIK_FILL adds to a peng, and WIK_NULL just
    // shows the tile as the newest.
    const struct {
        std::uint8_t code;
        ChairId provider;
        const char* shown;
    } results[] = {{WIK_PENG, 3, "peng 1 0x06 3"},        {WIK_GANG, 3, "kong 1 0x06 3"},
                   {WIK_GANG, 1, "concealedKong 1 0x06"}, {WIK_FILL, 1, "addedKong 1 0x06"},
                   {WIK_LEFT, 0, "chow 1 0x06 0"},        {WIK_NULL, 1, "newest 1 0x06"}};
    // The results are all sent before the first check, which works because the log keeps every
    // line and called searches the whole of it.
    for (const auto& r : results)
        ASSERT_TRUE(
            game(SUB_S_OPERATE_RESULT,
                 test::recordBytes(CMD_S_OperateResult{
                     .wOperateUser = 1, .wProvideUser = r.provider, .cbOperateCode = r.code, .cbOperateCard = 0x06})));
    for (const auto& r : results)
        EXPECT_TRUE(m_view->called(r.shown)) << r.shown;
    EXPECT_TRUE(m_view->called("ownDiscard 0x05"));
    EXPECT_TRUE(m_view->called("discard 3 0x06"));
    // A win of the own player is recorded by who gave the tile: chair 3 provided it, so entry 3
    // becomes 1.
    ASSERT_TRUE(game(SUB_S_OPERATE_RESULT, test::recordBytes(CMD_S_OperateResult{
                                               .wOperateUser = 2, .wProvideUser = 3, .cbOperateCode = WIK_CHI_HU})));
    EXPECT_EQ(m_view->table.wonFrom, (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
}

TEST_F(SparrowEngine, DiscardsMeldsAndWinsSpeakTheirLinesInThePlayersVoice) {
    // The own player (chair 2) is a man, the others women.
    start(0);
    m_view->calls.clear();
    // The file name comes from the tile byte: 0x01 is 1 of wan, 0x15 is 5 of tiao and 0x29 is 9 of
    // tong. The number after it is the speaker's gender, 1 for chair 2 and 0 for the others.
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 2, .cbOutCardData = 0x01})));
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 3, .cbOutCardData = 0x15})));
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 0, .cbOutCardData = 0x29})));
    const auto result = [&](ChairId chair, ChairId provider, std::uint8_t code) {
        ASSERT_TRUE(
            game(SUB_S_OPERATE_RESULT,
                 test::recordBytes(CMD_S_OperateResult{
                     .wOperateUser = chair, .wProvideUser = provider, .cbOperateCode = code, .cbOperateCard = 0x15})));
    };
    // An added kong and a kong on a discard share one line. A win speaks hu when another chair
    // gave the tile and zimo when the winner provided it, as the last two calls show.
    result(2, 3, WIK_PENG);
    result(1, 1, WIK_FILL);
    result(0, 3, WIK_GANG);
    result(3, 2, WIK_CHI_HU);
    result(2, 2, WIK_CHI_HU);
    // Only the spoken lines are compared, in order, since the same messages also log their
    // discards and melds.
    std::vector<std::string> spoken;
    for (const std::string& call : m_view->calls)
        if (call.starts_with("speak ")) spoken.push_back(call);
    EXPECT_EQ(spoken, (std::vector<std::string>{"speak 1_wan.mp3 1", "speak 5_tiao.mp3 0", "speak 9_tong.mp3 0",
                                                "speak peng.mp3 1", "speak gang.mp3 0", "speak gang.mp3 0",
                                                "speak hu.mp3 0", "speak zimo.mp3 1"}));
    // A byte outside the deck names nothing.
    m_view->calls.clear();
    // 0x31 would be number 1 of a fourth suit, for which there is no recording.
    ASSERT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 3, .cbOutCardData = 0x31})));
    EXPECT_FALSE(std::ranges::any_of(m_view->calls, [](const std::string& c) { return c.starts_with("speak"); }));
}

TEST_F(SparrowEngine, AChairThatIsNoChairIsSkipped) {
    start(0);
    m_view->calls.clear();
    // 4 is the first number past the four chairs. Such messages count as handled, so they return
    // true, but they must not reach the view or index a table by chair.
    const ChairId none = kNoChair;
    EXPECT_TRUE(game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = 4, .cbOutCardData = 0x05})));
    EXPECT_TRUE(game(SUB_S_SEND_CARD, test::recordBytes(CMD_S_SendCard{.cbCardData = 0x05, .wCurrentUser = none})));
    EXPECT_TRUE(game(SUB_S_CHANGE_CARD_USER, test::recordBytes(CMD_S_ChangeCardUser{.wChairID = 9})));
    // Either side can be bad: first the player who acts, then the provider, once as kNoChair and
    // once as 4. The win must not be recorded in any of them.
    for (const auto& [op, provider] : {std::pair<ChairId, ChairId>{none, 1}, {1, none}, {1, 4}})
        EXPECT_TRUE(game(
            SUB_S_OPERATE_RESULT,
            test::recordBytes(CMD_S_OperateResult{
                .wOperateUser = op, .wProvideUser = provider, .cbOperateCode = WIK_CHI_HU, .cbOperateCard = 0x05})));
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_EQ(m_view->table.wonFrom, (std::array<std::uint8_t, 4>{}));
}

// Builds a play scene by byte offset, independent of the engine's own record type except for its
// size. The mover is at 8, low byte first; discard counts start at 22 and discards at 26, 55 bytes
// a chair; the own count is at 246 and the hand at 247; meld counts start at 261 and meld records
// at 265. ownCount must not pass 14, or the hand would run into the meld counts.
Bytes playScene(std::uint16_t mover, std::uint8_t ownCount) {
    Bytes play(CMD_S_StatusPlay::kSize, 0);
    play[8] = std::uint8_t(mover), play[9] = std::uint8_t(mover >> 8);
    play[22 + 1] = 3;
    // Chair 1's discards begin one row of 55 bytes after chair 0's, so this is its first discard.
    play[26 + 55] = 0x05;
    play[246] = ownCount;
    // The numbers run from 0x01 to 0x09 and start over, so the tenth tile is 0x01 again.
    for (std::uint8_t i = 0; i < ownCount; ++i)
        play[247 + i] = std::uint8_t(0x01 + i % 9);
    play[261 + 0] = 1;
    play[265] = WIK_PENG, play[266] = 0x18;
    return play;
}

TEST_F(SparrowEngine, APlaySceneShowsEveryHandDiscardAndMeld) {
    // Ten tiles are a hand with no drawn tile in it, so the newest place is hidden; the fourteen
    // tiles of the second scene include one, and it stays. The mover 0xFFFF enables the own tiles
    // and starts the clock of chair 2.
    ASSERT_TRUE(scene(GS_MJ_PLAY, playScene(0xFFFF, 10)));
    EXPECT_TRUE(m_view->called("setHand 10"));
    EXPECT_TRUE(m_view->called("discards 1 3"));
    EXPECT_TRUE(m_view->called("discards 0 0"));
    EXPECT_TRUE(m_view->called("meld 0 8 0x18"));
    EXPECT_TRUE(m_view->called("meld 0 0 0x00")) << "the view skips the empty records";
    EXPECT_TRUE(m_view->called("others"));
    EXPECT_TRUE(m_view->called("enabled true")) << "0xFFFF names the own chair";
    EXPECT_TRUE(m_view->called("time 2 20"));
    EXPECT_TRUE(m_view->called("hideNewest"));

    m_view->calls.clear();
    // With chair 3 to move, the own tiles are disabled and the clock runs at that chair.
    ASSERT_TRUE(scene(GS_MJ_PLAY, playScene(3, 14)));
    EXPECT_TRUE(m_view->called("enabled false"));
    EXPECT_TRUE(m_view->called("time 3 20"));
    EXPECT_FALSE(m_view->called("hideNewest"));

    m_view->calls.clear();
    // The scene is taken, but a mover of 7 stops it before anything is drawn.
    EXPECT_TRUE(scene(GS_MJ_PLAY, playScene(7, 11)));
    EXPECT_TRUE(m_view->calls.empty()) << "a mover that is no chair";
}

TEST_F(SparrowEngine, TheGameEndConvertsOnlyTheResultTexts) {
    // A UTF-8 nickname passes as it is; the result texts arrive in GBK.
    m_kernel.GetTableUserItem(0)->GetUserInfo()->szNickName = "小明";
    CMD_S_GameEnd end;
    end.lGameScore = {-30, 0, 60, -30};
    // The message carries its texts in GBK, and the row must show them in UTF-8. The nickname
    // comes from the kernel already in UTF-8 and would be garbled by the same conversion.
    const std::string gbk = CMUtf8::utf8_gbk("自摸 清一色");
    std::copy(gbk.begin(), gbk.end(), end.szResultText[2].begin());
    // A long text is cut within the panel's slot at a character boundary.
    const std::string longGbk = CMUtf8::utf8_gbk(std::string(40, 'a') + "点炮点炮点炮点炮点炮点炮");
    std::copy(longGbk.begin(), longGbk.end(), end.szResultText[0].begin());
    // Put into play first, so that the free status checked below is a real change.
    m_kernel.SetGameStatus(GS_MJ_PLAY);
    ASSERT_TRUE(game(SUB_S_GAME_END, test::recordBytes(end)));
    EXPECT_EQ(m_kernel.GetGameStatus(), GS_MJ_FREE) << "the table is free until the next deal";
    EXPECT_EQ(m_view->endRows[2].text, "自摸 清一色");
    // A score that is not negative gets a plus sign, zero included.
    EXPECT_EQ(m_view->endRows[2].score, "+60");
    EXPECT_EQ(m_view->endRows[1].score, "+0");
    EXPECT_EQ(m_view->endRows[0].name, "小明");
    EXPECT_EQ(m_view->endRows[0].score, "-30");
    EXPECT_EQ(m_view->endRows[0].text, std::string(40, 'a') + "点炮点炮点炮点");
    EXPECT_TRUE(m_view->called("player 2 refresh"));
    EXPECT_TRUE(m_view->called("time 2 20"));
    EXPECT_EQ(m_view->table.purpose, ClockPurpose::Ready);
}

} // namespace
