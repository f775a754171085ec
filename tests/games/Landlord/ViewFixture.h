#pragma once

#include "Classes/Games/Landlord/GameClientEngine.h"
#include "Classes/Games/Landlord/GameClientView.h"
#include "Classes/Games/Landlord/GameData.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Menu.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"

#include <memory>
#include <vector>

namespace test {

/// Landlord's real engine and screen on the built pack, at a table of three with the player on chair 0 (seat 1),
/// the next chair seat 2 and the previous seat 0. Messages go in through the engine; what the screen sends is in
/// the kernel's list.
class LandlordViewTest : public SceneTest {
protected:
    using Bytes = std::vector<std::uint8_t>;

    LandlordViewTest() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }

    /// The table is built here rather than in the constructor, so that a test that draws makes its context first.
    void SetUp() override {
        LANDLORD::CGameData::shared().reset();
        m_engine = std::make_unique<LANDLORD::CGameClientEngine>(LANDLORD::createGameClientView());
        m_view = LANDLORD::viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        for (std::uint16_t chair = 0; chair < LANDLORD::kChairCount; ++chair) {
            auto& user = m_kernel.seat(chair, 10 + chair, chair == 0 ? 1 : 0);
            user.GetUserInfo()->cbUserStatus = US_PLAYING;
        }
        m_scene->addChild(m_view);
        for (std::uint16_t chair = 0; chair < LANDLORD::kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        LANDLORD::CGameData::shared().m_times = {
            .cbTimeOutCard = 15, .cbTimeCallScore = 10, .cbTimeStartGame = 20, .cbTimeHeadOutCard = 20};
        run(0.5f);
    }

    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
        LANDLORD::CGameData::shared().reset();
    }

    /// Runs frames for about `seconds`.
    void run(float seconds) { step(int(seconds / kFrame + 0.5f)); }

    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    template <class R> static Bytes bytesOf(const R& record) {
        const auto encoded = encodeRecord(record);
        return Bytes(encoded.begin(), encoded.end());
    }

    /// A new hand with the player's 17 cards; `first` bids first.
    void deal(const Bytes& hand, std::uint16_t first = 0) {
        LANDLORD::CMD_S_GameStart start{.wCurrentUser = first};
        std::copy(hand.begin(), hand.end(), start.cbCardData.begin());
        ASSERT_TRUE(game(LANDLORD::SUB_S_GAME_START, bytesOf(start)));
        run(4);
    }
    void lord(std::uint16_t chair, Bytes bottom = {0x06, 0x16, 0x36}) {
        LANDLORD::CMD_S_BankerInfo banker{.wBankerUser = chair, .wCurrentUser = chair, .cbBankerScore = 3};
        std::copy(bottom.begin(), bottom.end(), banker.cbBankerCard.begin());
        ASSERT_TRUE(game(LANDLORD::SUB_S_BANKER_INFO, bytesOf(banker)));
        run(1.5f);
    }
    bool play(std::uint16_t player, std::uint16_t next, const Bytes& cards) {
        LANDLORD::CMD_S_OutCard out{
            .cbCardCount = std::uint8_t(cards.size()), .wCurrentUser = next, .wOutCardUser = player};
        std::copy(cards.begin(), cards.end(), out.cbCardData.begin());
        return game(LANDLORD::SUB_S_OUT_CARD, out.encode());
    }

    /// Presses the row item of an action, as a finger would.
    void press(LANDLORD::ViewTag row, LANDLORD::RowAction action) {
        auto* buttons = m_view->row(row);
        ASSERT_NE(buttons, nullptr) << "row " << int(row);
        auto* item = buttons->item(action);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << "action " << int(action);
        tap(item->convertToWorldSpaceAR({}));
        step();
    }

    /// The subs sent since the last call, and their payloads.
    std::vector<FakeKernel::Sent> takeSent() { return std::exchange(m_kernel.sent, {}); }

    FakeKernel m_kernel;
    std::unique_ptr<LANDLORD::CGameClientEngine> m_engine;
    LANDLORD::CGameClientView* m_view = nullptr;
};

} // namespace test
