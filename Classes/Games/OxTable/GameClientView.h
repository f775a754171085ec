#pragma once

#include "Classes/Games/BankerTable/BetQueue.h"
#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/OxTable/BankerButton.h"
#include "Classes/Games/OxTable/CardHand.h"
#include "Classes/Games/OxTable/CardShow.h"
#include "Classes/Games/OxTable/IGameClientView.h"
#include "Classes/Games/OxTable/JettonArea.h"
#include "Classes/Games/OxTable/TableBoxes.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class MClock;

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
class ImageView;
} // namespace ui
} // namespace engine

namespace DAZEZIRE {

class GameResultLayer;

/// View tags of the ox table's buttons and popups.
enum ViewTag : int {
    kTagBack = 1,
    kTagHistory = 2,
    kTagStore = 3,
    kTagFirstChip = 7,
    kTagBeilv = 13,
    kTagRule = 14,
    kTagBeilvClose = 15,
    kTagRuleClose = 16,
    kTagBackMenu = 20,
    kTagFirstArea = 256,
    kTagHistoryPopup = 550,
    kTagApplyPopup = 551,
};

/// The ox table on the 1920 x 1080 design: the banker's hand, box and the phase clock across the top, the four
/// areas with their hands, the bottom panel with the player's box, the chips and the banker button, and the
/// popups: banker queue, history, result, rules and the back menu. It draws what its engine holds and turns the
/// player's touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView, IPlaceJettonSink> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    static constexpr std::size_t kHands = 5;
    /// Others' bets drawn in one frame at most; the rest wait for the next.
    static constexpr std::size_t kDrawnPerFrame = 64;
    /// The notice bit that shows a notice in a dialog.
    static constexpr std::uint16_t kDialogNoticeBit = 2;

    CGameClientView();
    ~CGameClientView() override;

    // The frame.
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;

    // What the engine asks.
    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status) override;
    void refreshBanker() override;
    void refreshBankerButton() override { updateBankerButton(); }
    void refreshPlayer() override { drawPlayerInfo(); }
    void refreshChips() override { updateJettonBtn(); }
    void closeBetting() override;
    void selectFirstChip() override;
    void placeUserJetton(std::uint8_t area, Score score) override;
    void showAreaTotals(std::uint8_t area) override;
    void removeOwnChip(std::uint8_t area, Score score) override;
    void dealCards(const TableCards& cards, std::uint8_t firstHand) override;
    void showCardsOpen(const TableCards& cards) override;
    void setGameEndScore(Score player, Score banker) override;
    void refreshHistory() override;

    // An area was touched.
    bool onPlaceJettonResult(CLayerJettonArea* area) override;

    // The view's own steps, by the names the widgets know.
    void OnTouchJettonBtn(int tag);
    void updateJettonBtn();
    void updateBankerButton();
    void requestBankerMenuCallback(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void openBankerQueue();
    void openHistory();
    void openBackMenu();
    /// Every frame: the clock's seconds and their warning, and the bets waiting to be drawn.
    void drawGameView();

    CGameClientEngine& engine() const { return *m_engine; }
    BankerButton bankerButton() const { return m_bankerButton; }
    Score selectedChip() const { return m_selectedChip; }
    bool betSent() const { return m_betSent; }
    /// A popup, panel or dialog lies over the table: no bet goes through it.
    bool covered() const;
    CLayerJettonArea* area(std::uint8_t number) const;
    DaZezireCardCCardControl* hand(std::size_t index) const { return m_hands[index]; }
    std::size_t queuedBets() const { return m_queuedBets.size(); }
    /// The nickname and gold shown for a chair.
    std::pair<std::string, Score> userOf(ChairId chair) const;
    const CardShow& cardShow() const { return m_show; }
    /// What the player's and the banker's boxes show now.
    const BoxFigures& shownFigures() const { return m_figures; }

private:
    void init() override;
    void startMusic() override;
    void loadGameView();
    void menuCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void setChipsEnabled(bool enabled);
    /// Marks the chip; with `placing`, the areas bet it from now on.
    void selectChip(std::size_t index, bool placing = true);
    void hideMarker();
    /// Draws up to `most` of the bets waiting.
    void placeJetton(std::size_t most);
    /// The seconds the phase clock shows at the player's seat.
    std::uint32_t ownClock() const;
    void roundComplete(bool animated);
    /// The figures for the boxes: the engine's, or while they are held the ones shown when the cards came.
    const BoxFigures& takeFigures();
    void drawPlayerInfo();
    void drawBankerInfo();
    void resetTable();

    engine::Node* m_bottom = nullptr;
    std::array<engine::ui::Button*, 6> m_chips{};
    engine::ui::Button* m_bankerBtn = nullptr;
    engine::Sprite* m_marker = nullptr;
    std::array<CLayerJettonArea*, kAreaCount> m_areas{};
    CardShow::Hands m_hands{};
    CardShow m_show;
    MClock* m_clock = nullptr;
    engine::ui::Text* m_phaseLabel = nullptr;
    GameResultLayer* m_result = nullptr;
    engine::Node* m_rules = nullptr;
    engine::Node* m_beilvPanel = nullptr;
    engine::Node* m_rulePanel = nullptr;

    BANKER::BetQueue m_queuedBets;
    BankerButton m_bankerButton = kApplyButton;
    Score m_selectedChip = 0;
    bool m_betSent = false;
    std::uint8_t m_status = 0;
    /// From the deal until the result shows, the boxes keep the money they showed before the cards came, so that
    /// no redraw tells the round's outcome while the cards are still face down.
    BoxFigures m_figures;
    bool m_figuresHeld = false;
    /// The last of the final seconds that sounded, and the last value the clock shows.
    std::uint32_t m_warned = 0;
    std::uint32_t m_drawn = 0;
};

/// The screen for the ox table's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace DAZEZIRE
