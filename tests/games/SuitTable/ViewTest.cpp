// The suit table's real screen on the built pack, driven through its engine: touches go through the hit test, what
// the screen sends is in the kernel's list.

#include "Classes/Games/SuitTable/FiveStarsPKCard.h"
#include "Classes/Games/SuitTable/GameClientEngine.h"
#include "Classes/Games/SuitTable/GameClientView.h"
#include "engine/ui/Text.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

using namespace FIVESTARS;

namespace test {
namespace {

// The player's chair, seated in SetUp and used by `clock` to find the seat on the screen.
constexpr ChairId kOwn = 3;

class SuitView : public KitTest {
protected:
    // The engine owns the view and the test keeps a plain pointer to it, good for as long as the
    // engine and the scene hold it. The player sits down before the view enters the scene.
    void SetUp() override {
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(kOwn, 10, 1, 50'000'000);
        m_scene->addChild(m_view);
    }
    // The view leaves the scene before its engine is destroyed, so no frame runs a screen whose
    // engine is gone. The last step is a frame with both out of the way.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    bool scene(std::uint8_t status, const std::vector<std::uint8_t>& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    /// The seconds the frame's clock shows at the player's seat, and a second for the screen to read them.
    void clock(std::uint16_t seconds) {
        // The frame's clock counts by screen seat, not by table chair, so the chair is converted
        // first. The run is a little over a second so that one whole tick surely falls into it.
        m_view->SetUserClock(m_engine->SwitchViewChairID(kOwn), seconds);
        run(1.05f);
    }
    // Taps the middle of the named node through the scene, so a covered or misplaced button fails
    // the test. The run afterwards gives the screen time to react. A missing node ends this
    // helper, not the test that called it.
    void press(std::string_view name) {
        const engine::Node* node = m_view->getChildByName(name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        run(0.3f);
    }
    // Gives an empty string when there is no such label, which then fails the comparison instead
    // of crashing.
    std::string text(std::string_view name) const {
        const auto* label = m_view->getChildByName<engine::ui::Text>(name);
        return label ? label->getString() : std::string();
    }
    // Collects all bets sent since the test began, so the tests compare the count: an unchanged
    // one means the last press sent nothing.
    std::vector<CMD_C_PlaceBet> bets() const {
        std::vector<CMD_C_PlaceBet> found;
        for (const auto& sent : m_kernel.sent)
            if (sent.sub == SUB_C_PLACE_BET) found.push_back(*decodeRecord<CMD_C_PlaceBet>(sent.data));
        return found;
    }

    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    CGameClientView* m_view = nullptr;
};

TEST_F(SuitView, ATouchStakesTheStepTimesTheMultipleWhileTheClockAllows) {
    // The spade and the heart have room, while the other areas have a limit of 0 and can take no
    // bet.
    const UserLimits limits{.lUserLimitScore = 100'000'000, .lAreaLimitScore = {50'000'000, 50'000'000, 0, 0, 0}};
    ASSERT_TRUE(
        scene(GS_PLACE_JETTON, recordBytes(CMD_S_StatusPlay{.cbTimeLeave = 8, .nMultiple = 10, .limits = limits})));
    clock(8);
    ASSERT_TRUE(m_view->buttonsEnabled());
    // Set to 8, less the second that `clock` lets pass.
    EXPECT_EQ(m_view->shownClock(), 7);
    press("Btn_Turn_1");
    press("Btn_Turn_1");
    // 10万 is 100,000, the step after two turns. Times the multiple of 10 it makes the 1,000,000
    // staked on the spade.
    EXPECT_EQ(text("Atl_Bet_Number"), "10万");
    press("Btn_HeiTao_2");
    ASSERT_EQ(bets().size(), 1u);
    EXPECT_EQ(bets()[0].lBetScore, (AreaScores{1'000'000, 0, 0, 0, 0}));
    // The club's limit of 0 refuses with its dialog, and nothing goes.
    press("Btn_MeiHua_4");
    EXPECT_EQ(bets().size(), 1u);
    // At the last second the buttons close.
    clock(1);
    EXPECT_FALSE(m_view->buttonsEnabled());
    // The heart still has its limit of 50,000,000, so nothing but the closed buttons can stop this
    // bet.
    press("Btn_HongTao_3");
    EXPECT_EQ(bets().size(), 1u);
}

TEST_F(SuitView, TheGridLaysOutSixToARowAndTheCardShowsOnlyWhenDrawn) {
    // One card more than the grid shows, with the values 1 to 13 repeating.
    CMD_S_StatusFree free{.cbTimeLeave = 4};
    for (std::size_t index = 0; index < 49; ++index)
        free.cbHistory[index] = static_cast<std::uint8_t>(0x01 + index % 13);
    ASSERT_TRUE(scene(GS_FREE, recordBytes(free)));
    run(0.1f);
    const auto& entries = m_view->grid()->getChildren();
    // A suit picture and a value tag for each of the last 48 cards.
    ASSERT_EQ(entries.size(), 96u);
    EXPECT_EQ(entries[0]->getPosition(), (engine::Vec2{520, 955}));
    EXPECT_EQ(entries[1]->getPosition(), (engine::Vec2{620, 955}));
    EXPECT_EQ(entries[2 * 5]->getPosition(), (engine::Vec2{1720, 955}));
    EXPECT_EQ(entries[2 * 6]->getPosition(), (engine::Vec2{520, 886}));
    EXPECT_FALSE(m_view->card()->isVisible()) << "the history is not drawn at the card's place";

    // An end message without bytes is refused, and the card must come from the good one that
    // follows.
    ASSERT_FALSE(m_engine->OnEventGameMessage(SUB_S_GAME_END, nullptr, 0));
    const auto end = recordBytes(CMD_S_GAMEEND{.cbCard = 0x4E, .cbTimeLeave = 8});
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, end.data(), end.size()));
    run(0.1f);
    EXPECT_TRUE(m_view->card()->isVisible());
    EXPECT_EQ(m_view->card()->getCardColor(), 0x40);
    EXPECT_EQ(m_view->card()->getCardPoint(), 14);
    // The grid was already full, so the round's end leaves its number of entries as it was.
    EXPECT_EQ(m_view->grid()->getChildren().size(), 96u);
}

TEST_F(SuitView, TheTopMenuComesBackToItsPlaceHoweverOftenItIsTouched) {
    ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 4})));
    // Read before the first touch, as both checks below measure from it.
    engine::Node* menu = m_view->getChildByName("Panel_TopList");
    const engine::Vec2 rest = menu->getPosition();
    auto* down = m_view->getChildByName<engine::ui::Widget>("Btn_Down");
    // Touches in the middle of a move, past the mask.
    for (int touch = 0; touch < 5; ++touch) {
        m_view->TopList_touchEvent(down, engine::ui::TouchEventType::Ended);
        run(0.05f);
    }
    // Long enough for the move to finish. The menu must then lie exactly one drop below its start:
    // a move that began from a half-way position would leave it elsewhere.
    run(0.5f);
    ASSERT_TRUE(m_view->menuOpen());
    EXPECT_EQ(menu->getPosition(), (rest - engine::Vec2{0, CGameClientView::kMenuDrop}));
    m_view->TopList_touchEvent(down, engine::ui::TouchEventType::Ended);
    run(0.5f);
    EXPECT_EQ(menu->getPosition(), rest);
}

TEST_F(SuitView, TheCardTakesThePicturesOfItsSuitJokerOrWildValue) {
    // Lists the pictures of the visible children in child order, so the comparisons also fix which
    // part of the face comes first.
    const auto shown = [](const FiveStarsPKCard& card) {
        std::vector<std::string> pictures;
        for (const auto& child : card.getChildren())
            if (child->isVisible()) pictures.push_back(picture(dynamic_cast<const engine::Sprite*>(child.get())));
        return pictures;
    };
    auto card = FiveStarsPKCard::createCard(0x4E, 0, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(shown(*card),
              (std::vector<std::string>{"FiveStars_card_small_ghost_font.png", "FiveStars_card_small_ghost_logo.png",
                                        "FiveStars_card_small_ghost_font.png"}));
    card->setCardData(0x4D, 0);
    EXPECT_TRUE(shown(*card).empty()) << "a joker of no value shows the front alone";
    card->setCardData(0x12, 0);
    EXPECT_EQ(shown(*card).front(), "FiveStars_card_num_r2.png") << "this table's 0x10 is the heart";
    // A second argument other than zero makes the card wild: its number comes from the wild
    // pictures, and the wild mark takes the second place.
    card->setCardData(0x21, 0x01);
    EXPECT_EQ(shown(*card).front(), "FiveStars_card_num_lz1.png");
    EXPECT_EQ(shown(*card).at(1), "FiveStars_card_type_lz.png");
}

TEST_F(SuitView, TheCardRisesFromItsHomePointAndASecondSelectPutsItBackUnmasked) {
    auto card = FiveStarsPKCard::createCard(0x11, 0, 1);
    ASSERT_TRUE(card);
    m_scene->addChild(card);
    card->setPosition({0, 0});
    // Setting the home point also moves the card there at once.
    card->setAbsolutePoint({100, 200});
    EXPECT_EQ(card->getPosition(), (engine::Vec2{100, 200}));
    card->setCardMask();
    ASSERT_TRUE(card->getIsMasked());
    card->selectCard();
    // The mask goes as soon as the card is selected, before the rise has run.
    EXPECT_FALSE(card->getIsMasked());
    run(0.3f);
    EXPECT_TRUE(card->getIsSelected());
    // A selected card stands 15 above its home point, which itself stays at 200.
    EXPECT_EQ(card->getPosition(), (engine::Vec2{100, 215}));
    // Selected again, the card goes home, with the mask shown in between cleared too.
    card->setCardMask();
    card->selectCard();
    run(0.3f);
    EXPECT_FALSE(card->getIsSelected());
    EXPECT_FALSE(card->getIsMasked());
    EXPECT_EQ(card->getPosition(), (engine::Vec2{100, 200}));
    EXPECT_EQ(card->getAbsolutePoint(), (engine::Vec2{100, 200}));
    // A move makes its end the home point, and flipping mirrors every part of the face.
    card->animMove({300, 200}, 0.2f);
    // Checked before the run: the home point changes when the move starts, the position when it
    // ends.
    EXPECT_EQ(card->getAbsolutePoint(), (engine::Vec2{300, 200}));
    run(0.3f);
    EXPECT_EQ(card->getPosition(), (engine::Vec2{300, 200}));
    card->setFlipX(true);
    EXPECT_TRUE(card->isFlippedX());
    // The cast to a reference throws on a child that is not a sprite, which would fail the test as
    // well.
    for (const auto& child : card->getChildren())
        EXPECT_TRUE(dynamic_cast<const engine::Sprite&>(*child).isFlippedX());
    card->removeFromParent();
}

} // namespace
} // namespace test
