/*
 * Stands in for a game's view in table tests: it draws nothing, logs most calls in order and keeps
 * the values that the getters have to give back. Tests drive the table, then read the log, the
 * sounds and the messages. The battery setters also write into gameData(), so table code that
 * reads the record finds what was set through the view. Fields such as wave and closed can be set
 * by a test to choose what the view answers.
 */
#pragma once

#include "Classes/Games/FishFramework/Fish.h"
#include "Classes/Games/FishFramework/TableView.h"

#include <array>
#include <string>
#include <vector>

namespace fish::testing {

/// A screen that keeps what it was asked, and answers for the batteries as a real one would; `View` is a game's view
/// interface and `Table` the table it is wired to.
template <class View, class Table> class RecordingViewOf : public View {
public:
    // One logged call. The seat is -1 where the call concerns no seat, and the meaning of value
    // depends on what: a score, a kind, a fish id, or 0 where nothing is kept.
    struct Call {
        std::string what;
        std::int64_t seat = -1;
        std::int64_t value = 0;
    };

    std::vector<Call> calls;
    std::vector<std::string> sounds;
    std::vector<std::string> systemMessages;
    std::vector<int> banners;
    // State per seat, handed back by the getters or read by tests directly.
    std::array<std::int32_t, fish::kSeatCount> kinds{};
    std::array<float, fish::kSeatCount> gunAngles{};
    std::array<bool, fish::kSeatCount> batteries{};
    // -1 means that the panel has not been given any amounts yet.
    std::int64_t panelCoins = -1, panelScore = -1;
    int exchangesFromPanel = 0;
    int autoFireStops = 0;
    std::optional<float> wave;
    bool closed = false;
    // Not owned; null until attach is called.
    const Table* table = nullptr;

    // Counts exact matches of the whole name, so an event needs its number and a label its text:
    // "event" alone matches nothing.
    std::size_t count(const std::string& what) const {
        std::size_t n = 0;
        for (const Call& call : calls)
            n += call.what == what;
        return n;
    }

    void attach(const Table& t, ITableEvents&) override { table = &t; }
    void CloseGameViewWnd() override { closed = true; }
    bool isClosing() const override { return closed; }
    // The call is logged in any case, but the record changes only for a real seat and a positive
    // multiple, so a 0 leaves the last multiple standing.
    void setBulletScore(std::uint16_t seat, std::int64_t multiple) override {
        calls.push_back({"bulletScore", seat, multiple});
        if (multiple > 0 && fish::isSeat(seat)) fish::gameData().m_nBulletMultiple[seat] = std::int32_t(multiple);
    }
    void setExchangeScore(std::uint16_t seat, std::int64_t score) override {
        calls.push_back({"exchangeScore", seat, score});
    }
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool) override {
        calls.push_back({"bulletKind", seat, kind});
        // Kinds from 8 up are logged and leave the seat's current kind as it was. The seat is used
        // as an index, so it has to be below kSeatCount.
        if (kind < 8) {
            kinds[seat] = kind;
            fish::gameData().m_nBulletKind[seat] = kind;
        }
    }
    std::int32_t cannonBulletKind(std::uint16_t seat) const override { return kinds[seat]; }
    void excuteBatteryEvent(std::uint16_t seat, fish::enBatteryEvent event, bool show) override {
        // Other battery events leave no trace in the log. The number becomes part of the name, and
        // value holds the show flag as 0 or 1.
        if (event >= fish::BATTERY_EVENT_BIG_WIN || event == fish::BATTERY_EVENT_SUPER_CANNON)
            calls.push_back({"event" + std::to_string(int(event)), seat, show});
    }
    // Kept as state only; a test reads batteries, not the log.
    void setBatterysVisible(bool show, std::uint16_t seat) override { batteries[seat] = show; }
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2) override { calls.push_back({"aim", seat, 0}); }
    void setCannonGunNodeRotation(std::uint16_t seat, float angle) override {
        gunAngles[seat] = angle;
        // The log cuts the angle to a whole number, 45.7 to 45, while gunAngles keeps it exact.
        calls.push_back({"gun", seat, std::int64_t(angle)});
    }
    float getCannonGunWorldRotation(std::uint16_t seat) const override { return gunAngles[seat]; }
    // The same point for every seat, so shots start from a known place.
    engine::Vec2 getCannonFirePosition(std::uint16_t) const override { return {683, 100}; }
    void playCannonGunAnimation(std::uint16_t seat) override { calls.push_back({"recoil", seat, 0}); }
    void followLock(std::uint16_t seat, const fish::C3DFish& fish) override {
        calls.push_back({"follow", seat, fish.m_attribute.fishID});
    }
    void SetBingoInfo(std::uint16_t seat, std::int64_t score) override { calls.push_back({"bingo", seat, score}); }
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2, std::int32_t) override {
        calls.push_back({"golds", seat, score});
    }
    void addBar(std::uint16_t seat, std::int64_t score) override { calls.push_back({"bar", seat, score}); }
    void setCoinAndScore(std::int64_t coins, std::int64_t score) override {
        panelCoins = coins;
        panelScore = score;
    }
    void stopAutoFire() override { ++autoFireStops; }
    void exchangeFromPanel(bool, bool) override { ++exchangesFromPanel; }
    void setBackground(std::int32_t scene) override { calls.push_back({"background", -1, scene}); }
    void BackGroundShake(float) override { calls.push_back({"shake", -1, 0}); }
    std::optional<float> waveX() const override { return wave; }
    void refreshAllGold(float) override {}
    // The value is a fixed 120, not a measured countdown.
    void restartIdleCountdown() override { calls.push_back({"idle", -1, 120}); }
    void showNet(engine::Vec2, std::int32_t kind) override { calls.push_back({"net", -1, kind}); }
    // The text goes into the name, so a test can count one particular label.
    void showLabel(engine::Vec2, const std::string& text) override { calls.push_back({"label:" + text, -1, 0}); }
    void showEffect(std::int32_t kind, engine::Vec2) override { calls.push_back({"effect", -1, kind}); }
    void showMessage(int banner) override { banners.push_back(banner); }
    void showSystemMessage(const std::string& text) override { systemMessages.push_back(text); }
    void playSound(std::string_view name) override { sounds.emplace_back(name); }
};

} // namespace fish::testing
