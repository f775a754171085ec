// The baccarat screen's history grid: the last rounds' markers, the counters and the arrows that page them.

#include "Classes/Games/Baccarat/GameClientView.h"

#include "Classes/Games/Baccarat/ViewParts.h"
#include "Classes/Games/BankerTable/TableTexts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace BACCARATNEW {

using namespace view_parts;

namespace {

// Both arrows share one touch handler that compares only with kTagOlder, so any other tag pages
// newer.
constexpr int kTagNewer = 511;
constexpr int kTagOlder = 512;

} // namespace

void CGameClientView::loadHistoryPanel() {
    if (m_history) {
        m_newer = m_history->getChildByName<engine::ui::Button>("Button_1");
        m_older = m_history->getChildByName<engine::ui::Button>("Button_2");
        for (auto* arrow : {m_newer, m_older}) {
            if (arrow == nullptr) continue;
            // The tag is read at the touch, not here, so setting the tags after this loop is early
            // enough.
            arrow->addTouchEventListener(onTouchEnd([this](engine::ui::Widget* widget) {
                if (m_engine) m_engine->pageHistory(widget->getTag() == kTagOlder);
            }));
            // Both arrows start disabled; refreshHistory enables them once the history can be
            // paged.
            enableButton(arrow, false);
        }
        if (m_newer) m_newer->setTag(kTagNewer);
        if (m_older) m_older->setTag(kTagOlder);
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < kGridColumns; ++column) {
                auto marker = engine::Sprite::create("jj30_setting_gou.png");
                if (!marker) continue;
                marker->setAnchorPoint({0, 0.5f});
                // Columns step 55 to the right and rows 45 down: column 4 of row 2 lies at 280,
                // 70.
                marker->setPosition({60 + 55 * static_cast<float>(column), 160 - 45 * static_cast<float>(row)});
                marker->setVisible(false);
                // A slot stays null when its sprite could not be made, which refreshHistory checks
                // for.
                m_markers[row][column] = marker.get();
                m_history->addChild(marker, 5);
            }
    }
}

void CGameClientView::refreshHistory() {
    if (m_engine == nullptr) return;
    const auto& history = m_engine->history();
    const auto shown = history.shown();
    const char* pictures[] = {"jj30_setting_gou.png", "jj30_yes.png", "jj30_setting_no.png"};
    // The entries come oldest first, so later rounds stand further right, and columns past the
    // last entry are hidden.
    for (std::size_t column = 0; column < kGridColumns; ++column) {
        // Row 0 the player's wins, row 1 the banker's, row 2 the ties.
        const bool held = column < shown.size();
        // A tie is the starting value, and unequal points replace it. A column without an entry
        // also keeps 2, but held hides its markers.
        std::size_t winner = 2;
        if (held && shown[column].playerPoints > shown[column].bankerPoints) winner = 0;
        if (held && shown[column].bankerPoints > shown[column].playerPoints) winner = 1;
        for (std::size_t row = 0; row < 3; ++row) {
            engine::Sprite* marker = m_markers[row][column];
            if (marker == nullptr) continue;
            marker->setVisible(held && row == winner);
            // shown may be read only when held, as the column may lie past its end. The index is
            // capped at 2, so a played value of 5 would take the last picture.
            if (held) marker->setTexture(pictures[std::min<std::size_t>(shown[column].played, 2)]);
            marker->setColor(kTipColour);
        }
    }
    // Set anew on each refresh, so an arrow goes dead once paging reaches the oldest or newest
    // entry.
    enableButton(m_newer, history.canPageNewer());
    enableButton(m_older, history.canPageOlder());
    if (m_history) {
        const HistoryCounts& counts = m_engine->historyCounts();
        // A counter label absent from the panel is skipped, and the others are still written.
        const auto set = [this](std::string_view name, Score value) {
            if (auto* label = m_history->getChildByName<engine::ui::Text>(name))
                label->setString(BANKER::NumberStringWithSpace(value));
        };
        set("Text_player_count", counts.player);
        set("Text_banker_count", counts.banker);
        set("Text_tie_count", counts.ties);
    }
}

} // namespace BACCARATNEW
