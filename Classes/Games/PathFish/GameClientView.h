#pragma once

#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/SeaView.h"
#include "Classes/Games/FishFramework/TableLayers.h"
#include "Classes/Games/PathFish/GameTable.h"
#include "Classes/Games/PathFish/IGameClientView.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>
#include <memory>
#include <optional>

namespace pathfish {

/// The screen of a path-table fish game on the 1366 x 768 design: the sea (three backgrounds and the wave), the fish,
/// bullets, coins, nets and scores the framework's stores hold, the eight batteries, the tool panel and the water.
/// The engine decides; this view draws and hands touches and presses to the framework, whose receiver the engine is.
class CGameClientView : public engine::Layer, public CGameFrameView {
public:
    static constexpr engine::Size kDesign{1366, 768};

    CGameClientView();
    ~CGameClientView() override;

    void attach(const GameTable& table, ITableEvents& events);
    bool CreateGameViewWnd() override;
    void CreateGameScene(int flag) override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;
    void CloseGameViewWnd();
    bool isClosing() const { return m_closing; }
    void update(float dt) override;
    /// Each time the view comes on the running scene the sea moves at its own rate and the frames come every 1/60 s.
    void onEnter() override;
    void onExit() override;

    fish::C3DBatteryLayout& batteries() { return *m_batteries; }
    fish::C3DToolsLayout& tools() { return *m_tools; }
    fish::C3DBackgroundLayout& background() { return *m_background; }

private:
    void addTouches();

    TableShell m_shell;
    const GameTable* m_table = nullptr;
    ITableEvents* m_events = nullptr;
    bool m_closing = false;
    engine::Ref<fish::C3DBackgroundLayout> m_background;
    engine::Ref<fish::FishSeaView> m_sea;
    engine::Ref<fish::C3DBatteryLayout> m_batteries;
    engine::Ref<fish::C3DToolsLayout> m_tools;
    engine::Ref<fish::C3DWaterLayout> m_water;
    /// The fish whose lock button the finger went down on, until it lifts.
    std::optional<std::int32_t> m_lockTouch;
};

/// The screen that the engine owns: a handle on the counted view.
std::unique_ptr<IGameClientView> createGameClientView();

} // namespace pathfish
