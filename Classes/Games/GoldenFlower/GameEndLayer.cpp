/*
 * Builds the end panel from a layout and fills one row per chair from two arrays indexed by chair:
 * the view seats and the score changes. Creation looks up the widgets once and fills them a first
 * time; later hands go through `present`, which sets the player's own chair and refills the same
 * rows before sliding the panel in. The running actions are shared state: `present` and `reopen`
 * each stop them first, so a slide or hide left from an earlier showing can't disturb the new one.
 */
#include "Classes/Games/GoldenFlower/GameEndLayer.h"

#include "Classes/Services/MaskHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomAttributes.h"

#include <fmt/format.h>

namespace SANSHUN {

namespace {

constexpr engine::Color kCostColour{235, 221, 159};
constexpr engine::Color kWinColour{1, 255, 13};
constexpr engine::Color kLoseColour{255, 0, 0};

} // namespace

engine::Ref<GameEndLayer> GameEndLayer::create(const Seats& seats, const Changes& changes, Score value) {
    auto layer = engine::make<GameEndLayer>();
    if (!layer->init(seats, changes, value)) return nullptr;
    return layer;
}

bool GameEndLayer::init(const Seats& seats, const Changes& changes, Score value) {
    auto root = engine::ui::loadLayout("jss_EndLayer.csb");
    if (!root) return false;
    addChild(root);
    m_winFlag = root->getChildByName("winFlag");
    if (m_winFlag) {
        // The home must be read before `updateData` below moves the flag, since every later
        // position is worked out from it.
        m_flagHome = m_winFlag->getPosition();
        m_winFlag->setScale(0);
        m_winFlag->runAction(engine::ScaleTo::create(0.2f, 1));
    }
    if (auto* back = root->getChildByName<engine::ui::Button>("btnBack")) {
        // Only the end of a touch acts, so one press starts one slide. The panel goes up by the
        // visible height, the place `present` starts from, and stays visible there.
        back->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            CGMaskHelper::getInstance()->show(0.2f);
            runAction(engine::MoveTo::create(0.3f, {0, engine::director().visibleSize().height}));
        });
    }
    auto* list = root->getChildByName("mListView");
    // The layout counts its rows from 1, so index 0 binds `name_1`, `score_1` and `cost_1`. A
    // missing list leaves null pointers, and `updateData` skips a row that lacks one of its three
    // texts.
    for (std::size_t n = 0; n < kChairCount; ++n) {
        Row& row = m_rows[n];
        row.name = list ? list->getChildByName<engine::ui::Text>(fmt::format("name_{}", n + 1)) : nullptr;
        row.score = list ? list->getChildByName<engine::ui::Text>(fmt::format("score_{}", n + 1)) : nullptr;
        row.cost = list ? list->getChildByName<engine::ui::Text>(fmt::format("cost_{}", n + 1)) : nullptr;
        if (row.cost) row.cost->setTextColor(kCostColour);
    }
    // The own chair is still `kNoChair` here, so in an anonymous room this first fill hides the
    // player's own nickname too; `present` sets the chair and fills again.
    updateData(seats, changes, value);
    return true;
}

void GameEndLayer::updateData(const Seats& seats, const Changes& changes, Score value) {
    // Stays 0 when no change is above zero, which leaves the flag at the first row.
    std::size_t first = 0;
    for (std::size_t n = 0; n < kChairCount; ++n) {
        if (changes[n] > 0) {
            first = n;
            break;
        }
    }
    // Measured from the home and not from the current position, so repeated calls don't add up:
    // with the first winner at index 2 the flag sits 160 below its home.
    if (m_winFlag) m_winFlag->setPosition(m_flagHome - engine::Vec2{0, kRowHeight * static_cast<float>(first)});
    // This local doesn't hide the `engine` namespace: a name before `::` is looked up among
    // namespaces and types only, so `engine::kWhite` below still resolves.
    CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine;
    const IClientKernel* kernel = engine ? engine->GetClientKernel() : nullptr;
    // A row names its player as his seat does: by his nickname, save the others in a room that hides them.
    const bool anonymous = kernel && (kernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS);
    for (std::size_t n = 0; n < kChairCount; ++n) {
        const Row& row = m_rows[n];
        if (!row.name || !row.score || !row.cost) continue;
        row.name->setVisible(true);
        row.score->setVisible(true);
        row.cost->setVisible(true);
        // The rows are reused from hand to hand, so an empty chair has to overwrite the text and
        // colour of whoever was shown there before.
        if (seats[n] == kNoSeat) {
            row.name->setString("空位");
            row.score->setString("0");
            row.score->setTextColor(engine::kWhite);
            row.cost->setString("");
            continue;
        }
        row.score->setString(fmt::format("{}", changes[n]));
        const auto chair = static_cast<ChairId>(n);
        if (!engine || !engine->GetTableUserItem(chair)) continue;
        // The generic name counts seats from 1: view seat 2 shows as number 3.
        row.name->setString(chair == m_ownChair || !anonymous
                                ? std::string(engine->GetTableUserItem(chair)->GetNickName())
                                : fmt::format("游戏玩家{}", seats[n] + 1));
        // Zero falls on this side and shows as "+0". With a value of 50, a change of 300 gives
        // "+300" and "50", while -50 keeps the minus sign from the plain formatting above and has
        // an empty cost.
        if (changes[n] >= 0) {
            row.score->setString(fmt::format("+{}", changes[n]));
            row.score->setTextColor(kWinColour);
            row.cost->setString(fmt::format("{}", value));
        } else {
            row.score->setTextColor(kLoseColour);
            row.cost->setString("");
        }
    }
}

} // namespace SANSHUN

namespace SANSHUN {

void GameEndLayer::present(const Seats& seats, const Changes& changes, Score value, ChairId ownChair) {
    stopAllActions();
    setPosition({0, engine::director().visibleSize().height});
    // Must come before `updateData`, which compares each chair with it to decide whose nickname an
    // anonymous room may show.
    setMeChairID(ownChair);
    setVisible(true);
    updateData(seats, changes, value);
    runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::MoveTo::create(0.3f, {0, 0}),
                                       engine::DelayTime::create(5), engine::Hide::create()));
}

void GameEndLayer::reopen() {
    // Cancels the delayed `Hide` that `present` queued; otherwise it would still fire and take the
    // reopened panel away.
    stopAllActions();
    setVisible(true);
    runAction(engine::MoveTo::create(0.3f, {0, 0}));
}

} // namespace SANSHUN
