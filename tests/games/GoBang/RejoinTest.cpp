// Five-in-a-row rejoined from the lobby on the whole client against the stand-in: stones on the board, the room's
// connection drops in the middle of the game, and the player who enters the room again before the seat's countdown
// runs out is back in the same game, every stone where it stood and the last move marked, and plays on.

#include "Classes/Games/GoBang/GameClientEngine.h"
#include "Classes/Games/GoBang/GameClientView.h"
#include "engine/core/Value.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/support/WholeClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace GOBANG;

namespace {

class GoBangRejoin : public test::WholeClientTest {
protected:
    static CGameClientEngine* game() { return dynamic_cast<CGameClientEngine*>(CGameFrameEngine::m_pGameFrameEngine); }
    static GoBangView* view() { return game() ? viewOf(game()->view()) : nullptr; }

    /// Where the shown node with `picture` stands: its box's centre.
    std::optional<engine::Vec2> placeOf(std::string_view picture) {
        const std::string reply = run("tree");
        if (!reply.starts_with("ok ")) return std::nullopt;
        const auto tree = engine::parseJson(reply.substr(3));
        if (!tree) return std::nullopt;
        std::vector<const engine::Value*> open{&*tree};
        while (!open.empty()) {
            const engine::Value& node = *open.back();
            open.pop_back();
            if (node["picture"].asString() == picture) {
                const auto& box = node["box"].asList();
                return engine::Vec2{box[0].asFloat() + box[2].asFloat() / 2, box[1].asFloat() + box[3].asFloat() / 2};
            }
            for (const engine::Value& child : node["children"].asList())
                open.push_back(&child);
        }
        return std::nullopt;
    }
};

TEST_F(GoBangRejoin, APlayerWhoseConnectionDropsEntersTheRoomAgainAndIsBackInTheGameWithEveryStone) {
    ASSERT_TRUE(m_client);
    runAll({"logon", "enter 401", "step 1"});
    // Ready, the fee dialog's OK (whoever is black), and two stones, each answered by the robot.
    runAll({"tap 210 300", "step 1.5", "tap 784 370", "step 2", "tap 959 537", "tap 959 537", "step 2.5", "tap 886 537",
            "tap 886 537", "step 2.5"});
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(game()->GetGameStatus(), GS_PLAYING);
    const std::vector<tagChessManual> before = CGameLogic::getInstance().manual();
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(view()->stoneCount(), before.size());
    // The player is to move, so the robot waits and the board stays as it is while the player is away.
    ASSERT_EQ(view()->currentPlayer(), kOwnSeat);

    ASSERT_EQ(run("drop"), "ok");
    ASSERT_EQ(run("wait DialogScene/Button_ok"), "ok") << "the lost connection is told";
    runAll({"tap DialogScene/Button_ok", "wait ListView_gobang/btnEnter", "step 1", "tap ListView_gobang/btnEnter"});
    for (int second = 0; second < 10 && !(view() && CGameLogic::getInstance().manual().size() == before.size());
         ++second)
        run("step 1");

    ASSERT_NE(view(), nullptr) << "straight back into the game, with no table to choose";
    EXPECT_EQ(game()->GetGameStatus(), GS_PLAYING);
    EXPECT_EQ(CGameLogic::getInstance().manual(), before) << "the move list came";
    EXPECT_EQ(view()->stoneCount(), before.size()) << "every stone is drawn";
    const auto mark = placeOf("gobang_RedPoint.png");
    ASSERT_TRUE(mark);
    const engine::Vec2 last = GoBangView::boardPoint(before.back().cbXPos, before.back().cbYPos);
    EXPECT_NEAR(mark->x, last.x, 1);
    EXPECT_NEAR(mark->y, last.y, 1);
    EXPECT_EQ(view()->currentPlayer(), kOwnSeat);

    // The game goes on: a stone on an empty point, and the robot's answer.
    int x = 0;
    while (!CGameLogic::getInstance().isEmpty(std::uint8_t(x), 3))
        ++x;
    const engine::Vec2 point = GoBangView::boardPoint(x, 3);
    const std::string tap = "tap " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y));
    runAll({tap, tap, "step 2.5"});
    EXPECT_EQ(view()->stoneCount(), before.size() + 2);
}

} // namespace
