/*
 * Stands in for a real game under the room's frame and writes down what the frame reports. Each
 * engine callback appends to a public vector or bumps a counter, which a test reads after its
 * heart-beats; keepClock and acceptMessages let the test choose two of the answers. A new engine
 * is made for each start, so its records begin empty with every game.
 */
#pragma once

#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A game view that only records what the frame tells it.
class TestGameView final : public CGameFrameView {
public:
    bool CreateGameViewWnd() override {
        ++created;
        return true;
    }
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override {
        // The text is only a view, so it is copied to remain readable after the call.
        notices.push_back({type, std::string(text)});
    }

    int created = 0;
    std::vector<std::pair<std::uint16_t, std::string>> notices;
};

struct ClockReport {
    std::uint16_t chair;
    std::uint32_t seconds;
    std::uint16_t clockID;
    // Compares all three fields, so a test can match a whole list of reports at once.
    friend bool operator==(const ClockReport&, const ClockReport&) = default;
};

/// A four-chair game that records its events; its view is held apart so that a test can destroy it first, as a
/// scene graph may.
class TestGameEngine final : public CGameFrameEngine {
public:
    // Also the default kind of TestLobby and of the fixture's room entry. They have to agree, or
    // the lobby ignores the start.
    static constexpr std::uint16_t kKind = 2001;
    // The fixture's server configuration announces this same number, so the room and the game
    // agree on the chairs.
    static constexpr std::uint16_t kChairs = 4;
    static constexpr std::uint32_t kVersion = 0x00070001;

    // The view exists from construction on, without waiting for a callback, so a test may inspect
    // or reset it at once.
    TestGameEngine() : view(std::make_unique<TestGameView>()) {}

    // The outcome of setting the attributes is the outcome of the initialization.
    bool OnInitGameEngine() override { return SetGameAttribute(kKind, kChairs, kVersion, "测试游戏"); }
    bool OnResetGameEngine() override {
        ++resets;
        return true;
    }
    bool OnEventGameClockKill(std::uint16_t chair) override {
        killed.push_back(chair);
        return true;
    }
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) override {
        // Recorded before the answer is given, so a report that is turned down through keepClock
        // appears in the list as well.
        clocks.push_back({chair, seconds, clockID});
        return keepClock;
    }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override {
        // Copies the bytes, since the pointer belongs to the caller. A size of 0 leaves an empty
        // vector, still counted as a message.
        messages.push_back({sub, std::vector<std::uint8_t>(data, data + size)});
        return acceptMessages;
    }
    bool OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data, std::size_t size) override {
        // A non-empty list is the sign that the table's scene has arrived; the whole-road test
        // waits for it before it reports ready.
        scenes.push_back({status, watching, std::vector<std::uint8_t>(data, data + size)});
        return true;
    }
    void OnEventUserEnter(IClientUserItem* user, bool watching) override {
        // Keeps the ID and not the pointer, so the record stays valid whatever happens to the user
        // item.
        entered.push_back({user->GetUserID(), watching});
    }
    void OnEventUserLeave(IClientUserItem* user, bool watching) override {
        left.push_back({user->GetUserID(), watching});
    }
    void OnEventUserStatus(IClientUserItem* user, bool) override {
        // Stores the status as it is during the call. A user who goes from sitting to playing
        // leaves two entries, where the item itself would show only the latest.
        statuses.push_back({user->GetUserID(), user->GetUserStatus()});
    }
    void OnEventUserScore(IClientUserItem* user, bool) override {
        scores.push_back({user->GetUserID(), user->GetUserScore()});
    }
    void OnCloseGame() override { ++closes; }

    struct Message {
        std::uint16_t sub;
        std::vector<std::uint8_t> data;
    };
    struct Scene {
        std::uint8_t status;
        bool watching;
        std::vector<std::uint8_t> data;
    };

    // Public and owned by the engine: resetting it destroys the view while the engine lives on.
    std::unique_ptr<TestGameView> view;
    bool keepClock = true;
    bool acceptMessages = true;
    int resets = 0;
    int closes = 0;
    std::vector<ClockReport> clocks;
    std::vector<std::uint16_t> killed;
    std::vector<Message> messages;
    std::vector<Scene> scenes;
    std::vector<std::pair<std::uint32_t, bool>> entered;
    std::vector<std::pair<std::uint32_t, bool>> left;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> statuses;
    std::vector<std::pair<std::uint32_t, Score>> scores;
};

} // namespace test
