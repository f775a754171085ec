#pragma once

#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "Classes/Games/TwoEightBar/IGameClientView.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Sprite;
namespace ui {
class Button;
class ListView;
class Slider;
class Text;
} // namespace ui
} // namespace engine

namespace GANGBATTLE28 {

class SiceLayer;

/// The two-eight bar table on the 1920 x 1080 design of "28Gang.csb": the banker's panel and its queue at the left,
/// the banker's hand at the top with the clock and the history beside it, the three doors with their hands at the
/// left, bottom and right of the six areas, the player's panel and the chips along the bottom; the settings
/// pull-down from above, the information page from the left. It draws what its engine holds and turns the player's
/// touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    static constexpr float kTileScale = 2.5f;
    static constexpr float kValueScale = 1.5f;
    static constexpr float kChipScale = 0.5f;
    /// The chip piles beside the buttons, for the chips up to 100,000.
    static constexpr std::size_t kPiles = 4;

    CGameClientView();
    ~CGameClientView() override;

    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status) override;
    void refreshBanker() override;
    void placeUserJetton(std::uint8_t area, Score score) override;
    void removeOwnChip(std::uint8_t area, Score score) override;
    void showAreaTotals(std::uint8_t area) override;
    void refreshHistory() override;
    void refreshButtons() override;
    void scheduleRobotBets() override;
    void cleanUserBet() override;
    void startShow() override;
    void stopShow() override;
    void showSettled() override;
    void showEndPanel(bool open) override;
    void showBankerChange() override;

    // The touches.
    /// A touch at a point of the design, as the table's own listener takes it.
    void touchAt(engine::Vec2 at);
    void selectChip(int tag);
    void buttonByTag(int tag);
    void applyBanker();
    void cancelBanker();

    Score selectedChip() const { return m_chipSelected ? m_chipValue : 0; }
    std::size_t chipsOn(std::uint8_t area) const;
    std::size_t chipCount() const { return m_chips.size(); }
    engine::Sprite* tile(std::size_t slot) const { return m_tiles[slot]; }
    engine::Sprite* value(std::size_t hand) const { return m_values[hand]; }
    engine::Node* areaSprite(std::uint8_t area) const;
    /// The dice of the round while they show, else null.
    SiceLayer* dice() const;
    engine::ui::Slider* slider(bool music) const { return music ? m_musicSlider : m_effectSlider; }
    /// The pile beside the chip button (0-3), lowest first.
    const std::vector<engine::Sprite*>& pile(std::size_t chip) const { return m_pileNodes[chip]; }
    /// The history's cells, one a column of the engine's history.
    engine::ui::ListView* historyList() const { return m_historyList; }

private:
    struct TableChip {
        std::uint8_t area = 0;
        Score score = 0;
        engine::Sprite* sprite = nullptr;
    };

    void init() override;
    void startMusic() override;
    void loadGameView();
    void loadPiles();
    /// The piles by the chip buttons: greyed with their button, away while the player bets without gold.
    void drawPiles();
    void loadTiles();
    void loadVolumePanel();
    void loadHistory();
    void perSecond();
    void drawClock();
    void drawOwnPanel();
    void clearSelection();
    std::uint32_t ownClock() const;
    void moveHalo(std::size_t chip);
    void resetTiles();
    /// The show's steps at their seconds from its start.
    void at(float seconds, std::function<void()> step);
    void showDice();
    void dispatchCard(std::size_t run);
    void flipHand(std::size_t run);
    void showTip(float frame);
    engine::Vec2 tilePlace(std::size_t slot) const;

    engine::Node* m_root = nullptr;
    /// Runs the show's timed steps, so that stopping it stops them all.
    engine::Node* m_timeline = nullptr;
    engine::Node* m_historyPanel = nullptr;
    engine::Node* m_game = nullptr;
    engine::Node* m_player = nullptr;
    engine::Node* m_bankerPanel = nullptr;
    engine::Node* m_chipLayer = nullptr;
    std::array<engine::ui::Button*, JecttonValue.size()> m_chipButtons{};
    engine::Node* m_halo = nullptr;
    std::array<std::vector<engine::Sprite*>, kPiles> m_pileNodes{};
    std::array<engine::Node*, kAreaCount> m_areas{};
    std::array<engine::ui::Text*, kAreaCount> m_ownLabels{};
    std::array<engine::Sprite*, kTableTiles> m_tiles{};
    std::array<engine::Sprite*, kHandCount> m_values{};
    engine::Sprite* m_flip = nullptr;
    engine::Ref<engine::Animation> m_flipAnimation;
    engine::Sprite* m_diceBox = nullptr;
    engine::Ref<engine::Animation> m_shaking;
    engine::Ref<engine::Animation> m_opening;
    engine::Node* m_endPanel = nullptr;
    engine::Node* m_settings = nullptr;
    engine::Vec2 m_settingsRest;
    engine::Node* m_infoPage = nullptr;
    engine::Vec2 m_infoRest;
    engine::Node* m_portrait = nullptr;
    engine::Node* m_volume = nullptr;
    engine::ui::Slider* m_musicSlider = nullptr;
    engine::ui::Slider* m_effectSlider = nullptr;
    engine::Node* m_rules = nullptr;
    engine::Node* m_queueBack = nullptr;
    engine::ui::ListView* m_queueList = nullptr;
    bool m_queueClosed = false;
    engine::ui::Button* m_apply = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::Sprite* m_tip = nullptr;
    engine::ui::Text* m_clockPhase = nullptr;
    engine::ui::Text* m_clockTime = nullptr;
    engine::Node* m_grid = nullptr;
    engine::ui::ListView* m_historyList = nullptr;
    std::vector<TableChip> m_chips;
    /// Where others' chips land inside an area.
    std::mt19937 m_chipRandom{0x28};
    bool m_chipSelected = false;
    Score m_chipValue = 0;
    /// The own face shown, so that it loads once a user.
    std::uint32_t m_ownFace = 0xFFFFFFFF;
};

/// The screen for the two-eight bar table's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace GANGBATTLE28
