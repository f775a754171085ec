// The mahjong rejoined from the lobby on the whole client against the stand-in: a game under way, the room's
// connection drops, robots play the chair, and the player who enters the room again is back in the same game with
// every hand, discard and meld where it stands, and plays on.

#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/GameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/support/TempDir.h"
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

class SparrowRejoin : public testing::Test {
protected:
    void SetUp() override {
        auto opened = test::openWholeClient(m_home.path(), QUENMARIX_PACK_DIR, m_platform);
        if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
        m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    }
    void TearDown() override {
        m_client.reset();
        m_platform.reset();
    }

    std::string run(std::string_view line) {
        const auto reply = m_client->driver().execute(line);
        return reply ? reply->line() : std::string();
    }
    void runAll(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            ASSERT_EQ(run(line), "ok") << line;
    }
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

    test::TempDir m_home;
    std::shared_ptr<void> m_platform;
    std::unique_ptr<drive::HeadlessClient> m_client;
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
        const std::size_t kept = std::min(after.discards[seat].size(), before.discards[seat].size());
        EXPECT_GE(kept + 1, before.discards[seat].size()) << "seat " << seat;
        EXPECT_TRUE(std::equal(after.discards[seat].begin(), after.discards[seat].begin() + std::ptrdiff_t(kept),
                               before.discards[seat].begin()))
            << "seat " << seat;
    }

    // The game goes on with the player: the clock discards on the player's turn again.
    const std::size_t ownBefore = after.discards[kOwnSeat].size();
    for (int second = 0; second < 60 && shown().discards[kOwnSeat].size() == ownBefore && !view()->state().gameEnded;
         ++second)
        run("step 1");
    EXPECT_TRUE(shown().discards[kOwnSeat].size() > ownBefore || view()->state().gameEnded);
}

} // namespace
