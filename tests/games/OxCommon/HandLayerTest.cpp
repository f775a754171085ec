/*
 * Drives a four-seat hand layer inside a test scene and judges it by the visible card sprites and
 * by what its send-over callback reported. SetCardData takes the cards with one play flag per
 * seat; startDeal then runs over stepped frames, while DrawCard shows the cards with no stepping.
 * The callback's flags collect in m_finished, which tells a finished deal from one that never
 * began.
 */
#include "Classes/Games/OxCommon/OxHandLayer.h"
#include "engine/core/Files.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

namespace test {
namespace {

class HandLayerTest : public SceneTest {
protected:
    HandLayerTest() {
        engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path());
        m_hands =
            ox::HeadCard::CreateHeadCard({.seats = {{100, 400}, {600, 300}, {300, 100}, {50, 300}}, .ownSeat = 2});
        m_hands->SetCardSendOverCallBack([this](bool inDeal) { m_finished.push_back(inDeal); });
        m_scene->addChild(m_hands);
    }
    // A visible face and a visible back each add one, so a full hand counts five only while every
    // card shows a single side.
    std::size_t shown(std::uint16_t seat) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < ox::kHandSize; ++i)
            count += m_hands->face(seat, i)->isVisible() + m_hands->back(seat, i)->isVisible();
        return count;
    }

    engine::Ref<ox::HeadCard> m_hands;
    std::vector<bool> m_finished;
};

TEST_F(HandLayerTest, DealsOnlyToSeatsWithCardsAndStartsNoDealWithoutAny) {
    const std::array<ox::Hand, 4> hands{ox::Hand{}, ox::Hand{}, ox::Hand{1, 2, 3, 4, 5}, ox::Hand{}};
    m_hands->SetCardData(hands, std::array<bool, 4>{false, false, false, false});
    m_hands->startDeal();
    EXPECT_FALSE(m_hands->getCanSendCard()) << "no seat plays: no deal";
    EXPECT_TRUE(m_finished.empty());

    m_hands->SetCardData(hands, std::array<bool, 4>{false, false, true, false});
    m_hands->startDeal();
    step(120);
    EXPECT_FALSE(m_hands->getCanSendCard());
    ASSERT_EQ(m_finished.size(), 1u) << "the own seat alone gets its five cards, then the deal reports";
    EXPECT_TRUE(m_finished[0]);
    EXPECT_EQ(shown(2), ox::kHandSize);
    EXPECT_EQ(shown(0) + shown(1) + shown(3), 0u);
}

TEST_F(HandLayerTest, AResetLeavesTheTableWithoutCardsOfAnySeat) {
    const std::array<ox::Hand, 4> hands{ox::Hand{1, 2, 3, 4, 5}, ox::Hand{6, 7, 8, 9, 10}, ox::Hand{1, 2, 3, 4, 5},
                                        ox::Hand{0x11, 0x12, 0x13, 0x14, 0x15}};
    m_hands->SetCardData(hands, std::array<bool, 4>{true, true, true, true});
    // Seat 3 is checked before the reset, because the zeros afterwards would prove nothing if no
    // card had been shown.
    m_hands->DrawCard();
    EXPECT_EQ(shown(3), ox::kHandSize);
    m_hands->__Init();
    for (std::uint16_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(shown(seat), 0u) << seat;
}

} // namespace
} // namespace test
