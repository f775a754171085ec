#pragma once

#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "Classes/Games/FowlsBeasts/IGameClientView.h"
#include "Classes/Games/FowlsBeasts/LightTrack.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <random>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace RAZADIDUDOVOZA {

/// Button tags of "AnimalBattle.csb".
enum ViewTag : int {
    kTagFirstArea = 0,
    kTagBank = 11,
    kTagClear = 12,
    kTagRepeat = 13,
    kTagPageBack = 14,
    kTagPageOn = 15,
    kTagFirstChip = 16,
    kTagExit = 22,
    kTagRule = 23,
    kTagRuleClose = 24,
};

/// The fowls-and-beasts table on the 1920 x 1080 design: the light track round the screen with the gold, the scores,
/// the countdown and the history strip inside it, and the betting panel that slides up over it while bets are
/// taken. It draws what its engine holds and turns the player's touches into the engine's requests.
class AnimalBattleView : public BANKER::TableScreen<AnimalBattleView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    static constexpr float kPanelSlide = 1;

    AnimalBattleView();
    ~AnimalBattleView() override;

    // The frame.
    void onEnter() override;

    // What the engine asks.
    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status, std::uint32_t seconds) override;
    void refreshLabels() override;
    void UpdateAssets() override;
    void SetAllCashButtonEnable(bool on) override;
    void EnableBattleJettonButton(bool on, std::size_t n) override;
    void setCardData(std::uint8_t target, std::uint8_t bonus, float resultSeconds) override;
    void refreshHistory() override;

    /// Tags 0-21: the areas, the chips, the bank, clear, repeat and the history arrows.
    void ButtonClickEvent(int tag);
    /// Tags 22-24, as the touch ends.
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    CGameClientEngine& engine() const { return *m_engine; }
    const LightTrack& track() const { return m_track; }
    int CurrentTimeRemain() const { return m_timeRemain; }
    /// The label of an area's own total (or everybody's), 1-11.
    engine::ui::Text* ownLabel(std::uint8_t area) const;
    engine::ui::Text* allLabel(std::uint8_t area) const;
    engine::ui::Button* areaButton(std::uint8_t area) const;
    engine::ui::Button* chipButton(std::size_t index) const { return m_chips[index]; }
    engine::Node* panel() const { return m_panel; }

private:
    void init() override;
    void loadGameView();
    void frame(float seconds);
    void ChangeTime();
    void ShowThisRangeScore(Score amount);
    void onStopped(int lamp, bool bonus);
    void ResultShowAnimal(ResultType outcome);
    void PlayResultMusic(ResultType outcome);
    void ShowShark();
    void PlayWaitForBeginAnim();
    void SetCashButtonHighlighted(std::size_t index);
    /// Slides the bank, clear and repeat buttons in or back out after `delay`.
    void JettonPlaceBgButtonAction(float delay, bool in);

    engine::Node* m_circle = nullptr;
    engine::Node* m_panel = nullptr;
    engine::Node* m_greyBg = nullptr;
    engine::Node* m_rules = nullptr;
    engine::Sprite* m_whatTheTime = nullptr;
    engine::ui::Text* m_timeLabel = nullptr;
    engine::ui::Text* m_panelClock = nullptr;
    engine::ui::Text* m_pool = nullptr;
    engine::ui::Text* m_assets = nullptr;
    engine::ui::Text* m_totalScore = nullptr;
    engine::ui::Text* m_rangeScore = nullptr;
    engine::Sprite* m_betBegin = nullptr;
    engine::Sprite* m_waiting = nullptr;
    engine::Sprite* m_chipMarker = nullptr;
    std::array<engine::ui::Button*, kAreaCount> m_areas{};
    std::array<engine::ui::Button*, 6> m_chips{};
    std::array<engine::ui::Text*, kAreaCount> m_ownLabels{};
    std::array<engine::ui::Text*, kAreaCount> m_allLabels{};
    std::array<engine::Sprite*, 9> m_caiDeng{};
    std::array<engine::Node*, 3> m_sideButtons{};
    std::array<engine::Vec2, 3> m_sideRests{};
    std::array<engine::Sprite*, CGameClientEngine::kStripWidth> m_strip{};
    engine::ui::Button* m_pageBack = nullptr;
    engine::ui::Button* m_pageOn = nullptr;
    engine::Vec2 m_panelRest{};
    LightTrack m_track;
    int m_timeRemain = 0;
    bool m_lampsRed = false;
    std::mt19937 m_random{123};
};

/// The screen for the fowls-and-beasts engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
AnimalBattleView* viewOf(IGameClientView& handle);

} // namespace RAZADIDUDOVOZA
