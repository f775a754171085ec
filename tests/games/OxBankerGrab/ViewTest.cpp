/*
 * Runs the real engine and the real screen together on a fake kernel and checks what the player
 * would see and touch: which buttons take a tap, which cards rise, and where chips, badges, clock
 * and results stand. Server messages go in through the engine, which drives the view; taps go in
 * through the window and come out as messages in the kernel's list. A test calls open first, since
 * it builds engine, view and seats, and dealWithOwnHand next where it needs cards lying on the
 * table. Places are in the 1920 x 1080 design, with y growing upwards.
 */
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "Classes/Games/OxBankerGrab/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/scene/Armature.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace OXNEWFOUR;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Whether a node or one below it shows the text.
bool shows(const engine::Node& node, std::string_view text) {
    // Depth first, and done at the first match. Visibility is not asked here.
    return node.describeText() == text ||
           std::ranges::any_of(node.getChildren(), [text](const auto& child) { return shows(*child, text); });
}

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// The real engine and screen of a banker-grab kind on the built pack and its 1920 x 1080 design, the player on
/// chair 2 (the fake kernel keeps chairs as view seats).
class BankerView : public SceneTest {
protected:
    BankerView() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void open(const Variant& variant) {
        engine::director().setDesignSize({1920, 1080}, engine::FitPolicy::ExactFit);
        m_engine = std::make_unique<CGameClientEngine>(variant, createGameClientView(variant));
        // Borrowed: the engine was given the view, so this pointer is of use only while the engine
        // lives.
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kOwnSeat, 10);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (chair != kOwnSeat) m_kernel.seat(chair, 20 + chair);
        m_scene->addChild(m_view);
        // Users enter the engine only once all four are seated in the kernel and the view is in
        // the scene.
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        step();
    }
    // The view leaves the scene before the engine goes. The design size is set back because the
    // director is shared with the tests that run after this one.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
        engine::director().setDesignSize({800, 480});
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // Plays a round up to the deal: free scene, call, start, cards. The player gets own on chair 2
    // and the others fixed hands; the maximum is 40 and nobody bets. The three seconds of frames
    // at the end let the cards land, so that tests find the table at rest.
    void dealWithOwnHand(ox::Hand own, ChairId banker = 0) {
        // The free snapshot goes in as zero bytes of the right length; the temporary vector lives
        // until the call is over.
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_FREE, false, Bytes(CMD_S_StatusFree::kSize).data(),
                                                  CMD_S_StatusFree::kSize));
        ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 0})));
        ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = 40, .wBankerUser = banker})));
        CMD_S_SendCard deal;
        deal.cbCardData = {ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39}, own,
                           ox::Hand{0x09, 0x08, 0x07, 0x03, 0x01}};
        ASSERT_TRUE(game(SUB_S_SEND_CARD, bytesOf(deal)));
        step(int(3 / kFrame));
    }
    /// A tap at a place of the table's design, in the fixture's 800 x 480 window.
    void press(engine::Vec2 place) { tap({place.x * 800 / 1920, place.y * 480 / 1080}); }
    /// A skeleton of that name anywhere on the table.
    static engine::Armature* findArmature(engine::Node& node, std::string_view name) {
        for (const auto& child : node.getChildren()) {
            if (auto* armature = dynamic_cast<engine::Armature*>(child.get()))
                if (armature->getArmatureName() == name) return armature;
            if (auto* found = findArmature(*child, name)) return found;
        }
        return nullptr;
    }
    std::size_t raised() const {
        return std::size_t(std::count(m_view->selected().begin(), m_view->selected().end(), true));
    }

    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine.
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    CGameClientView* m_view = nullptr;
};

TEST_F(BankerView, OnlyAShownBetButtonTakesATouch) {
    open(fourSeatVariant());
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_FREE, false, Bytes(CMD_S_StatusFree::kSize).data(),
                                              CMD_S_StatusFree::kSize));
    ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 0})));
    // The player is the banker: the buttons stay hidden, and tapping where they would be sends nothing.
    ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = 40, .wBankerUser = kOwnSeat})));
    // The same button is tapped twice, once hidden and once shown. The second tap proves that the
    // place is right, so the first was refused because the button was hidden.
    UpScoreBt* quarter = m_view->betButton(0);
    ASSERT_NE(quarter, nullptr);
    EXPECT_FALSE(quarter->isVisibleInTree());
    press(quarter->convertToWorldSpaceAR({}));
    step();
    EXPECT_TRUE(m_kernel.sent.empty());

    ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 0})));
    ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = 40, .wBankerUser = 0})));
    ASSERT_TRUE(quarter->isVisibleInTree());
    press(quarter->convertToWorldSpaceAR({}));
    step();
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    // The first button bets a quarter of the maximum: 40 / 4 = 10.
    EXPECT_EQ(m_kernel.sent[0].data, bytesOf(CMD_C_AddScore{.lScore = 10}));
    EXPECT_FALSE(quarter->isVisibleInTree());
}

TEST_F(BankerView, ABetButtonLeftShownByTheDealLetsTheCardsBeneathTakeTouches) {
    open(fourSeatVariant());
    // The player has not bet when the cards come: the buttons stay up over the hand, but the bets are over.
    dealWithOwnHand({0x0D, 0x0C, 0x05, 0x03, 0x02});
    // Looks for a point that lies both in a bet button and on one of the player's cards, on a grid
    // of 4 units that starts 2 inside the button's edge. Without such a point the tap would prove
    // nothing, hence the ASSERT after the loops.
    std::optional<engine::Vec2> shared;
    for (std::size_t i = 0; i < 4 && !shared; ++i) {
        UpScoreBt* bet = m_view->betButton(i);
        ASSERT_TRUE(bet && bet->isVisibleInTree());
        const engine::Rect box = bet->getWorldBoundingBox();
        for (float x = box.x + 2; x < box.right() && !shared; x += 4)
            for (float y = box.y + 2; y < box.top() && !shared; y += 4)
                if (m_view->hands()->ownCardAt({x, y})) shared = engine::Vec2{x, y};
    }
    ASSERT_TRUE(shared) << "a bet button lies over the player's hand";
    press(*shared);
    step();
    EXPECT_TRUE(m_kernel.sent.empty());
    EXPECT_EQ(raised(), 1u) << "the card under the button takes the touch";
}

TEST_F(BankerView, SelectsAtMostThreeCardsAndSumsThem) {
    open(twinVariant());
    // A joker beside cards worth 7 brings 3.
    dealWithOwnHand({0x03, 0x04, ox::kSmallJoker, 0x09, 0x0A});
    m_view->ClickCard(0);
    m_view->ClickCard(1);
    m_view->ClickCard(2);
    EXPECT_EQ(m_view->selectorSum(), 10);
    m_view->ClickCard(3);
    EXPECT_EQ(raised(), 3u) << "a fourth card is refused";
    // Taken while the card is raised: the first click lowers it and the second raises it to the
    // same place again.
    const engine::Vec2 before = m_view->hands()->face(kOwnSeat, 0)->getPosition();
    m_view->ClickCard(0);
    m_view->ClickCard(0);
    EXPECT_EQ(m_view->hands()->face(kOwnSeat, 0)->getPosition(), before) << "twice returns the card";
}

TEST_F(BankerView, ThePromptOfASpecialHandRaisesNothingButShowsItsBadge) {
    open(fourSeatVariant());
    // Five court cards are a hand of a special type, not an ox made of three cards and two, so
    // there are no three to raise.
    dealWithOwnHand({0x0B, 0x1B, 0x0C, 0x1C, 0x0D});
    m_view->onPrompt();
    EXPECT_EQ(raised(), 0u);
    EXPECT_TRUE(m_view->selector()->isVisible());
    EXPECT_NE(m_view->promptBadge(), nullptr);
}

/// The prompt's badge for a hand of `type`: on the plate of the seats' badges and at their size, beside the player's
/// cards and on the screen, with the picture of that type under the kind's rules.
struct PromptCase {
    const Variant* variant;
    ox::Hand hand;
    // What evaluate returns for the hand under the kind's rules. The number alone does not choose
    // the picture, as type 11 has a different one in each kind.
    std::uint8_t type;
    const char* picture;
};

class BankerPrompt : public BankerView, public testing::WithParamInterface<PromptCase> {};

TEST_P(BankerPrompt, TheBadgeStandsOnItsPlateBesideTheHand) {
    const PromptCase& c = GetParam();
    open(*c.variant);
    dealWithOwnHand(c.hand);
    // Checked first, so that a wrong picture further down cannot come from the hand being of
    // another type.
    ASSERT_EQ(c.variant->logic->evaluate(c.hand, nullptr), c.type);
    m_view->onPrompt();
    ox::MOxNode* badge = m_view->promptBadge();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->backgroundSprite(), nullptr);
    EXPECT_FLOAT_EQ(badge->getScale(), 1);
    const engine::Rect box = badge->backgroundSprite()->getWorldBoundingBox();
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.right(), 1920);
    EXPECT_LE(box.top(), 1080);
    for (std::size_t i = 0; i < ox::kHandSize; ++i)
        EXPECT_FALSE(box.intersects(m_view->hands()->face(kOwnSeat, i)->getWorldBoundingBox())) << i;
    const engine::SpriteFrame* frame = engine::spriteFrameCache().getSpriteFrameByName(c.picture);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(badge->typeSprite()->getTextureRect(), frame->getRect());
}

// Kind 20's type 11, a joker beside cards that make ten alone, has a picture of its own, not four flowers'.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, BankerPrompt,
    testing::Values(PromptCase{&fourSeatVariant(), {0x0D, 0x0C, 0x05, 0x03, 0x02}, 10, "cm_ox_10.png"},
                    PromptCase{&fourSeatVariant(), {0x0A, 0x1A, 0x0C, 0x1C, 0x0D}, 11, "cm_ox_11.png"},
                    PromptCase{&twinVariant(), {0x03, 0x13, ox::kSmallJoker, 0x02, 0x12}, 11, "cm_ox_wild_11.png"}));

TEST_F(BankerView, ANoticeOfType0x200IsNotShown) {
    open(fourSeatVariant());
    // 0x202 and 0x2 differ only in the bit 0x200, so the second notice, which does show, proves
    // that this bit kept the first one away.
    m_view->OnNotifyMsg(0x202, "不该出现的通知");
    step();
    EXPECT_FALSE(shows(*engine::director().runningScene(), "不该出现的通知"));
    m_view->OnNotifyMsg(0x2, "对话框里的通知");
    step();
    EXPECT_TRUE(shows(*engine::director().runningScene(), "对话框里的通知"));
}

TEST_F(BankerView, TheCountdownStandsWholeOnTheTableAtEveryPlace) {
    open(fourSeatVariant());
    ClockCtrl* clock = m_view->clock();
    ASSERT_NE(clock, nullptr);
    // The clock's position is the centre of its face, so half the size is counted to each side.
    // The loop runs up to and including kCentreClock.
    const engine::Size face = clock->faceSize();
    for (std::uint16_t place = 0; place <= kCentreClock; ++place) {
        m_view->SetClock(place, 20);
        const engine::Vec2 at = clock->getPosition();
        EXPECT_GE(at.y - face.height / 2, 0) << place;
        EXPECT_LE(at.y + face.height / 2, 1080) << place;
        EXPECT_GE(at.x - face.width / 2, 0) << place;
        EXPECT_LE(at.x + face.width / 2, 1920) << place;
    }
    m_view->SetClock(0, 20);
    EXPECT_FLOAT_EQ(clock->getPosition().x, 0.65f * 1920) << "the top seat's place";
    // 0.93 of 1080 is about 1004. The clock may stand higher than that, but the loop above has
    // made sure that its upper edge stays within 1080.
    EXPECT_GT(clock->getPosition().y, 0.93f * 1080) << "as near the top as the face allows";
    m_view->SetClock(1, 20);
    EXPECT_EQ(clock->getPosition(), (engine::Vec2{0.9f * 1920, 0.5f * 1080}));
}

TEST_F(BankerView, TheResultAnimationGoesOnceItHasPlayedThrough) {
    open(fourSeatVariant());
    dealWithOwnHand({0x09, 0x08, 0x07, 0x03, 0x01});
    CMD_S_GameEnd end;
    end.lGameScore = {30, -10, -20, 0};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    engine::Armature* lose = findArmature(*m_view, "lose");
    ASSERT_NE(lose, nullptr);
    // A clip lasts frames / fps seconds, and half speed doubles that: 30 frames at 60 a second
    // would take 1 second instead of 0.5.
    const engine::SkeletonClip& clip = lose->getData()->clips().front();
    // Its one play at half speed.
    const float seconds = float(clip.frames) / lose->getData()->fps() / 0.5f;
    // The two checks fall about 0.2 seconds before the end and 0.2 after it, which leaves room for
    // rounding to whole frames.
    step(int((seconds - 0.2f) / kFrame));
    EXPECT_NE(findArmature(*m_view, "lose"), nullptr) << "still playing";
    step(int(0.4f / kFrame));
    EXPECT_EQ(findArmature(*m_view, "lose"), nullptr) << "gone after its first play";
}

TEST_F(BankerView, ADealOnAnUnclearedTableClearsTheLastOne) {
    open(fourSeatVariant());
    dealWithOwnHand({0x09, 0x08, 0x07, 0x03, 0x01});
    CMD_S_GameEnd end;
    end.lGameScore = {30, -10, 0, -20};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    step();
    EXPECT_NE(m_view->badge(0), nullptr);
    ASSERT_NE(m_view->lossDigits(kOwnSeat), nullptr);
    EXPECT_TRUE(m_view->lossDigits(kOwnSeat)->isVisible()) << "a change of 0 shows as a loss";

    // The next deal comes without the start button being pressed, as to a watcher.
    dealWithOwnHand({0x0D, 0x0C, 0x05, 0x03, 0x02});
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        EXPECT_EQ(m_view->badge(seat), nullptr) << seat;
    EXPECT_FALSE(m_view->lossDigits(kOwnSeat)->isVisible());
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 0})));
    EXPECT_NE(m_view->badge(0), nullptr) << "and the new badges show";
}

TEST_F(BankerView, AnOpenWhileTheCardsStillFlyLaysTheDealDownFirst) {
    open(fourSeatVariant());
    // The steps are spelled out because dealWithOwnHand would wait until the cards are down, and
    // the open has to come in the middle of the flight.
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_FREE, false, Bytes(CMD_S_StatusFree::kSize).data(),
                                              CMD_S_StatusFree::kSize));
    ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 0})));
    ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = 40, .wBankerUser = 0})));
    CMD_S_SendCard deal;
    deal.cbCardData = {ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39},
                       ox::Hand{0x09, 0x08, 0x07, 0x03, 0x01}, ox::Hand{0x1D, 0x1C, 0x15, 0x13, 0x12}};
    ASSERT_TRUE(game(SUB_S_SEND_CARD, bytesOf(deal)));
    // 0.3 seconds is short of the whole deal, which the next line makes sure of before the open is
    // sent.
    step(int(0.3f / kFrame));
    ASSERT_TRUE(m_view->hands()->getCanSendCard()) << "the cards still fly";
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 0})));
    step(int(3 / kFrame));
    ASSERT_NE(m_view->badge(0), nullptr);
    // Seat 0 has opened and shows faces without backs, the player sees the faces of the own hand,
    // and seat 1, which has not opened, shows backs.
    for (std::size_t i = 0; i < ox::kHandSize; ++i) {
        EXPECT_TRUE(m_view->hands()->face(0, i)->isVisible()) << i;
        EXPECT_FALSE(m_view->hands()->back(0, i)->isVisible()) << "no back over the opened hand: " << i;
        EXPECT_TRUE(m_view->hands()->face(kOwnSeat, i)->isVisible()) << "the player's hand lies whole: " << i;
        EXPECT_TRUE(m_view->hands()->back(1, i)->isVisible()) << "and the others' too: " << i;
    }
    EXPECT_TRUE(m_view->openButtonsUp()) << "the player may open as when the deal ends";
}

/// Where a seat's things stand: its chip and result by its own hand and panel, nearer them than any other seat's,
/// over nobody's cards, on the felt inside the rim; the bet buttons on the felt too; every card on the screen, and
/// the top hand below the band that the no-ox picture crosses.
class BankerPlaces : public BankerView, public testing::WithParamInterface<const Variant*> {};

TEST_P(BankerPlaces, EverySeatsChipResultAndCardsStandAtItsOwnPlace) {
    // The felt inside the rim, as the pack draws the table.
    const engine::Rect felt{86, 42, 1920 - 2 * 86, 973 - 42};
    const engine::Rect screen{0, 0, 1920, 1080};
    // From a point to the nearest edge of a box, and 0 inside it. On each axis at most one of the
    // two differences is positive: a point 30 to the right of the box and 40 above it gives
    // hypot(30, 40) = 50.
    const auto distance = [](engine::Vec2 p, const engine::Rect& box) {
        const float dx = std::max({box.x - p.x, 0.f, p.x - box.right()});
        const float dy = std::max({box.y - p.y, 0.f, p.y - box.top()});
        return std::hypot(dx, dy);
    };
    const auto centre = [](const engine::Rect& box) {
        return engine::Vec2{box.x + box.width / 2, box.y + box.height / 2};
    };
    const auto inside = [](const engine::Rect& box, const engine::Rect& area) {
        return box.x >= area.x && box.y >= area.y && box.right() <= area.right() && box.top() <= area.top();
    };
    open(*GetParam());
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UpScoreBt* bet = m_view->betButton(i);
        ASSERT_NE(bet, nullptr);
        EXPECT_TRUE(inside(bet->getWorldBoundingBox(), felt)) << "bet button";
    }
    dealWithOwnHand({0x0D, 0x0C, 0x05, 0x03, 0x02});
    // All four get a chip, even the banker on chair 0, so that the place of each seat can be
    // measured.
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        m_view->SetChip(seat, 40);
    // Reads the boxes anew at each call and takes visible cards only, since the hands move between
    // the phases and a seat may show faces or backs.
    const auto cards = [&](std::uint16_t seat) {
        std::vector<engine::Rect> boxes;
        for (std::size_t i = 0; i < ox::kHandSize; ++i)
            for (CPKCard* card : {m_view->hands()->face(seat, i), m_view->hands()->back(seat, i)})
                if (card->isVisible()) boxes.push_back(card->getWorldBoundingBox());
        return boxes;
    };
    // How far a point is from what belongs to a seat: its panel or its nearest card, whichever is
    // closer.
    const auto near = [&](engine::Vec2 p, std::uint16_t seat) {
        float best = distance(p, m_view->player(seat)->panel()->getWorldBoundingBox());
        for (const engine::Rect& box : cards(seat))
            best = std::min(best, distance(p, box));
        return best;
    };
    // Each phase that shows a seat's marks: the bets over the hands as dealt, the results over the hands split.
    const auto check = [&](const char* phase, auto markOf) {
        SCOPED_TRACE(phase);
        for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
            SCOPED_TRACE(seat);
            const engine::Rect mark = markOf(seat);
            EXPECT_TRUE(inside(mark, felt));
            for (std::uint16_t other = 0; other < kChairCount; ++other) {
                for (const engine::Rect& box : cards(other))
                    EXPECT_FALSE(mark.intersects(box)) << "over the cards of seat " << other;
                if (other != seat) {
                    EXPECT_LT(near(centre(mark), seat), near(centre(mark), other)) << "nearer seat " << other;
                }
            }
            for (const engine::Rect& box : cards(seat))
                EXPECT_TRUE(inside(box, screen)) << "a card";
        }
    };
    // There is one marker for all seats, so it is moved right before it is measured, and without
    // animation, to have it in place at once. If it is missing, the empty box lets the test fail
    // without touching a null pointer.
    check("banker", [&](std::uint16_t seat) {
        m_view->SetBanker(seat, false);
        engine::Node* marker = m_view->getChildByName("Sprite_Bank");
        EXPECT_NE(marker, nullptr);
        return marker ? marker->getWorldBoundingBox() : engine::Rect{};
    });
    check("bets", [&](std::uint16_t seat) {
        EXPECT_TRUE(m_view->chip(seat)->isVisible());
        return m_view->chip(seat)->getWorldBoundingBox();
    });
    // A bet of six figures, as tables of large stakes have, ends short of the cards of the hand beside it.
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        m_view->SetChip(seat, 250000);
    check("bet amounts", [&](std::uint16_t seat) {
        engine::Node* label = m_view->chip(seat)->getChildByName("AtlasLabel_1");
        EXPECT_EQ(label->describeText(), "250000");
        // The figures as drawn, not the box they are laid out in.
        return dynamic_cast<engine::ui::Text&>(*label).getVirtualRenderer()->getWorldBoundingBox();
    });
    CMD_S_GameEnd end;
    // Seat 0 pays 120 and the others win 40 each, so both kinds of digits are measured: the loss
    // at seat 0 and the win at the rest.
    end.lGameScore = {-120, 40, 40, 40};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    check("results", [&](std::uint16_t seat) {
        ox::ResultDigits* result = m_view->result(seat);
        MBitmapFont* digits = seat == 0 ? result->loss() : result->win();
        EXPECT_TRUE(digits->isVisible());
        return digits->getWorldBoundingBox();
    });
    // The no-ox picture crosses the top of the table, at its stated height and twice its size.
    auto noOx = engine::Sprite::create("frnn_prompt_not_Ox.png");
    ASSERT_TRUE(noOx);
    // 1080 / 1.1 is about 982, the height of the picture's centre. At twice its size it reaches
    // one plain height below that, which gives its lower edge.
    const float band = 1080 / 1.1f - noOx->getContentSize().height;
    for (const engine::Rect& box : cards(0))
        EXPECT_LT(box.top(), band) << "the top hand";
}

INSTANTIATE_TEST_SUITE_P(BothKinds, BankerPlaces, testing::Values(&fourSeatVariant(), &twinVariant()),
                         [](const testing::TestParamInfo<const Variant*>& info) {
                             // Names the runs by kind number, which keeps them apart and holds
                             // only letters and digits, as gtest asks of a test name.
                             return "Kind" + std::to_string(info.param->kind);
                         });

} // namespace
} // namespace test
