#pragma once

#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/IGameClientView.h"
#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/PKCard.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
class ListView;
class Text;
} // namespace ui
} // namespace engine

namespace BACCARATNEW {

/// The baccarat table on the 1920 x 1080 design of "Baccart_MainScene.csb": the banker panel, the phase clock and
/// the menu across the top, the two hands dealt above the eight areas, the chips, the player's box, the caps and
/// the history grid along the bottom, and the banker queue sliding in at the right. It draws what its engine holds
/// and turns the player's touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    static constexpr float kCardScale = 1.5f;
    static constexpr float kChipScale = 0.8f;
    /// The grid's columns.
    static constexpr std::size_t kGridColumns = 5;

    CGameClientView();
    ~CGameClientView() override;

    bool CreateGameViewWnd() override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;

    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status) override;
    void refreshBanker() override;
    void placeUserJetton(std::uint8_t area, Score score) override;
    void removeOwnChip(std::uint8_t area, Score score) override;
    void showAreaTotals(std::uint8_t area) override;
    void refreshHistory() override;
    void playSound(std::string_view name) override;
    void refreshButtons() override;
    void placeOwnJetton(std::uint8_t area, Score score) override;
    void confirmOwnChip(std::uint8_t area, Score score) override;
    void scheduleRobotBets() override;
    void cleanUserBet() override;
    void dealCards() override;
    void showCardsOpen() override;
    void stopShow() override;
    void showGameResult() override;
    void showNotice(std::string_view text) override;

    // The touches.
    void selectChip(int tag);
    /// A touch at a point of the design: true when it was the table's (an area, or nothing but the table).
    bool touchTable(engine::Vec2 at);
    void systemButton(int tag);
    void bankerButton(int tag);

    Score selectedChip() const { return m_chipSelected ? m_chipValue : 0; }
    std::size_t chipsOn(std::uint8_t area) const;
    std::size_t cardsShown() const { return m_handCards[0].size() + m_handCards[1].size(); }
    std::size_t fireworks() const;
    /// The result layer over the table, and the points panel along the bottom of the felt.
    const engine::Node* resultLayer() const { return m_resultLayer; }
    const engine::Node* pointsPanel() const { return m_pointsPanel; }

private:
    struct TableChip {
        std::uint8_t area = 0;
        Score score = 0;
        engine::Sprite* sprite = nullptr;
    };

    void init() override;
    void loadGameView();
    void perSecond();
    void drawHalos();
    void drawUserInfo();
    void clearSelection();
    engine::Sprite* drawChip(std::uint8_t area, Score value);
    void sendCard();
    engine::Vec2 cardPlace(std::size_t hand, std::size_t index) const;
    void clearCards();
    /// The history grid's arrows and markers (in "HistoryPanel.cpp").
    void loadHistoryPanel();
    /// The card layer with the result panel and the hands' tips (in "ResultPanel.cpp"); the cards' place.
    void loadResultPanel();
    /// Both hands' points on the result panel, then the points panel's figures.
    void drawPoints();
    /// The result panel as the deal begins: no points, no winner, both hands' captions.
    void readyResultPanel();
    /// The points panel on the card layer (in "PointsPanel.cpp"); it slides onto the felt, or off to the left.
    void loadPointsPanel();
    void movePointsPanel(bool in);
    /// The round's points and the player's results on the points panel.
    void fillPointsPanel();
    void setWinFire();

    engine::Node* m_root = nullptr;
    engine::Node* m_betPanel = nullptr;
    /// Runs the show's timed steps, so that stopping it stops them all.
    engine::Node* m_timeline = nullptr;
    engine::Node* m_cardLayer = nullptr;
    engine::Node* m_resultLayer = nullptr;
    engine::Node* m_menu = nullptr;
    engine::Node* m_queuePanel = nullptr;
    engine::Node* m_rules = nullptr;
    engine::Node* m_clockPanel = nullptr;
    engine::Node* m_lower = nullptr;
    engine::Node* m_bankerPanel = nullptr;
    engine::Node* m_history = nullptr;
    engine::ui::Text* m_clockPhase = nullptr;
    engine::ui::Text* m_clockSeconds = nullptr;
    std::array<engine::Node*, kAreaCount> m_highlights{};
    std::array<MBitmapFont*, kAreaCount> m_allLabels{};
    std::array<MBitmapFont*, kAreaCount> m_ownLabels{};
    std::array<engine::ui::Button*, kChipValues.size()> m_chips{};
    std::array<engine::Sprite*, 2> m_halos{};
    engine::ui::Button* m_apply = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Button* m_newer = nullptr;
    engine::ui::Button* m_older = nullptr;
    engine::ui::ListView* m_queueList = nullptr;
    std::array<std::array<engine::Sprite*, kGridColumns>, 3> m_markers{};
    std::array<engine::ui::Text*, 2> m_tips{};
    std::array<std::string, 2> m_tipTexts{};
    /// Where others' chips land inside an area.
    std::mt19937 m_chipRandom{0x5EED};
    /// The result panel's hand captions and their points (digits 0-7; 8 and 9 are pictures).
    std::array<engine::ui::Text*, 2> m_handCaptions{};
    std::array<MBitmapFont*, 2> m_points{};
    engine::Node* m_pointsPanel = nullptr;
    std::array<MBitmapFont*, 2> m_panelPoints{};
    std::array<engine::ui::Text*, kAreaCount> m_areaResults{};
    engine::ui::Text* m_ownResult = nullptr;
    std::array<engine::Sprite*, 3> m_winnerMarks{};
    std::vector<TableChip> m_tableChips;
    std::vector<TableChip> m_ownChips;
    std::array<std::vector<CPKCard*>, 2> m_handCards{};
    std::array<std::size_t, 2> m_next{};
    std::size_t m_turn = 0;
    bool m_chipSelected = false;
    Score m_chipValue = kChipValues[0];
    unsigned m_haloCounter = 0;
};

/// The screen for the baccarat table's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace BACCARATNEW
