#pragma once

#include "Classes/Games/BankerTable/BetQueue.h"
#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/BumperCar/CarWheel.h"
#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/IGameClientView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <random>
#include <vector>

class MBitmapFont;

namespace engine {
class Sprite;
class LabelAtlas;
namespace ui {
class Button;
class Text;
class ListView;
} // namespace ui
} // namespace engine

namespace PENGPENGCAR {

/// Tags of the screen's buttons.
enum ViewTag : int {
    kTagExit = 87,
    kTagApply = 88,
    kTagHistoryLeft = 100,
    kTagHistoryRight = 101,
    kTagChip500w = 272,
    kTagChip100 = 277,
    kTagSettings = 2016,
    kTagCancel = 2999,
};

/// The bumper-car table on the 1920 x 1080 design: the wheel of 32 cars round the eight areas, the banker's panel
/// in it, the bottom bar with the player and the chips, the banker queue on the right, the phase clock and the
/// history strip across the top, and the result panel. It draws what its engine holds and turns the player's
/// touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    /// Each frame takes this much off the front waiting bet's delay.
    static constexpr std::int64_t kDrawStep = 400;
    static constexpr float kChipScale = 0.5f;

    CGameClientView();
    ~CGameClientView() override;

    // The frame.
    void onEnter() override;

    // What the engine asks.
    void CloseGameViewWnd() override;
    void setGameStatus(std::uint8_t status) override;
    void refreshBanker() override;
    void updateUserPlaerInfor() override;
    void refreshButtons() override;
    void showMeJetton(std::uint8_t area, Score amount) override;
    void AndroidPlaceBuffer(const CMD_S_PlaceJetton& bet) override;
    void drainBets() override;
    void CleanUserBet() override;
    void setUserBet() override;
    void setCardData(std::uint8_t slot) override;
    void setGameEndScore(Score own, Score ownSecond, Score banker, Score bankerSecond) override;
    void refreshHistory() override;

    /// Touch end of the buttons, by their tags.
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    /// A touch on the areas: the area under it, 1-8, or 0.
    std::uint8_t areaAt(engine::Vec2 world) const;
    void DrawAndroidJectton();
    /// The end of the round, 15 s after the result.
    void DrawGameOver();
    void updateJetton();

    CGameClientEngine& engine() const { return *m_engine; }
    Score selectedChip() const { return m_selected; }
    std::size_t waitingBets() const { return m_waiting.size(); }
    std::size_t chipCount() const { return m_chipSprites.size(); }
    /// The chips lying on an area (1-8), and its labels of the own total and everybody's.
    std::vector<const engine::Node*> chipsOn(std::uint8_t area) const;
    const MBitmapFont* ownLabel(std::uint8_t area) const { return m_ownLabels.at(area - kFirstArea); }
    const MBitmapFont* allLabel(std::uint8_t area) const { return m_allLabels.at(area - kFirstArea); }
    const CarWheel& wheel() const { return m_wheel; }
    bool resultShown() const;

private:
    void init() override;
    void loadGameView();
    void DrawJecttonView(std::uint8_t area, Score amount);
    void rewriteLabels();
    void everySecond();
    void DrawBankerXianPoint();
    std::uint32_t ownClock() const;
    void selectChip(Score chip);

    engine::Node* m_wheelNode = nullptr;
    engine::Node* m_areaNode = nullptr;
    std::array<engine::Node*, kAreaCount> m_areas{};
    std::array<MBitmapFont*, kAreaCount> m_ownLabels{};
    std::array<MBitmapFont*, kAreaCount> m_allLabels{};
    std::array<engine::ui::Button*, 6> m_chips{};
    engine::ui::Button* m_apply = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::Sprite* m_chipMarker = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_nickname = nullptr;
    engine::ui::Text* m_bankerName = nullptr;
    engine::ui::Text* m_bankerGold = nullptr;
    engine::ui::Text* m_bankerWin = nullptr;
    engine::ui::ListView* m_queueList = nullptr;
    engine::Sprite* m_phase = nullptr;
    engine::LabelAtlas* m_clock = nullptr;
    engine::Node* m_record = nullptr;
    std::array<engine::Sprite*, 9> m_rows{};
    engine::ui::Button* m_left = nullptr;
    engine::ui::Button* m_right = nullptr;
    engine::Node* m_result = nullptr;
    std::array<engine::ui::Text*, 4> m_resultLabels{};
    CarWheel m_wheel;

    struct Chip {
        Score value;
        engine::Sprite* sprite;
    };
    std::vector<Chip> m_chipSprites;
    BANKER::BetQueue m_waiting;
    std::uint16_t m_step = 1;
    std::uint8_t m_status = GS_FREE;
    Score m_selected = 0;
    bool m_chipSelected = false;
    std::mt19937 m_random{1080};
};

/// The screen for the bumper-car engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace PENGPENGCAR
