#pragma once

#include "Classes/Scenes/GamePackage.h"
#include "Classes/Scenes/PlazaScene.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "standin/Standin.h"
#include "tests/support/ClientSceneTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobby_test {

/// A small game registered in the catalogue under the landlord's kind, so that a seat can be reached before any
/// real game exists. It only counts how far it got.
class TestGame final : public CGameFrameEngine {
public:
    static constexpr std::uint16_t kKind = 200;
    static inline int created = 0;

    TestGame() { ++created; }
    bool OnInitGameEngine() override { return SetGameAttribute(kKind, 4, 0x00070001, "测试游戏"); }
    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockKill(std::uint16_t) override { return true; }
    bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) override { return true; }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override { return true; }
    void OnCloseGame() override {}
};

/// A package whose updater the test plays: it records the calls and the test sends the events.
class ScriptedPackage final : public IGamePackage {
public:
    bool isLocalManifestLoaded() const override { return loaded; }
    int state() const override { return currentState; }
    void checkUpdate() override { ++checks; }
    void update() override { ++updates; }
    void setListener(Listener l) override { listener = std::move(l); }
    void send(PackageEvent code, float percent = 0, std::string asset = "game.zip") {
        listener({.code = code, .assetId = std::move(asset), .percent = percent});
    }

    bool loaded = true;
    int currentState = 0;
    int checks = 0;
    int updates = 0;
    Listener listener;
};

/// The log-on as far as the lobby needs it.
struct LogonProgress final : IMissionLogonSink {
    bool OnLogonSuccess() override { return true; }
    bool OnLogonFailure(std::string_view) override { return true; }
    bool OnLogonFinish() override { return true; }
    bool OnUpdateNotify(std::uint8_t, std::string_view) override { return true; }
    bool OnListFinish() override { return ++listed, true; }
    bool OnNotifyMsg(std::string_view, bool) override { return true; }
    bool OnTCPSocketRead(std::uint16_t, std::uint16_t, std::span<const std::uint8_t>) override { return true; }
    bool OnTCPSocketShut(std::uint8_t, bool) override { return true; }
    bool OnTCPSocketLink(std::uint16_t, int) override { return true; }
    int listed = 0;
};

/// The room floor's calls up into the lobby, through the real services and the navigator.
class TestLobbyServices final : public ILobbyServices {
public:
    void showDialog(std::string_view text, std::function<void()> onConfirm) override;
    int enteredGameKind() const override;
    void purgeTextureCache() override {}
    void showLoadingScene(int) override {}
    void startGame(int kind) override;
    void restoreDesignResolution() override {}
    void popToRootScene() override;
};

/// The lobby after a real log-on at the stand-in, in a hidden window on the stepped clock, with the built pack and
/// a writable directory of its own. The stand-in's rooms are laid out for the tests: landlord tables of four chairs,
/// one hundred-player table for "dazezire", one-chair tables for "baccaratnew", a password room for "oxnewfour", a
/// grouping room for "twobeef".
class LobbyTest : public test::ClientSceneTest {
protected:
    static constexpr const char* kLogonScene = "logon";
    static constexpr std::uint16_t kPasswordKind = 27;
    static constexpr std::uint16_t kGroupingKind = 20;
    static constexpr std::uint16_t kHundredKind = 104;
    static constexpr std::uint16_t kOneChairKind = 122;

    void SetUp() override;
    void TearDown() override;

    /// The game list of the grid; the default has five games and the shop link.
    virtual std::vector<int> gameList() const { return {200, 104, 10086, 27, 20, 99999, 122, 123}; }
    /// Whether the broadcast bar asks the stand-in's web service; otherwise its requests go nowhere.
    virtual bool webService() const { return false; }

    void closeDialog();

    /// Taps the game's tile and waits for its room list.
    void openRooms(std::string_view game);
    /// Taps the first room's "进入" of the open list.
    void enterFirstRoom(std::string_view game);

    CPlazaScene& lobby() const { return *m_lobby; }
    standin::RoomEntry& roomOf(std::uint16_t kind);

    test::TempDir m_config;
    LogonProgress m_progress;
    TestLobbyServices m_services;
    engine::Ref<CPlazaScene> m_lobby;
};

} // namespace lobby_test
