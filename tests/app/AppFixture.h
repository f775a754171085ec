#pragma once

#include "Classes/Services/ShareSdk.h"
#include "engine/core/Owner.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

/// A game that only counts how often it was closed.
class ClosingGame final : public CGameFrameEngine {
public:
    static constexpr int kKind = 2001;

    bool OnInitGameEngine() override { return true; }
    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockKill(std::uint16_t) override { return true; }
    bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) override { return true; }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override { return true; }
    void OnCloseGame() override { ++closes; }

    int closes = 0;
};

/// A sharing SDK whose every request ends in one chosen state, and that records what was registered.
class ScriptedShareSdk final : public IShareSdk {
public:
    void registerAppAndSetPlatformConfig(std::string_view key, const PlatformTable& table) override {
        appKey = key;
        platforms = table;
        ++registrations;
    }
    bool isClientInstalled(int) const override { return true; }
    bool hasAuthorized(int) const override { return outcome == State::Success; }
    void authorize(int platform, ResultHandler handler) override { handler(1, outcome, platform, {}); }
    void getUserInfo(int platform, ResultHandler handler) override {
        handler(2, outcome, platform, {{"openid", "o-1"}, {"unionid", "u-1"}, {"nickname", "小明"}});
    }
    void shareContent(int platform, const Dictionary&, ResultHandler handler) override {
        handler(3, outcome, platform, {});
    }
    void showShareEditor(int platform, const Dictionary&, ResultHandler handler) override {
        handler(4, outcome, platform, {});
    }

    State outcome = State::Success;
    std::string appKey;
    PlatformTable platforms;
    int registrations = 0;
};

/// A pack and a home of its own; everything the client made is gone afterwards.
class AppFixture : public testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    /// Runs one frame of the director on the stepped clock.
    void frame(float seconds = 1.0f / 60);

    TempDir m_pack;
    TempDir m_home;
    ScriptedShareSdk m_share;
};

} // namespace test
