#pragma once

#include "Classes/Games/ForestKingdom/AnimalData.h"
#include "Classes/Games/ForestKingdom/ForestSound.h"
#include "Classes/Games/ForestKingdom/GameManager.h"
#include "Classes/Games/ForestKingdom/IGameClientView.h"
#include "Classes/Games/ForestKingdom/UIManager.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <memory>

namespace FORESETKINGDOM {

/// The forest wheel on its 1280 x 720 design: the 3D board under the interface. Every frame it ticks both halves
/// with the table's round clock; each message goes to the board first, then to the interface.
class CGameClientView : public engine::Layer, public CGameFrameView, public IGameClientView {
public:
    static constexpr engine::Size kDesign{1280, 720};

    static engine::Ref<CGameClientView> create();
    CGameClientView();
    ~CGameClientView() override;

    bool CreateGameViewWnd() override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;
    void onEnter() override;
    void onExit() override;
    /// The listener that takes the touches left over while the view is on the stage; null off it.
    engine::TouchListener* touches() const { return m_touches.get(); }

    void bind(CGameClientEngine& engine) override;
    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    void onGameFree(bool afterResult) override;
    void onGameStart(const CMD_S_GameStart& start) override;
    void onStakes() override;
    void onGameEnd(const CMD_S_GameEnd& end) override;
    void onHistory() override;
    void onSceneFree(const CMD_S_StatusFree& scene) override;
    void onScenePlay(const CMD_S_StatusPlay& scene) override;

    CGameManager* board() const { return m_board; }
    CUIManager* ui() const { return m_ui; }
    ForestGameSound& sound() { return m_sound; }
    /// One frame of both halves, as the schedule runs it; tests call it with the engine's clock stepped.
    void OnIdle();

private:
    TableShell m_shell;
    engine::Ref<engine::TouchListener> m_touches;
    CGameClientEngine* m_engine = nullptr;
    ForestGameSound m_sound;
    AnimalTable m_animals;
    CGameManager* m_board = nullptr;
    CUIManager* m_ui = nullptr;
    double m_created = 0;
    std::int64_t m_previous = 0;
};

/// The screen for the forest wheel's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
CGameClientView* viewOf(IGameClientView& handle);

} // namespace FORESETKINGDOM
