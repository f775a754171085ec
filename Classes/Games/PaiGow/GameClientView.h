#pragma once

#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/PaiGow/IGameClientView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>

class CPKCard;

namespace engine {
class Sprite;
namespace ui {
class Button;
class ListView;
class Text;
class TextAtlas;
} // namespace ui
} // namespace engine

namespace WENZHOUTWO {

/// The pai gow table on the 1920 x 1080 design of "PJMainScene.csb": the banker's box, hand and the phase clock
/// across the top, the three doors with their hands and the three corners below them, the chips, the player's box
/// and the history along the bottom, the banker list and its button at the right. It draws what its engine holds
/// and turns the player's touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    /// Card scale: 1.2 at the design width.
    static constexpr float kCardScale = 1.2f;
    static constexpr float kChipScale = 0.7f;

    CGameClientView();
    ~CGameClientView() override;

    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status) override;
    void updateAllInfo() override;
    void refreshBanker() override;
    void showBetting(bool open) override;
    void placeUserJetton(std::uint8_t area, Score score) override;
    void placeOwnJetton(std::uint8_t area, Score score) override;
    void removeOwnChip(std::uint8_t area, Score score) override;
    void showAreaTotals(std::uint8_t area) override;
    void cleanAllJectton() override;
    void dealCards(const TableCards& cards) override;
    void showCardsOpen(const TableCards& cards) override;
    void stopShow() override;
    void setGameEndScore() override;
    void showGameResult(bool shown) override;
    void refreshHistory() override;

    // The touches, by the names the layout's buttons know.
    void jecttonButtonTouch(int tag);
    void jecttonAreaButtonTouch(std::uint8_t area);
    void recordButtonTouch(int tag);
    void applyBankerClick();

    CGameClientEngine& engine() const { return *m_engine; }
    Score selectedChip() const { return m_selectedChip; }
    /// The chips lying on an area's panel.
    std::size_t chipsOn(std::uint8_t area) const;
    CPKCard* card(std::size_t hand, std::size_t index) const { return m_cards[hand * kHandCards + index]; }
    bool showRunning() const { return m_showRunning; }
    /// The hand's type picture while it shows, else null.
    engine::Sprite* typeLabel(std::size_t hand) const { return m_typeLabels[hand]; }

private:
    void init() override;
    void startMusic() override;
    void loadGameView();
    void addChip(std::uint8_t area, Score score, bool own);
    void openHand(std::size_t hand);
    void showType(std::size_t hand);
    void finishShow();
    void updateClock();
    engine::Vec2 handPoint(std::size_t hand, std::size_t index) const;
    void resetCards();

    engine::Node* m_root = nullptr;
    /// Runs the show's timed steps, so that stopping it stops them all.
    engine::Node* m_timeline = nullptr;
    std::array<engine::ui::Button*, lScoreIndex.size()> m_chips{};
    std::array<engine::ui::Button*, kAreaCount> m_areaButtons{};
    std::array<engine::Node*, kAreaCount> m_areaPanels{};
    std::array<engine::ui::Text*, kAreaCount> m_ownLabels{};
    std::array<engine::ui::Text*, kAreaCount> m_allLabels{};
    std::array<engine::Node*, kAreaCount> m_winPictures{};
    std::array<engine::Node*, kHandCount> m_handNodes{};
    engine::Node* m_dealPoint = nullptr;
    std::array<CPKCard*, kTableCards> m_cards{};
    std::array<engine::Sprite*, kHandCount> m_typeLabels{};
    engine::Node* m_tip = nullptr;
    engine::Node* m_resultPanel = nullptr;
    engine::ui::TextAtlas* m_clock = nullptr;
    engine::ui::Button* m_bankerButton = nullptr;
    engine::ui::Button* m_left = nullptr;
    engine::ui::Button* m_right = nullptr;
    engine::ui::ListView* m_bankerList = nullptr;
    engine::Node* m_textPanel = nullptr;
    engine::Node* m_recordPanel = nullptr;
    Score m_selectedChip = lScoreIndex[0];
    bool m_showRunning = false;
    TableCards m_shownCards{};
};

/// The screen for the pai gow table's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace WENZHOUTWO
