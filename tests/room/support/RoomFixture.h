#pragma once

#include "RoomPeer.h"
#include "TestGame.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Room/MServerCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The lobby as far as the room needs it: dialogs are recorded, and a start makes a `TestGameEngine`.
class TestLobby final : public ILobbyServices, public IPlazaSink {
public:
    void showDialog(std::string_view text, std::function<void()> onConfirm) override {
        dialogs.emplace_back(text);
        confirm = std::move(onConfirm);
        if (onDialog) onDialog();
    }
    int enteredGameKind() const override { return kind; }
    void purgeTextureCache() override {}
    void showLoadingScene(int shown) override { loadingKinds.push_back(shown); }
    void startGame(int started) override;
    void restoreDesignResolution() override {}
    void popToRootScene() override { ++poppedToRoot; }

    void tableConfigFinish() override { ++configFinished; }
    void gameLogonFinish() override { ++logonFinished; }
    void serverShutdown() override { ++shutdowns; }

    int kind = TestGameEngine::kKind;
    std::vector<std::string> dialogs;
    std::function<void()> confirm;
    /// Runs inside `showDialog`, as a lobby that reacts at once would.
    std::function<void()> onDialog;
    std::vector<int> loadingKinds;
    int gamesStarted = 0;
    int poppedToRoot = 0;
    int configFinished = 0;
    int logonFinished = 0;
    int shutdowns = 0;
};

/// One signed-in user, one room on loopback, and steps that walk the room's conversation in the server's order.
class RoomFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kUserID = 1001;
    static constexpr std::uint32_t kGameID = 70001;
    static constexpr std::uint16_t kServerID = 7;
    static constexpr std::uint32_t kOtherID = 2002;
    static constexpr std::uint32_t kThirdID = 3003;

    RoomFixture();
    ~RoomFixture() override;

    CGPlazaCenter& center() { return *CGPlazaCenter::share(); }
    CMServerCenter& room() { return *center().currentRoom(); }
    TestGameEngine* game() const { return static_cast<TestGameEngine*>(CGPlazaCenter::existing()->currentGame()); }

    /// Enters the room: the connection, its keep-alive and the room log-on, whose payload is returned.
    Bytes connect();
    /// The server's log-on replies and configuration, in its order, with the own user at no table and two others.
    void finishLogon(std::uint16_t ownTable = 0xFFFF, std::uint16_t ownChair = 0xFFFF, std::uint8_t ownStatus = 1);
    /// Sits down at (table, chair): the request, the server's answer, the game's start and its option.
    void sitAndStart(std::uint16_t table, std::uint16_t chair);
    /// Leaves the game: the stand-up request and the server's answer.
    void standUp(std::uint16_t table, std::uint16_t chair);

    /// Heart-beats until `done` holds or the connection's events stop coming.
    bool pumpUntil(const std::function<bool()>& done);
    /// Sends a marker user and heart-beats until it arrived, so that everything sent before it was handled.
    void sync();
    /// Heart-beats until every queued event has been delivered.
    void drain();
    /// The next request from the client, skipping keep-alives.
    ReceivedFrame expectRequest(std::uint16_t main, std::uint16_t sub);

    TestLobby m_lobby;
    RoomListener m_listener;
    CGameServerItem m_item;
    engine::Ref<CMissionServerSink> m_roomSink;
    std::unique_ptr<RoomPeer> m_peer;
};

} // namespace test
