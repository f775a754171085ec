#pragma once

#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/SeaView.h"
#include "Classes/Games/FishFramework/TableLayers.h"
#include "Classes/Games/FishFramework/TableView.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fish {

/// Where the fish games' screens differ.
struct TableLook {
    std::int32_t kind = 0;
    /// The game's folder under the writable path.
    std::string_view folder;
    /// The tool panel's rate help.
    std::int32_t helpType = 0;
    /// The water shows from the start; the panel's switch shows and hides it.
    bool waterShown = true;
    bool waterSwitch = false;
    /// Movement steps and frames a second while the table is on the screen.
    float movementRate = 60;
};

/// The screen of a fish game on the 1366 x 768 design: the sea (its backgrounds and the wave), the fish, bullets,
/// coins, nets and scores the framework's stores hold, the eight batteries, the tool panel and the water. The engine
/// decides; this view draws and hands touches and presses to the framework, whose receiver the engine is.
class FishTableView : public engine::Layer, public CGameFrameView {
public:
    static constexpr engine::Size kDesign{1366, 768};

    FishTableView();
    ~FishTableView() override;

    void attach(const TableLook& look, ITableEvents& events);
    bool CreateGameViewWnd() override;
    void CreateGameScene(int flag) override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;
    void CloseGameViewWnd();
    bool isClosing() const { return m_closing; }
    void update(float dt) override;
    /// Each time the view comes on the running scene the sea moves at its own rate and the frames come at that rate;
    /// leaving it puts 60 frames a second back.
    void onEnter() override;
    void onExit() override;

    C3DBatteryLayout& batteries() { return *m_batteries; }
    C3DToolsLayout& tools() { return *m_tools; }
    C3DBackgroundLayout& background() { return *m_background; }

private:
    void addTouches();

    TableShell m_shell;
    TableLook m_look;
    ITableEvents* m_events = nullptr;
    bool m_closing = false;
    engine::Ref<C3DBackgroundLayout> m_background;
    engine::Ref<FishSeaView> m_sea;
    engine::Ref<C3DBatteryLayout> m_batteries;
    engine::Ref<C3DToolsLayout> m_tools;
    engine::Ref<C3DWaterLayout> m_water;
    /// The fish whose lock button the finger went down on, until it lifts.
    std::optional<std::int32_t> m_lockTouch;
};

/// The framework's part of a game's screen interface, forwarded to the counted view; a game's handle derives from it
/// and adds how the view is wired to its table.
template <class Interface> class FishViewHandle : public Interface {
public:
    FishViewHandle() : m_view(engine::make<FishTableView>()) {}
    FishTableView& view() const { return *m_view; }

    void CloseGameViewWnd() override { view().CloseGameViewWnd(); }
    bool isClosing() const override { return view().isClosing(); }
    void setBulletScore(std::uint16_t seat, std::int64_t m) override { view().batteries().setBulletScore(seat, m); }
    void setExchangeScore(std::uint16_t seat, std::int64_t s) override { view().batteries().setExchangeScore(seat, s); }
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keep) override {
        view().batteries().setCannonBulletKind(seat, kind, keep);
    }
    std::int32_t cannonBulletKind(std::uint16_t seat) const override {
        return view().batteries().shownBulletKind(seat);
    }
    void excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show) override {
        view().batteries().excuteBatteryEvent(seat, event, show);
    }
    void setBatterysVisible(bool show, std::uint16_t seat) override {
        view().batteries().setBatterysVisible(show, seat);
    }
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) override {
        view().batteries().setCannonGunRotation(seat, target);
    }
    void setCannonGunNodeRotation(std::uint16_t seat, float angle) override {
        view().batteries().setCannonGunNodeRotation(seat, angle);
    }
    float getCannonGunWorldRotation(std::uint16_t seat) const override {
        return view().batteries().getCannonGunWorldRotation(seat);
    }
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const override {
        return view().batteries().getCannonFirePosition(seat);
    }
    void playCannonGunAnimation(std::uint16_t seat) override { view().batteries().playCannonGunAnimation(seat); }
    void followLock(std::uint16_t seat, const C3DFish& fish) override;
    void SetBingoInfo(std::uint16_t seat, std::int64_t score) override { view().batteries().SetBingoInfo(seat, score); }
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind) override {
        view().batteries().addGolds(seat, score, from, gameKind);
    }
    void addBar(std::uint16_t seat, std::int64_t score) override { view().batteries().addBar(seat, score); }
    void setCoinAndScore(std::int64_t coins, std::int64_t score) override {
        view().tools().setCoinAndScore(coins, score);
    }
    void stopAutoFire() override { view().tools().stopAutoFire(); }
    void exchangeFromPanel(bool increase, bool all) override { view().tools().exchangeFishScore(increase, all); }
    void setBackground(std::int32_t scene) override { view().background().setBackground(scene); }
    void BackGroundShake(float amplitude) override { view().background().BackGroundShake(amplitude); }
    std::optional<float> waveX() const override { return view().background().waveX(); }
    void refreshAllGold(float dt) override;
    void restartIdleCountdown() override { view().background().restartIdleCountdown(); }
    void showNet(engine::Vec2 at, std::int32_t kind) override;
    void showLabel(engine::Vec2 at, const std::string& text) override;
    void showEffect(std::int32_t kind, engine::Vec2 at) override;
    void showMessage(int banner) override;
    void showSystemMessage(const std::string& text) override;
    void playSound(std::string_view name) override;

private:
    engine::Ref<FishTableView> m_view;
};

/// The stores' and the audio's part of the handle, in one place for every game.
namespace viewcalls {
void followLock(FishTableView& view, std::uint16_t seat, const C3DFish& fish);
void refreshAllGold(float dt);
void showNet(engine::Vec2 at, std::int32_t kind);
void showLabel(engine::Vec2 at, const std::string& text);
void showEffect(std::int32_t kind, engine::Vec2 at);
void showMessage(int banner);
void showSystemMessage(FishTableView& view, const std::string& text);
void playSound(std::string_view name);
} // namespace viewcalls

template <class I> void FishViewHandle<I>::followLock(std::uint16_t seat, const C3DFish& fish) {
    viewcalls::followLock(view(), seat, fish);
}
template <class I> void FishViewHandle<I>::refreshAllGold(float dt) {
    viewcalls::refreshAllGold(dt);
}
template <class I> void FishViewHandle<I>::showNet(engine::Vec2 at, std::int32_t kind) {
    viewcalls::showNet(at, kind);
}
template <class I> void FishViewHandle<I>::showLabel(engine::Vec2 at, const std::string& text) {
    viewcalls::showLabel(at, text);
}
template <class I> void FishViewHandle<I>::showEffect(std::int32_t kind, engine::Vec2 at) {
    viewcalls::showEffect(kind, at);
}
template <class I> void FishViewHandle<I>::showMessage(int banner) {
    viewcalls::showMessage(banner);
}
template <class I> void FishViewHandle<I>::showSystemMessage(const std::string& text) {
    viewcalls::showSystemMessage(view(), text);
}
template <class I> void FishViewHandle<I>::playSound(std::string_view name) {
    viewcalls::playSound(name);
}

} // namespace fish
