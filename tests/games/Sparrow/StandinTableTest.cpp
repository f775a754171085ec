#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/Messages.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "standin/games/Sparrow/SparrowTable.h"
#include "tests/games/Sparrow/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"

#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace XZDDSPARROW;
using standin::sparrow::SparrowTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A person on chair 0, robots on the others.
struct PersonAndRobots {
    // With personToo false the loop starts at chair 0 and all four chairs are robots. The robots
    // are marked before onStart, so the game never starts with a chair of the wrong kind.
    explicit PersonAndRobots(bool personToo = true) {
        for (ChairId chair = personToo ? 1 : 0; chair < kChairCount; ++chair)
            table.setRobot(chair, true);
        game.onStart(table);
    }
    // The result tells whether the message could be read, not whether the move was made: a move
    // out of turn still returns true. Tests of a refused move must therefore look at what the
    // table sent.
    bool send(std::uint16_t sub, const Bytes& bytes, ChairId chair = 0) {
        return game.onMessage(table, chair, sub, bytes);
    }
    // The game's form of a hand is turned into a list of tiles; the array has room for the fullest
    // hand, and the first n entries are the ones filled.
    std::vector<std::uint8_t> heldTiles(ChairId chair) const {
        std::array<std::uint8_t, kMaxCount> tiles{};
        const std::size_t n = CGameLogic::SwitchToCardData(game.hand(chair), tiles);
        return {tiles.begin(), tiles.begin() + std::ptrdiff_t(n)};
    }

    test::FakeTable table{kChairCount};
    SparrowTable game;
};

TEST(SparrowStandin, FourRobotsPlayAGameToItsEndAndTheScoresBalance) {
    PersonAndRobots t(false);
    t.table.step(900);
    ASSERT_TRUE(t.table.concluded);
    EXPECT_EQ(std::accumulate(t.table.changes.begin(), t.table.changes.end(), Score(0)), 0);
    const auto ends = t.table.of(SUB_S_GAME_END);
    ASSERT_EQ(ends.size(), 1u);
    const auto end = decodeRecord<CMD_S_GameEnd>(ends[0].data);
    ASSERT_TRUE(end);
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        EXPECT_EQ(end->lGameScore[chair], t.table.changes[chair]) << "the panel's score is the ledger's";
        // The text is taken up to its first zero byte and then converted from GBK; an empty result
        // would mean an empty panel line.
        const std::string gbk(reinterpret_cast<const char*>(end->szResultText[chair].data()));
        EXPECT_FALSE(CMUtf8::gbk_utf8(gbk).empty());
    }
    const std::size_t won = std::ranges::count_if(std::array{0, 1, 2, 3}, [&](int c) { return t.game.hasWon(c); });
    // A win does not end the game by itself: the others play on until three have won or no tile is
    // left to draw.
    EXPECT_TRUE(won == 3 || t.game.wallLeft() == 0) << "three have won or the wall is empty";
    EXPECT_FALSE(t.table.of(SUB_S_OPERATE_RESULT).empty() && t.table.of(SUB_S_OUT_CARD).empty());
}

TEST(SparrowStandin, TheExchangeTakesThreeHeldTilesAndHandsEachChairTheNextChairsThree) {
    PersonAndRobots t;
    ASSERT_EQ(t.game.phase(), SparrowTable::Phase::Exchange);
    EXPECT_EQ(t.table.of(SUB_S_GAME_START).size(), 4u);
    EXPECT_EQ(t.table.of(SUB_S_SICE).size(), 1u);
    const auto own = t.heldTiles(0);
    ASSERT_EQ(own.size(), 14u) << "chair 0 deals first";
    // Two bytes are too short for three tiles, so the decode fails and this is the one send here
    // that returns false.
    EXPECT_FALSE(t.send(SUB_C_CHANGE_CARD, Bytes{1, 2})) << "a message that cannot be read";
    // A tile the player does not hold is no exchange.
    std::uint8_t absent = 0x01;
    // Steps up from 0x01 to the first value the hand has no copy of: a hand with 0x01 and 0x02 but
    // no 0x03 gives 0x03.
    while (std::ranges::count(own, absent) == 4 || std::ranges::count(own, absent) > 0)
        absent = std::uint8_t(absent + 1);
    // The message reads well, so it returns true; the refusal shows in that no chair is told of an
    // exchange.
    EXPECT_TRUE(t.send(SUB_C_CHANGE_CARD, test::recordBytes(CMD_C_ChangeCard{.cbCardData = {own[0], own[1], absent}})));
    EXPECT_TRUE(t.table.of(SUB_S_CHANGE_CARD_USER).empty());
    EXPECT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{own[0]})) << "no discard before the exchange";
    EXPECT_TRUE(t.table.of(SUB_S_OUT_CARD).empty());

    // Any three held tiles will do, as the clock's pick takes the last three whatever their suits.
    const std::array<std::uint8_t, 3> given{own[13], own[12], own[11]};
    ASSERT_TRUE(t.send(SUB_C_CHANGE_CARD, test::recordBytes(CMD_C_ChangeCard{.cbCardData = given})));
    ASSERT_EQ(t.table.of(SUB_S_CHANGE_CARD_USER).size(), 1u);
    // The robots hand in their three during this time, and the fourth exchange starts the play.
    t.table.step(5);
    ASSERT_EQ(t.game.phase(), SparrowTable::Phase::Play);
    EXPECT_EQ(t.table.of(SUB_S_CHANGE_CARD_USER).size(), 4u);
    const auto results = t.table.of(SUB_S_CHANGE_CARD_RESULT);
    ASSERT_EQ(results.size(), 4u);
    // Each chair receives from the chair one higher, wrapping round: 3 + 1 = 4, which is chair 0.
    const auto toChair3 = std::ranges::find_if(results, [](const auto& m) { return m.chair == 3; });
    EXPECT_EQ(decodeRecord<CMD_S_ChangeCardResult>(toChair3->data)->cbCardData, given) << "chair 3 takes chair 0's";
    EXPECT_EQ(t.heldTiles(0).size(), 14u);
    EXPECT_EQ(t.game.currentChair(), 0) << "the banker discards first";
    EXPECT_TRUE(t.game.awaitingDiscard());

    // Also returns true and changes nothing, which the count of one discard below proves.
    EXPECT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{t.heldTiles(1)[0]}, 1)) << "out of turn";
    const std::uint8_t tile = t.heldTiles(0)[0];
    ASSERT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{tile}));
    ASSERT_EQ(t.table.of(SUB_S_OUT_CARD).size(), 1u);
    EXPECT_EQ(decodeRecord<CMD_S_OutCard>(t.table.of(SUB_S_OUT_CARD)[0].data)->wOutCardUser, 0);
    EXPECT_EQ(t.game.discards(0), Bytes{tile});
}

/// A game in play with known hands: chair 0 is to discard.
struct KnownGame : PersonAndRobots {
    // The exchange is made for the robots too, so play begins at once without a step. Hands are
    // set after it, since the exchange would mix them, and the sent messages are cleared so that
    // tests count from the known position. Chair 0 gets fourteen tiles because it is to discard;
    // the others hold thirteen.
    KnownGame() {
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            const auto held = heldTiles(chair);
            send(SUB_C_CHANGE_CARD, test::recordBytes(CMD_C_ChangeCard{.cbCardData = {held[0], held[1], held[2]}}),
                 chair);
        }
        table.sent.clear();
        game.setHand(0, {0x01, 0x01, 0x05, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x19, 0x29});
        // Chair 1 can peng 0x05; chair 2 wins on it; chair 3 has nothing of it.
        game.setHand(1, {0x05, 0x05, 0x06, 0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x17, 0x17, 0x19, 0x21});
        // With 0x05 this makes 01 02 03, 04 05 06, 07 08 09, 11 12 13 and the pair 19 19.
        game.setHand(2, {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x19, 0x19});
        game.setHand(3, {0x21, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x12, 0x14, 0x16});
        game.setWall({0x24, 0x26, 0x28, 0x22, 0x27, 0x07});
    }
};

TEST(SparrowStandin, ADiscardIsOfferedByRankAndAWinOnItIsPaidByItsProvider) {
    KnownGame t;
    ASSERT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{0x05}));
    // Chairs 1 and 2 can both claim the tile, yet one offer goes out at a time, and the peng waits
    // for the answer to the win.
    ASSERT_EQ(t.game.offeredChair(), ChairId(2)) << "the win before the peng";
    const auto offers = t.table.of(SUB_S_OPERATE_NOTIFY);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].chair, 2);
    EXPECT_EQ(decodeRecord<CMD_S_OperateNotify>(offers[0].data)->cbActionMask, WIK_CHI_HU);
    EXPECT_TRUE(t.send(SUB_C_OPERATE_CARD, test::recordBytes(CMD_C_OperateCard{.cbOperateCode = WIK_PENG}), 1))
        << "not offered to chair 1 yet";
    t.table.step(3);
    ASSERT_TRUE(t.game.hasWon(2));
    const auto results = t.table.of(SUB_S_OPERATE_RESULT);
    ASSERT_EQ(results.size(), 1u);
    const auto result = decodeRecord<CMD_S_OperateResult>(results[0].data);
    EXPECT_EQ(result->wOperateUser, 2);
    EXPECT_EQ(result->wProvideUser, 0);
    EXPECT_EQ(result->cbOperateCode, WIK_CHI_HU);
    EXPECT_TRUE(t.game.discards(0).empty()) << "the won tile leaves the discards";
    const auto draws = t.table.of(SUB_S_SEND_CARD);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(decodeRecord<CMD_S_SendCard>(draws[0].data)->wCurrentUser, 3) << "the chair after the winner draws";
    for (const auto& drawn : draws) {
        const auto message = decodeRecord<CMD_S_SendCard>(drawn.data);
        // A draw is announced to the chairs in separate copies; a copy whose receiver is not the
        // drawing chair must carry 0 for the tile.
        if (drawn.chair != message->wCurrentUser) {
            EXPECT_EQ(message->cbCardData, 0) << "the others do not see the tile";
        }
    }
}

TEST(SparrowStandin, APassGoesToTheNextOfferAndAPengTakesTheTurn) {
    KnownGame t;
    // As a robot, chair 2 would take the win by itself; as a person it waits, so the test can pass
    // for it.
    t.table.setRobot(2, false);
    ASSERT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{0x05}));
    // An operate record left at its defaults is a pass.
    ASSERT_TRUE(t.send(SUB_C_OPERATE_CARD, test::recordBytes(CMD_C_OperateCard{}), 2));
    ASSERT_EQ(t.game.offeredChair(), ChairId(1));
    t.table.step(3);
    ASSERT_EQ(t.game.melds(1).size(), 1u) << "the robot takes a peng of a suit it keeps";
    EXPECT_EQ(t.game.melds(1)[0].cbWeaveKind, WIK_PENG);
    // At least two discards: chair 0's 0x05 and the one chair 1 owes after its peng.
    EXPECT_FALSE(t.table.of(SUB_S_OUT_CARD).size() < 2) << "and discards without a draw";
    EXPECT_TRUE(t.game.discards(0).empty());
}

TEST(SparrowStandin, ADroppedPlayersChairIsPlayedByTheTableUntilThePlayerComesBack) {
    KnownGame t;
    EXPECT_EQ(t.game.offlineSeconds(), 255) << "the seat is kept as long as the room can";
    t.game.onOffline(t.table, 0, t.game.offlineSeconds());
    EXPECT_TRUE(t.game.playedOut(0));
    t.table.step(3);
    const auto outs = t.table.of(SUB_S_OUT_CARD);
    ASSERT_FALSE(outs.empty()) << "the chair on its turn discards without its player";
    EXPECT_EQ(decodeRecord<CMD_S_OutCard>(outs[0].data)->wOutCardUser, 0);

    t.game.onReturn(t.table, 0);
    EXPECT_FALSE(t.game.playedOut(0));
    // Runs until chair 0 is to discard, for at most 200 half steps, so a game that never gets
    // there fails at the next check and does not hang.
    for (int half = 0; half < 200 && !(t.game.currentChair() == 0 && t.game.awaitingDiscard()); ++half)
        t.table.step(0.5);
    ASSERT_EQ(t.game.currentChair(), 0);
    const std::size_t before = t.table.of(SUB_S_OUT_CARD).size();
    t.table.step(10);
    EXPECT_TRUE(t.game.awaitingDiscard()) << "the player is back: the table waits for the player's discard";
    // An unchanged count shows that the table has stopped discarding for this chair.
    EXPECT_EQ(t.table.of(SUB_S_OUT_CARD).size(), before);
}

TEST(SparrowStandin, APlaySceneCarriesTheHandDiscardsAndMelds) {
    KnownGame t;
    // Of the other chairs only chair 2 holds a 0x01, and just one, so nobody can peng it and it
    // stays the first discard checked below.
    ASSERT_TRUE(t.send(SUB_C_OUT_CARD, Bytes{0x01}));
    t.table.step(20);
    const auto bytes = t.game.scene(0);
    const auto play = decodeHead<CMD_S_StatusPlay>(bytes);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cbCardCount, t.heldTiles(0).size());
    EXPECT_EQ(play->cbDiscardCard[0][0], 0x01);
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        EXPECT_EQ(play->cbDiscardCount[chair], t.game.discards(chair).size());
        EXPECT_EQ(play->cbWeaveCount[chair], t.game.melds(chair).size());
    }

    // The engine takes the scene and every message of the table.
    test::FakeKernel kernel;
    CGameClientEngine engine(std::make_unique<test::SparrowRecordingView>());
    engine.CreateGameFrameEngine(&kernel);
    kernel.seat(0, 1);
    for (ChairId chair = 1; chair < kChairCount; ++chair)
        kernel.seat(chair, 1 + chair);
    ASSERT_TRUE(engine.OnInitGameEngine());
    EXPECT_TRUE(engine.OnEventSceneMessage(GS_MJ_PLAY, false, bytes.data(), bytes.size()));
    // Delivery starts at the first message kept since KnownGame cleared the list, so the engine
    // gets them on top of a scene that already contains their effects; the test asks that it
    // accepts them, not that the table still matches.
    std::size_t next = 0;
    EXPECT_TRUE(t.table.deliver(engine, 0, next));
}

} // namespace

TEST(SparrowStandin, ARiggedWallPutsItsTilesFirstAndABadRigLeavesTheWallShuffled) {
    std::vector<std::uint8_t> shuffled(kDeckSize);
    // A fixed seed gives the same shuffle on every run.
    std::mt19937_64 random(7);
    CGameLogic::RandCardData(shuffled, random);
    const auto sorted = [](std::vector<std::uint8_t> tiles) {
        std::ranges::sort(tiles);
        return tiles;
    };

    std::vector<std::uint8_t> wall = shuffled;
    // Blanks, commas and tabs all separate tiles, and the digits are hex. Four copies of 01 are as
    // many as the deck has, so this is the fullest request for one tile that can succeed.
    ASSERT_TRUE(SparrowTable::rigWall(wall, " 01,01 29\t19 01 01 "));
    EXPECT_EQ(Bytes(wall.begin(), wall.begin() + 6), (Bytes{0x01, 0x01, 0x29, 0x19, 0x01, 0x01}));
    EXPECT_EQ(sorted(wall), sorted(shuffled)) << "still the whole deck";
    std::vector<std::uint8_t> rest = shuffled;
    // Removes the first copy found from the front each time, which also pins down which of several
    // equal tiles the rig must take.
    for (const std::uint8_t tile : {0x01, 0x01, 0x29, 0x19, 0x01, 0x01})
        rest.erase(std::ranges::find(rest, tile));
    EXPECT_EQ(Bytes(wall.begin() + 6, wall.end()), rest) << "the rest keep their shuffled order";

    // A fifth copy of a tile, values that are no tile, a stray letter, a number too long and a
    // sign are each refused.
    for (const char* bad : {"01 01 01 01 01", "31", "0", "1g", "100", "-1"}) {
        wall = shuffled;
        EXPECT_FALSE(SparrowTable::rigWall(wall, bad)) << bad;
        // A refusal must leave the wall untouched, even when the first tiles of the text were
        // good, as with the fifth 01.
        EXPECT_EQ(wall, shuffled) << bad;
    }
}
