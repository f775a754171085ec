// The bumper-car table's real screen on the built pack: its keys, the server's notices and the areas' layout.

#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/GameClientView.h"
#include "Classes/Kit/MBitmapFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/common/Dialogs.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PENGPENGCAR;

namespace test {
namespace {

/// The settings page's tag on the running scene.
constexpr int kSettingsPageTag = 1118;

// Runs the real engine and the real view in a scene, with only the kernel faked. Messages go in
// through the engine or straight to the view, taps and keys through the engine's input, and the
// checks look at the nodes that result.
class CarView : public KitTest {
protected:
    // The kernel is attached before the engine is initialised, and the view enters the scene last,
    // when the player is seated. The half second lets it settle before a test taps anything.
    void SetUp() override {
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(7, 10, 1, 1'000'000);
        m_scene->addChild(m_view);
        run(0.5f);
    }
    // The scene lets go of the view before the engine is destroyed, and one more step then runs
    // without either of them.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    // Searches the whole tree below the running scene for a node whose text matches exactly. The
    // lambda is handed to itself because it has no name to call itself by.
    static bool shows(std::string_view text) {
        const auto find = [text](const auto& self, const engine::Node& node) -> bool {
            if (node.describeText() == text) return true;
            return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return self(self, *child); });
        };
        const engine::Scene* scene = engine::director().runningScene();
        return scene && find(find, *scene);
    }
    // Null when no scene is running as well as when the tag is not found, so a test for null
    // should follow one that has seen the scene.
    static const engine::Node* onScene(int tag) {
        const engine::Scene* scene = engine::director().runningScene();
        return scene ? scene->getChildByTag(tag) : nullptr;
    }
    // Looks among the view's own children first and then through the whole tree, so the button may
    // lie at any depth.
    void pressSettings() {
        auto* button = m_view->getChildByName("Btn_BCar_Set");
        if (!button) {
            const auto find = [](const auto& self, engine::Node& node) -> engine::Node* {
                if (node.getName() == "Btn_BCar_Set") return &node;
                for (const auto& child : node.getChildren())
                    if (auto* found = self(self, *child)) return found;
                return nullptr;
            };
            button = find(find, *m_view);
        }
        ASSERT_NE(button, nullptr);
        // The tap goes to the middle of the button, turned from its own units into world ones, and
        // takes the way of a real touch. The time after it lets the page open.
        const engine::Size size = button->getContentSize();
        tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        run(0.3f);
    }

    // Declared before the engine, which is given its address, and so destroyed after it.
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    // A plain pointer to the view made for the engine, typed as the concrete class to reach
    // members the interface may lack.
    CGameClientView* m_view = nullptr;
};

TEST_F(CarView, TheBackKeyNeitherAsksToLeaveNorClosesTheTable) {
    pressSettings();
    // Without an open page the checks after the key would prove nothing about it.
    ASSERT_NE(onScene(kSettingsPageTag), nullptr) << "the settings page is open";
    engine::eventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    run(0.5f);
    EXPECT_EQ(onScene(services::kDialogTag), nullptr) << "no exit question over the settings page";
    EXPECT_FALSE(m_view->isClosing());
    EXPECT_NE(onScene(kSettingsPageTag), nullptr) << "the page stays until its own close button";
}

TEST_F(CarView, NoticesShowTheirTextAsReceivedAndTheClosingOneLeavesByItsOkAlone) {
    // Valid in both encodings: converting it again would garble it.
    m_view->OnNotifyMsg(2, "您的金币不足");
    run(0.3f);
    EXPECT_TRUE(shows("您的金币不足"));
    // This first notice is closed by its own button, so the closing notice checked next does not
    // appear on top of another dialog.
    const auto close = dialogButton("Button_close");
    ASSERT_TRUE(close);
    tap(*close);
    run(0.3f);
    // The check is shared and knows nothing of this view, so it gets four callbacks: to send a
    // notice, ask whether the table closes, tap and let time pass.
    expectClosingNoticeLeavesByOkAlone(
        {.notify = [&](std::uint16_t type, std::string_view text) { m_view->OnNotifyMsg(type, text); },
         .closing = [&] { return m_view->isClosing(); },
         .tap = [&](engine::Vec2 at) { tap(at); },
         .run = [&](float seconds) { run(seconds); }});
}

/// A node's box in an area's units.
engine::Rect boxIn(const engine::Node& node, const engine::Node& area) {
    // The bounding box is in the parent's units, so its two corners pass through world coordinates
    // into the area's. Two corners suffice as long as nothing in between is rotated.
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    const engine::Vec2 low = area.convertToNodeSpace(parent->convertToWorldSpace(box.origin()));
    const engine::Vec2 high = area.convertToNodeSpace(parent->convertToWorldSpace({box.right(), box.top()}));
    return {low, engine::Size{high.x - low.x, high.y - low.y}};
}

/// The shown glyphs of a label, as one box in the area's units.
engine::Rect labelBox(const MBitmapFont& label, const engine::Node& area) {
    engine::Rect all;
    // The first visible glyph replaces the default box; joining it with that would stretch the
    // result to the origin. With no visible glyph the box stays empty.
    bool first = true;
    for (const auto& glyph : label.glyphs()) {
        if (!glyph->isVisible()) continue;
        const engine::Rect box = boxIn(*glyph, area);
        if (first) {
            all = box;
            first = false;
            continue;
        }
        // Right and top are taken before x and y change, since they are derived from them. A box
        // from 10 to 30 joined with one from 5 to 12 keeps 30 on the right and becomes 25 wide.
        const float right = std::max(all.right(), box.right()), top = std::max(all.top(), box.top());
        all.x = std::min(all.x, box.x);
        all.y = std::min(all.y, box.y);
        all.width = right - all.x;
        all.height = top - all.y;
    }
    return all;
}

/// Overlapping by more than a touch of the edges.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Both axes must overlap by more than half a unit. If one box ends at 10 and the next starts
    // at 9.6, they only touch; at 9.4 they overlap.
    return a.x < b.right() - 0.5f && b.x < a.right() - 0.5f && a.y < b.top() - 0.5f && b.y < a.top() - 0.5f;
}

TEST_F(CarView, OthersChipsAndTheTotalsKeepClearOfEachOtherAndOfTheAreasWords) {
    using test::tables::encoded;
    constexpr ChairId kOther = 9;
    m_kernel.seat(kOther, 20, 1, 1'000'000);
    const auto game = [this](std::uint16_t sub, const auto& record) {
        const auto bytes = encoded(record);
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    };
    // The banker's score and the area limit are far above the largest total bet below, so neither
    // stands in the way of the long numbers.
    const auto free = encoded(CMD_S_StatusFree{.cbTimeLeave = 5,
                                               .lUserMaxScore = 1'000'000,
                                               .wBankerUser = kNoChair,
                                               .lBankerScore = 1'000'000'000'000'000,
                                               .bEnableSysBanker = 1,
                                               .lAreaLimitScore = 1'000'000'000'000'000});
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_FREE, false, free.data(), free.size()));
    ASSERT_TRUE(game(SUB_S_GAME_START, CMD_S_GameStart{.wBankerUser = kNoChair,
                                                       .lBankerScore = 1'000'000'000'000'000,
                                                       .lUserMaxScore = 1'000'000,
                                                       .cbTimeLeave = 15}));
    // One bet for each chip value. The area shifts where the cycle starts, and 40 bets go through
    // all six values at least six times.
    const Score amounts[] = {100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000};
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        // A long own total on the first area, a longer one for everybody on the last.
        ASSERT_TRUE(game(SUB_S_PLACE_JETTON, CMD_S_PlaceJetton{.wChairID = 7,
                                                               .cbJettonArea = area,
                                                               .lJettonScore = area == kFirstArea ? 999'900 : 100}));
        for (int bet = 0; bet < 40; ++bet)
            ASSERT_TRUE(game(SUB_S_PLACE_JETTON,
                             CMD_S_PlaceJetton{.wChairID = kOther,
                                               .cbJettonArea = area,
                                               .lJettonScore = amounts[(bet + area) % std::size(amounts)]}));
        if (area != kLastArea) continue;
        // 200 bets of 50 billion add ten trillion, a total of 14 digits, which makes the label
        // about as wide as it has to fit.
        for (int bet = 0; bet < 200; ++bet)
            ASSERT_TRUE(
                game(SUB_S_PLACE_JETTON,
                     CMD_S_PlaceJetton{.wChairID = kOther, .cbJettonArea = area, .lJettonScore = 50'000'000'000}));
    }
    // Bets of others wait in a queue, so they are put on the table at once here instead of waiting
    // out their delays.
    m_view->drainBets();
    run(0.1f);
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        SCOPED_TRACE(int{area});
        // The label's parent is the area's node, and every box below is measured in its units,
        // with the origin at the bottom left.
        const auto* node = m_view->ownLabel(area)->getParent();
        const engine::Size size = node->getContentSize();
        // The picture's words: the multiple in the top left corner, the name in the bottom right one.
        const engine::Rect multiple{12, size.height - 40, 64, 28};
        const engine::Rect name{size.width - 80, 12, 70, 28};
        const engine::Rect own = labelBox(*m_view->ownLabel(area), *node);
        const engine::Rect all = labelBox(*m_view->allLabel(area), *node);
        const engine::Rect inside{0, 0, size.width, size.height};
        for (const auto& [label, box] : {std::pair{"own", own}, std::pair{"all", all}}) {
            // Checked first because an empty box would pass the overlap tests without showing
            // anything.
            EXPECT_FALSE(box.isEmpty()) << label << " total shown";
            EXPECT_TRUE(inside.contains(box.origin()) && inside.contains({box.right(), box.top()})) << label;
            EXPECT_FALSE(overlap(box, multiple)) << label << " total over the multiple";
            EXPECT_FALSE(overlap(box, name)) << label << " total over the name";
        }
        EXPECT_FALSE(overlap(own, all));
        const auto chips = m_view->chipsOn(area);
        // Every area took one own bet and at least 40 others, so fewer chips would mean that some
        // were not drawn and the loop below tested too little.
        EXPECT_GE(chips.size(), 40u);
        for (const engine::Node* chip : chips) {
            const engine::Rect box = boxIn(*chip, *node);
            // An ASSERT, so that the first misplaced chip ends the test with its position instead
            // of one report for each chip.
            ASSERT_FALSE(overlap(box, own) || overlap(box, all) || overlap(box, multiple) || overlap(box, name))
                << "a chip at " << box.x << "," << box.y;
        }
    }
}

} // namespace
} // namespace test
