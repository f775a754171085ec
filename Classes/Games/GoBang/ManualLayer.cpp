/*
 * Shows the moves of the shared CGameLogic board as a list and replays them on a small board. Each
 * row carries its move number as its tag, and tapping it draws the position as it stood after that
 * move. The rows are a snapshot: they change only when RefreshList runs, while the replay reads
 * the current moves, so the two may differ until the next refresh. Nothing here changes the board
 * itself.
 */
#include "Classes/Games/GoBang/ManualLayer.h"

#include "Classes/Games/GoBang/GameLogic.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"

#include <fmt/format.h>

namespace GOBANG {
namespace {

constexpr int kCloseTag = 0;
constexpr int kRefreshTag = 1;
constexpr engine::Size kRowSize{281, 44};
constexpr float kRowFontSize = 50;
constexpr float kReviewStoneScale = 0.8f;
constexpr engine::Color kWhiteRowEdge{58, 36, 16};

// Maps a board point to the small board, in the background's coordinates since the stones are its
// children. Point (7, 7) gives 312 + 406 = 718 and 895 - 406 = 489.
engine::Vec2 reviewPoint(int x, int y) {
    return {312.0f + 58.0f * float(x), 895.0f - 58.0f * float(y)};
}

const char* stonePicture(std::uint8_t colour) {
    return colour == kBlackStone ? "gobang_black.png" : "gobang_white.png";
}

} // namespace

engine::Ref<GoBangManualScene> GoBangManualScene::create() {
    auto layer = engine::make<GoBangManualScene>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool GoBangManualScene::init() {
    auto root = engine::ui::loadLayout("GoBangManualScene.csb");
    if (!root) return false;
    addChild(root);
    m_background = root->getChildByName("manualBg");
    // The stones and both buttons hang on the background, so its absence fails the creation, while
    // a missing list or button is tolerated.
    if (!m_background) return false;
    m_list = m_background->getChildByName<engine::ui::ListView>("manualListView");
    if (m_list) m_list->setClippingEnabled(true);
    for (const auto& [name, tag] : {std::pair{"manualRefresh", kRefreshTag}, std::pair{"manualClose", kCloseTag}}) {
        auto* button = m_background->getChildByName<engine::ui::Button>(name);
        if (!button) continue;
        button->setTag(tag);
        button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            // The cast gives null for a sender that is not a button, which ButtonCallBack ignores.
            if (type == engine::ui::TouchEventType::Ended) ButtonCallBack(dynamic_cast<engine::ui::Button*>(sender));
        });
    }
    return true;
}

void GoBangManualScene::RefreshList() {
    if (!m_list) return;
    // Rows are rebuilt from nothing, so moves taken back since the last refresh disappear as well.
    m_list->removeAllItems();
    const CGameLogic& board = CGameLogic::getInstance();
    for (const tagChessManual& move : board.manual()) {
        const bool black = move.cbColor == kBlackStone;
        auto row = engine::ui::Button::create();
        row->setContentSize(kRowSize);
        row->setAnchorPoint({0.5f, 0.5f});
        row->setTitleText(fmt::format("   {}   [{},{}]  ", black ? "黑棋" : "白棋", move.cbXPos, move.cbYPos));
        row->setTitleFontSize(kRowFontSize);
        row->setTitleColor(black ? engine::kBlack : engine::kWhite);
        // White on the list's wood needs an edge to be read.
        if (!black) row->enableTitleOutline(kWhiteRowEdge, 2);
        // The stored number equals the move's place in the list, counted from 1. Take-backs leave
        // old numbers on emptied points, but a listed move has overwritten its point's number when
        // it was placed.
        row->setTag(board.stepAt(move.cbXPos, move.cbYPos));
        row->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended)
                ListButtonCallBack(dynamic_cast<engine::ui::Button*>(sender));
        });
        m_list->pushBackCustomItem(row.get());
    }
}

// Draws the first `step` moves afresh. The old stones go first, so a step below 1 just leaves the
// small board empty.
void GoBangManualScene::RefreshManual(int step) {
    for (engine::Sprite* stone : m_stones)
        stone->removeFromParent();
    m_stones.clear();
    if (!m_background || step < 1) return;
    const auto& moves = CGameLogic::getInstance().manual();
    // A row may be older than a take-back: tapping move 12 when 10 moves remain draws those 10
    // instead of reading past the end.
    const std::size_t count = std::min<std::size_t>(std::size_t(step), moves.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto stone = engine::Sprite::createWithSpriteFrameName(stonePicture(moves[i].cbColor));
        if (!stone) continue;
        stone->setPosition(reviewPoint(moves[i].cbXPos, moves[i].cbYPos));
        // The small board's cells are 58 units, the stones are drawn for the table's 73.
        stone->setScale(kReviewStoneScale);
        m_background->addChild(stone, 5);
        // The list keeps plain pointers, only to remove the stones on the next call; the
        // background they were added to holds the sprites meanwhile.
        m_stones.push_back(stone.get());
    }
}

void GoBangManualScene::ListButtonCallBack(engine::ui::Button* button) {
    if (button) RefreshManual(button->getTag());
}

void GoBangManualScene::ButtonCallBack(engine::ui::Button* button) {
    if (!button) return;
    // Closing only hides the layer, so the rows and the replayed stones are still there when it is
    // shown again without a refresh.
    if (button->getTag() == kCloseTag)
        setVisible(false);
    else if (button->getTag() == kRefreshTag)
        RefreshList();
}

} // namespace GOBANG
