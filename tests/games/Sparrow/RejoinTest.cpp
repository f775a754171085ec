// The mahjong rejoined from the lobby on the whole client against the stand-in: a game under way, the room's
// connection drops, robots play the chair, and the player who enters the room again is back in the same game with
// every hand, discard and meld where it stands, and plays on.

#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/GameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/support/WholeClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace XZDDSPARROW;

namespace {

/// What the table shows of each seat.
struct Shown {
    std::array<std::vector<std::uint8_t>, kSeatCount> discards;
    std::array<std::size_t, kSeatCount> melds{};
    std::vector<std::uint8_t> own;
};

class SparrowRejoin : public test::WholeClientTest {
protected:
    static CGameClientEngine* game() { return dynamic_cast<CGameClientEngine*>(CGameFrameEngine::m_pGameFrameEngine); }
    static CGameClientView* view() { return game() ? viewOf(game()->view()) : nullptr; }
    static Shown shown() {
        Shown s;
        MCardManager& cards = view()->cards();
        for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
            for (const MCardNode* node : cards.discards(seat))
                s.discards[seat].push_back(node->getNumber());
            s.melds[seat] = cards.melds(seat).size();
        }
        s.own = cards.ownTiles();
        return s;
    }
};

TEST_F(SparrowRejoin, APlayerWhoseConnectionDropsComesBackToTheSameGameWithEveryTileWhereItStands) {
    ASSERT_TRUE(m_client);
    // Ready; the clock picks the three for the player, and the robots play on.
    runAll({"logon", "enter 501", "step 1", "tap 400 48", "step 40"});
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(game()->GetGameStatus(), GS_MJ_PLAY);
    const Shown before = shown();
    ASSERT_TRUE(std::ranges::any_of(before.discards, [](const auto& tiles) { return !tiles.empty(); }))
        << "the game is under way";

    ASSERT_EQ(run("drop"), "ok");
    ASSERT_EQ(run("wait DialogScene/Button_ok"), "ok") << "the lost connection is told";
    runAll({"tap DialogScene/Button_ok", "step 5"});
    ASSERT_EQ(view(), nullptr) << "back in the lobby while robots play the chair";
    ASSERT_EQ(run("enter 501"), "ok");
    runAll({"step 1"});

    ASSERT_NE(view(), nullptr) << "straight back into the game, with no table to choose";
    EXPECT_EQ(game()->GetGameStatus(), GS_MJ_PLAY);
    const Shown after = shown();
    std::size_t ownMeldTiles = 3 * after.melds[kOwnSeat];
    EXPECT_TRUE(after.own.size() + ownMeldTiles == 13 || after.own.size() + ownMeldTiles == 14)
        << after.own.size() << " tiles in hand, " << after.melds[kOwnSeat] << " melds";
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_GE(after.melds[seat], before.melds[seat]) << "seat " << seat;
        // The discards seen before are still there, but for a last one that was claimed since.
        const auto& was = before.discards[seat];
        const auto& is = after.discards[seat];
        const auto startsWith = [&](std::size_t n) {
            return is.size() >= n && std::equal(was.begin(), was.begin() + std::ptrdiff_t(n), is.begin());
        };
        EXPECT_TRUE(startsWith(was.size()) || (!was.empty() && startsWith(was.size() - 1))) << "seat " << seat;
    }

    // The game goes on with the player: the clock discards on the player's turn again.
    const std::size_t ownBefore = after.discards[kOwnSeat].size();
    for (int second = 0; second < 60 && shown().discards[kOwnSeat].size() == ownBefore && !view()->state().gameEnded;
         ++second)
        run("step 1");
    EXPECT_TRUE(shown().discards[kOwnSeat].size() > ownBefore || view()->state().gameEnded);
}

} // namespace
