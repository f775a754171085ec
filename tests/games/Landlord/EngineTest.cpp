/*
 * Feeds encoded server messages to a real client engine and checks what it asks of its screen and
 * what it leaves in the shared game record. The fixture seats three players on a fake kernel, then
 * passes bytes through the same entry points for game and scene messages, so decoding is tested
 * along with behaviour. Expected screen lines name seats, not chairs: the player is at seat 1, the
 * next chair at 2 and the previous at 0. CGameData::shared() is one object for all the tests, so a
 * test that depends on a value there sets it or sends the message that does.
 */
#include "Classes/Games/Landlord/GameClientEngine.h"
#include "tests/games/Landlord/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LANDLORD;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the encoded record into a vector, so that records of different sizes share one type and a
// test can patch single bytes.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// An engine at a table of three with the player on `ownChair`, its screen recorded.
class LandlordEngine : public ::testing::Test {
protected:
    void seatPlayers(std::uint16_t ownChair) {
        auto view = std::make_unique<test::RecordingView>();
        // The raw pointer is taken before the move, since the engine owns the view from the next
        // line on. It dangles once m_engine is reset.
        m_view = view.get();
        // On a second call in one test the new engine is built before this assignment destroys the
        // previous one.
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        // The own player has a score of 500, which the settlement test builds on: 500 + 16 gives
        // 516. The others are seated with gender 2.
        m_kernel.seat(ownChair, 10, 1, 500);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (chair != ownChair) m_kernel.seat(chair, 20 + chair, 2);
        // Users are announced after all three are seated, so the engine meets a full table from
        // the first entry on.
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        // Drops what seating drew, so that a check for an empty list covers just the messages the
        // test sends.
        m_view->calls.clear();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    // Sends a play by `player` with the turn going to `next`. The count comes from the vector,
    // which must fit the record's card array because std::copy does not check; encode() then
    // writes the head and the counted cards.
    bool play(std::uint16_t player, std::uint16_t next, Bytes cards) {
        CMD_S_OutCard out{
            .cbCardCount = static_cast<std::uint8_t>(cards.size()), .wCurrentUser = next, .wOutCardUser = player};
        std::copy(cards.begin(), cards.end(), out.cbCardData.begin());
        return game(SUB_S_OUT_CARD, out.encode());
    }

    // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
    // order, so the kernel outlives the engine.
    test::FakeKernel m_kernel;
    test::RecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

// With the player on chair 2, chair 2 maps to seat 1, chair 0 to seat 2 and chair 1 to seat 0. The
// value for no chair passes through unchanged instead of being wrapped into a seat.
TEST_F(LandlordEngine, SeatsTurnAroundThePlayer) {
    seatPlayers(2);
    EXPECT_EQ(m_engine->SwitchChairID(2), 1);
    EXPECT_EQ(m_engine->SwitchChairID(0), 2) << "the next chair";
    EXPECT_EQ(m_engine->SwitchChairID(1), 0) << "the previous chair";
    EXPECT_EQ(m_engine->SwitchChairID(kNoChair), kNoChair);
}

// Most sizes here miss by one byte: a start has 23 bytes, a bid 6, banker information 8, a pass 5
// and a conclude 116. A play varies in length, so it is tried empty and one byte over its limit of
// 25.
TEST_F(LandlordEngine, MessagesOfTheWrongSizeAreRefusedAndChangeNothing) {
    seatPlayers(0);
    CMD_S_GameStart start{.wCurrentUser = 1};
    Bytes bytes = bytesOf(start);
    const struct {
        std::uint16_t sub;
        std::size_t size;
    } wrong[] = {{SUB_S_GAME_START, 22},     {SUB_S_GAME_START, 24},   {SUB_S_CALL_SCORE, 5},
                 {SUB_S_BANKER_INFO, 9},     {SUB_S_BANKER_INFO_B, 7}, {SUB_S_PASS_CARD, 4},
                 {SUB_S_GAME_CONCLUDE, 115}, {SUB_S_OUT_CARD, 26},     {SUB_S_OUT_CARD, 0}};
    for (const auto& message : wrong) {
        Bytes sized(message.size, 0);
        EXPECT_FALSE(game(message.sub, sized)) << message.sub << " of " << message.size;
    }
    EXPECT_TRUE(m_view->calls.empty());
    // These two numbers are accepted whatever they carry here, and the screen stays untouched.
    EXPECT_TRUE(game(106, {}));
    EXPECT_TRUE(game(108, Bytes(3, 0xFF)));
    EXPECT_TRUE(m_view->calls.empty());
    // 56 bytes is the length of the free scene, so here the status is what does not fit, while on
    // the next line it is one missing byte.
    EXPECT_FALSE(scene(101, Bytes(56, 0)));
    EXPECT_FALSE(scene(GS_T_FREE, Bytes(55, 0)));
    // The refused messages must leave the engine able to take a proper start.
    EXPECT_TRUE(game(SUB_S_GAME_START, bytes));
}

TEST_F(LandlordEngine, ChairsBeyondTheTableAreRefused) {
    seatPlayers(0);
    CMD_S_CallScore call{.wCurrentUser = 1, .wCallScoreUser = 0, .cbCurrentScore = 1, .cbUserCallScore = 1};
    Bytes bytes = bytesOf(call);
    // Chairs are two bytes, low byte first, and the bidder follows the current chair, so offset 2
    // is its low byte. The record is valid until this patch, which leaves the chair as the sole
    // reason to refuse.
    bytes[2] = 7; // the chair that bid
    EXPECT_FALSE(game(SUB_S_CALL_SCORE, bytes));
    CMD_S_BankerInfo banker{.wBankerUser = 1, .wCurrentUser = 1};
    bytes = bytesOf(banker);
    bytes[0] = 3;
    EXPECT_FALSE(game(SUB_S_BANKER_INFO, bytes));
    // The refusal has to come before the shared record is written, or a chair outside the table
    // would stay there as the lord.
    EXPECT_EQ(CGameData::shared().m_wBankerUser, kNoChair);
    EXPECT_FALSE(play(3, 1, {0x01}));
    // The low byte of 0x0100 is 0, a valid chair. The message is refused only if both bytes are
    // read.
    CMD_S_PassCard pass{.cbTurnOver = 0, .wCurrentUser = 1, .wPassCardUser = 0x0100};
    EXPECT_FALSE(game(SUB_S_PASS_CARD, bytesOf(pass)));
    EXPECT_TRUE(m_view->calls.empty());
}

// The multiple goes from 1 to 2 with the four sevens, to 4 with the rocket and to 8 with the
// spring at the settlement. The player sits on chair 1, where seat and chair numbers are the same.
TEST_F(LandlordEngine, BombsRocketsAndSpringDoubleTheMultiple) {
    seatPlayers(1);
    ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.wCurrentUser = 1})));
    ASSERT_TRUE(game(SUB_S_BANKER_INFO, bytesOf(CMD_S_BankerInfo{.wBankerUser = 1, .wCurrentUser = 1})));
    ASSERT_TRUE(play(0, 1, {0x07, 0x17, 0x27, 0x37}));
    EXPECT_TRUE(m_view->called("played 0 07172737"));
    ASSERT_TRUE(play(1, 2, {0x4F, 0x4E}));
    EXPECT_TRUE(m_view->called("clearLast")) << "the player's own play is already on the screen";
    EXPECT_TRUE(m_view->called("turn 2 false true"));
    EXPECT_EQ(CGameData::shared().m_nMultiple, 4);
    EXPECT_EQ(CGameData::shared().m_nBombCount, 2);

    CMD_S_GameConclude conclude;
    conclude.lCellScore = 1;
    conclude.lGameScore = {-8, 16, -8};
    conclude.bChunTian = 1;
    // The remaining hands lie end to end in chair order, cut by these counts: two cards for chair
    // 0, none for chair 1, one for chair 2. That gives 01 02 and 03 below.
    conclude.cbCardCount = {2, 0, 1};
    conclude.cbHandCardData = {0x01, 0x02, 0x03};
    ASSERT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(conclude)));
    // Stops the test here if no settlement came, since the next line dereferences the optional.
    ASSERT_TRUE(m_view->settlement);
    const SettlementInfo& info = *m_view->settlement;
    EXPECT_EQ(info.multiple, 8);
    EXPECT_TRUE(info.win);
    EXPECT_EQ(info.ownNewScore, 516);
    EXPECT_EQ(info.rows[1].label, "本家");
    EXPECT_TRUE(info.rows[1].own && info.rows[1].lord);
    EXPECT_EQ(info.rows[0].label, "上家");
    EXPECT_EQ(info.rows[2].label, "下家");
    EXPECT_EQ(info.rows[0].gender, 2);
    EXPECT_TRUE(m_view->called("rest 0 0102"));
    EXPECT_TRUE(m_view->called("rest 2 03"));
    EXPECT_TRUE(m_view->called("sound ddz_win.mp3 0"));
    EXPECT_EQ(m_kernel.status, GS_T_FREE);
}

// A closing screen must not be drawn on, yet the message still returns true, because its bytes are
// in order and a false would report it as refused.
TEST_F(LandlordEngine, AConcludeWhileClosingIsAcceptedAndShowsNothing) {
    seatPlayers(0);
    m_view->closing = true;
    EXPECT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(CMD_S_GameConclude{})));
    EXPECT_TRUE(m_view->calls.empty());
}

// The shared record outlives engines and holds plain pointers to users, so they are cleared both
// when a game closes and when a new engine is made.
TEST_F(LandlordEngine, TheSharedRecordForgetsItsUsersWhenTheGameCloses) {
    seatPlayers(0);
    EXPECT_NE(CGameData::shared().m_pUserInfo[1], nullptr);
    m_engine->OnCloseGame();
    for (const tagUserInfo* user : CGameData::shared().m_pUserInfo)
        EXPECT_EQ(user, nullptr);
    EXPECT_TRUE(m_view->called("close"));

    seatPlayers(1);
    m_engine.reset();
    // Plants a leftover pointer after the engine is gone. The new engine below is given no kernel,
    // so the clearing has to happen in its constructor.
    CGameData::shared().m_pUserInfo[0] = m_kernel.GetMeUserItem()->GetUserInfo();
    CGameClientEngine next(std::make_unique<test::RecordingView>());
    EXPECT_EQ(CGameData::shared().m_pUserInfo[0], nullptr) << "a new engine starts with no users";
}

// A turn is new when the player to move also played the cards on the table, or when there are
// none. Cards of another chair have to be beaten, so newTurn is false for them.
TEST_F(LandlordEngine, ARejoinedPlayerOnLeadLeadsANewTurn) {
    seatPlayers(0);
    CMD_S_StatusPlay play;
    play.wBankerUser = 0;
    play.wCurrentUser = 0;
    play.cbBankerScore = 2;
    play.cbHandCardCount = {1, 10, 12};
    play.cbHandCardData[0] = 0x05;
    play.wTurnWiner = 0;
    play.cbTurnCardCount = 1;
    play.cbTurnCardData[0] = 0x03;

    const struct {
        const char* name;
        ChairId winner;
        std::uint8_t turnCount;
        const char* turn;
    } cases[] = {
        {"the player's own cards lie on the table", 0, 1, "turn 1 true false"},
        {"no turn cards", kNoChair, 0, "turn 1 true false"},
        {"another chair's cards to beat", 2, 1, "turn 1 false false"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the checks after the loop see the last case, where chair 2
        // (seat 0) has played one card.
        m_view->calls.clear();
        play.wTurnWiner = c.winner;
        play.cbTurnCardCount = c.turnCount;
        ASSERT_TRUE(scene(GS_T_PLAY, bytesOf(play))) << c.name;
        EXPECT_TRUE(m_view->called(c.turn)) << c.name;
    }
    EXPECT_TRUE(m_view->called("played 0 03"));
    // Chair 2 holds 12 cards by the message. The hands are first shown with 12 + 1 = 13 there, and
    // drawing the turn card brings the count back to 12. Seats 0, 1 and 2 are chairs 2, 0 and 1,
    // hence 13,1,10.
    EXPECT_TRUE(m_view->called("hands 05 13,1,10")) << "the replayed turn card comes off the previous seat's count";
    EXPECT_TRUE(m_view->called("bottom 000000 65535")) << "the lord's counted hand already holds the bottom cards";
}

// The start button and its clock at seat 1 both take 20 seconds, the third of the four times in
// the scene.
TEST_F(LandlordEngine, TheFreeSceneOffersTheStartOnlyToAPlayerWhoIsNotReady) {
    seatPlayers(0);
    CMD_S_StatusFree free{.lCellScore = 3, .times = {15, 10, 20, 30}};
    ASSERT_TRUE(scene(GS_T_FREE, bytesOf(free)));
    EXPECT_TRUE(m_view->called("start 20"));
    EXPECT_TRUE(m_view->called("clock 1 0 20"));

    m_view->calls.clear();
    m_kernel.GetMeUserItem()->GetUserInfo()->cbUserStatus = US_READY;
    ASSERT_TRUE(scene(GS_T_FREE, bytesOf(free)));
    // The base score proves that the scene was handled, so the absent start button is not merely
    // the result of a refused message.
    EXPECT_TRUE(m_view->called("base 3"));
    EXPECT_FALSE(m_view->called("start 20"));
}

TEST_F(LandlordEngine, ADealAndABidReachTheRightSeats) {
    seatPlayers(0);
    // The times come with a scene, and this test sends none, so it writes them itself; the bid
    // clock below reads the second, 10.
    CGameData::shared().m_times = {15, 10, 20, 30};
    ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.wCurrentUser = 0})));
    EXPECT_TRUE(m_view->called("deal 17 true"));
    EXPECT_EQ(CGameData::shared().m_cbHandCardCount, (std::array<std::uint8_t, 3>{17, 17, 17}));
    // Chair 2 bids, which shows at seat 0, and the turn passes to the player, who gets the clock
    // and the bid buttons with 2 as the bid to beat.
    CMD_S_CallScore call{.wCurrentUser = 0, .wCallScoreUser = 2, .cbCurrentScore = 2, .cbUserCallScore = 2};
    ASSERT_TRUE(game(SUB_S_CALL_SCORE, bytesOf(call)));
    EXPECT_TRUE(m_view->called("tip 0 2"));
    EXPECT_TRUE(m_view->called("clock 1 2 10"));
    EXPECT_TRUE(m_view->called("bid 2"));
    ASSERT_TRUE(game(SUB_S_BANKER_INFO,
                     bytesOf(CMD_S_BankerInfo{.wBankerUser = 0, .wCurrentUser = 0, .cbBankerCard = {1, 2, 3}})));
    // The lord's count takes in the three bottom cards: 17 + 3 = 20.
    EXPECT_EQ(CGameData::shared().m_cbHandCardCount[0], 20);
    EXPECT_TRUE(m_view->called("bottom 010203 1"));
}

} // namespace
