/*
 * Brings a player back into a deal in play, once for each kind, on the real engine and screen, and
 * takes a picture of the result. What the table shows of the deal comes from one playing snapshot,
 * sent after all four users have entered. The test then checks that the open buttons are up and
 * that a point on the player's first card does not have the look of the felt.
 */
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "Classes/Games/OxBankerGrab/GameClientView.h"
#include "tests/games/OxCommon/ShotFixture.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"

using namespace OXNEWFOUR;

namespace test {
namespace {

/// A player who comes back to a deal in play: the snapshot lays the hands and bets down at once.
TEST_F(OxShot, ABankerGrabRejoinShowsTheDealAsItStands) {
    for (const Variant* variant : {&fourSeatVariant(), &twinVariant()}) {
        FakeKernel kernel;
        auto engine = std::make_unique<CGameClientEngine>(*variant, createGameClientView(*variant));
        CGameClientView* view = viewOf(engine->view());
        engine->CreateGameFrameEngine(&kernel);
        kernel.seat(kOwnSeat, 10);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (chair != kOwnSeat) kernel.seat(chair, 20 + chair);
        m_scene->addChild(view);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(kernel.GetTableUserItem(chair), false);

        // Generic, because the snapshots of the two kinds are different types with the same
        // fields. Seat 1 is the banker, so its bet is 0.
        const auto play = [&](auto record) {
            record.cbPlayStatus = {1, 1, 1, 1};
            record.lTurnMaxScore = 40;
            record.lTableScore = {20, 0, 10, 40};
            record.wBankerUser = 1;
            record.cbHandCardData = {ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39},
                                     ox::Hand{0x09, 0x28, 0x17, 0x33, 0x01}, ox::Hand{0x2B, 0x1B, 0x0C, 0x1C, 0x0D}};
            return recordBytes(record);
        };
        const auto bytes =
            variant->sceneLead == kTwoLead ? play(StatusPlay<kTwoLead>{}) : play(StatusPlay<kFourLead>{});
        ASSERT_TRUE(engine->OnEventSceneMessage(GS_TK_PLAYING, false, bytes.data(), bytes.size()));
        run(0.8f);
        const engine::Image image = shoot(variant->kind == 27 ? "oxnewfour-rejoin.png" : "oxnewtwo-rejoin.png");
        EXPECT_TRUE(view->openButtonsUp());
        const engine::Rect card = view->hands()->face(kOwnSeat, 0)->getWorldBoundingBox();
        const engine::Vec2 own{card.x + card.width / 4, card.y + card.height / 2};
        EXPECT_FALSE(isFelt(at(image, own))) << "the player's first card lies face up";
        // The view leaves the scene before the engine that was given it is destroyed, and both are
        // gone before the next kind builds its table in the same scene.
        m_scene->removeAllChildren();
        engine.reset();
        step();
    }
}

} // namespace
} // namespace test
