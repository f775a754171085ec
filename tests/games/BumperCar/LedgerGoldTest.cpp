// The two wheel tables on the whole client against the stand-in: after a round with the player's bets the gold shown
// is the stand-in's ledger, and the server's closing notice takes the player off the table once its OK is tapped.

#include "Classes/Games/BankerTable/Protocol.h"
#include "engine/core/Value.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/support/WholeClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct WheelTable {
    const char* name;
    const char* kind;
    /// The text that shows the player's gold.
    const char* goldLabel;
    /// Taps that select a chip and bet with it while betting runs.
    std::vector<std::string> bets;
};

class WheelTableGold : public test::WholeClientTest, public testing::WithParamInterface<WheelTable> {
protected:
    static std::uint8_t status() {
        const CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine;
        return engine ? engine->GetGameStatus() : 0xFF;
    }
    /// Steps until the table's status is `wanted`; false after `seconds`.
    bool stepUntil(std::uint8_t wanted, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (status() == wanted) return true;
            run("step 0.25");
        }
        return status() == wanted;
    }
    /// The demo account's gold in the stand-in's ledger.
    Score ledgerGold() const {
        std::ifstream file(m_home.path() / "standin" / "ledger.json");
        std::stringstream text;
        text << file.rdbuf();
        const auto ledger = engine::parseJson(text.str());
        if (!ledger) return -1;
        for (const engine::Value& account : (*ledger)["accounts"].asList())
            if (account["account"].asString() == "demo") return account["gold"].asInt64();
        return -1;
    }
    std::string shown(const char* label) {
        const std::string reply = run(std::string("text ") + label);
        return reply.starts_with("ok ") ? reply.substr(4, reply.size() - 5) : reply;
    }
};

TEST_P(WheelTableGold, TheGoldAfterAWonOrLostRoundIsTheLedgersAndTheClosingNoticeLeaves) {
    ASSERT_TRUE(m_client);
    const WheelTable& table = GetParam();
    runAll({"logon", std::string("enter ") + table.kind, "step 1"});
    const Score before = ledgerGold();
    ASSERT_GT(before, 0);
    // A round that has begun without the player goes by first.
    ASSERT_TRUE(stepUntil(BANKER::GS_FREE, 60));
    ASSERT_TRUE(stepUntil(BANKER::GS_PLACE_JETTON, 30));
    run("step 1.5");
    for (const std::string& tap : table.bets)
        ASSERT_EQ(run(tap), "ok") << tap;
    run("step 0.5");
    ASSERT_LT(std::stoll(shown(table.goldLabel)), before) << "the bets went through";
    ASSERT_TRUE(stepUntil(BANKER::GS_GAME_END, 30));
    ASSERT_TRUE(stepUntil(BANKER::GS_FREE, 40));
    run("step 1");
    // Won, lost or returned, the round is booked before the next one starts.
    EXPECT_EQ(shown(table.goldLabel), std::to_string(ledgerGold()));

    EXPECT_TRUE(run("notice 0x1g text").starts_with("error notice:"));
    runAll({"notice 0x200 您的游戏已经结束，请离开", "step 0.5", "wait \"您的游戏已经结束，请离开\"", "tap Button_ok",
            "step 2"});
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr) << "the table closed";
}

INSTANTIATE_TEST_SUITE_P(
    WheelTables, WheelTableGold,
    testing::Values(WheelTable{"BumperCars",
                               "108",
                               "Label_Text",
                               {"tap Btn_BCar_J1k", "tap 430 460", "tap 730 460", "tap 1030 460", "tap 1330 460"}},
                    WheelTable{"FowlsAndBeasts",
                               "123",
                               "PlayerAssets",
                               {"tap Button100Cash", "tap BirdButton1", "tap AnimalButton1", "tap FlyAnimalButton",
                                "tap WalkAnimalButton", "tap SharkButton"}}),
    [](const testing::TestParamInfo<WheelTable>& info) { return std::string(info.param.name); });

} // namespace
