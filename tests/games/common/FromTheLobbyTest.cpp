// Every game from the lobby's road against the stand-in, as a player takes it: the driver logs on, enters the game
// from the lobby's grid and plays whole rounds with the taps that the game's profile gives, through the hit test;
// the player leaves by the exit question, goes back to the lobby and enters again; the last visit loses the room's
// connection in the middle of a round. After each visit the lobby holds as many nodes as after the first, the
// textures do not grow, and no resource was missing. With music and effects muted on the lobby's settings page,
// every game played from the lobby starts its sounds at volume 0.

#include "Classes/App/AppDelegate.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/core/Value.h"
#include "host/desktop/DesktopPlatform.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "tests/games/common/GameProfile.h"
#include "tests/support/TempDir.h"
#include "tools/drive/HeadlessClient.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <iostream>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace test {
namespace {

/// How long a visit may take to play its rounds, in passes of the game's turn lines.
constexpr int kMostPasses = 400;

class FromTheLobby : public testing::Test {
protected:
    void open() {
        drive::DriveOptions options;
        options.home = m_home.path();
        options.seed = 3;
        auto opened = drive::HeadlessClient::open(
            options,
            [&]() -> std::unique_ptr<engine::Application> {
                m_platform = host::installDesktopPlatform();
                return std::make_unique<AppDelegate>(BackgroundCheck::Wait{});
            },
            QUENMARIX_PACK_DIR);
        if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
        m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    }
    void TearDown() override {
        m_client.reset();
        m_platform.reset();
    }

    /// Runs one line; its reply as the driver writes it.
    std::string run(std::string_view line) {
        const auto reply = m_client->driver().execute(line);
        return reply ? reply->line() : std::string();
    }
    bool ok(std::string_view line) { return run(line).starts_with("ok"); }

    static CGameFrameEngine* game() { return CGameFrameEngine::m_pGameFrameEngine; }
    /// Whether a round is under way: by the profile's own rule, else by the game status.
    static bool playing(const GameProfile& profile) {
        if (!game()) return false;
        return profile.roundUnderWay ? profile.roundUnderWay(*game()) : game()->GetGameStatus() != 0;
    }

    /// Plays the game's turn lines until `rounds` rounds have begun and ended; false when they do not. Every round
    /// seen from its beginning must have taken the player's taps, where the profile can tell.
    bool playRounds(const GameProfile& profile, int rounds) {
        bool inRound = playing(profile);
        bool begun = false;
        bool acted = false;
        int ended = 0;
        for (int pass = 0; pass < kMostPasses && ended < rounds; ++pass) {
            for (const std::string& line : profile.turnScript) {
                const std::string reply = run(line);
                EXPECT_TRUE(reply.starts_with("ok")) << line << ": " << reply;
                if (!game()) return false;
                if (profile.playsByItself) {
                    EXPECT_FALSE(profile.playsByItself(*game())) << "the taps play, not the game";
                }
                const bool now = playing(profile);
                if (!inRound && now) {
                    begun = true;
                    acted = false;
                }
                if (now && profile.playerActed && profile.playerActed(*game())) acted = true;
                if (inRound && !now) {
                    ++ended;
                    if (begun && profile.playerActed) {
                        EXPECT_TRUE(acted) << "the round took the player's taps";
                    }
                    begun = false;
                }
                inRound = now;
                if (ended == rounds) break;
            }
        }
        return ended == rounds;
    }

    /// Plays until a round is under way, looking after every line: a round may begin and end within one pass.
    bool startRound(const GameProfile& profile) {
        for (int pass = 0; pass < 20; ++pass) {
            for (const std::string& line : profile.turnScript) {
                if (playing(profile)) return true;
                ok(line);
            }
        }
        return playing(profile);
    }

    /// From wherever the player stands (a table, a room's list, a dialog over either) back to the lobby's grid.
    void backToTheLobby(const GameProfile& profile) {
        if (game()) {
            for (const std::string& line : profile.leaveScript) {
                const std::string reply = run(line);
                EXPECT_TRUE(reply.starts_with("ok")) << line << ": " << reply;
            }
        }
        for (int tries = 0; tries < 5 && !ok("wait Panel_games 0"); ++tries) {
            if (ok("wait DialogScene/Button_ok 0")) ok("tap DialogScene/Button_ok");
            if (ok("wait RoomInfo/btnBack 0")) ok("tap RoomInfo/btnBack");
            ok("step 1");
        }
        EXPECT_EQ(run("wait Panel_games 10"), "ok") << "the lobby's grid is back";
        EXPECT_EQ(game(), nullptr) << "no game is left";
        EXPECT_EQ(CGameFrameView::m_pGameFrameView, nullptr) << "the game's view is gone";
    }

    /// The lobby's counts, once what the visit left has settled and the grid's buttons, which appear one after
    /// another, are all there: two readings a second apart agree.
    engine::Value stats() {
        engine::Value last;
        for (int reading = 0; reading < 30; ++reading) {
            ok("step 1");
            const std::string reply = run("stats");
            EXPECT_TRUE(reply.starts_with("ok ")) << reply;
            engine::Value now = engine::parseJson(reply.substr(3)).value_or(engine::Value());
            if (reading > 0 && now["nodes"].asInt() == last["nodes"].asInt() &&
                now["texture_bytes"].asInt() == last["texture_bytes"].asInt())
                return now;
            last = std::move(now);
        }
        ADD_FAILURE() << "the lobby did not settle";
        return last;
    }

    TempDir m_home;
    std::shared_ptr<void> m_platform;
    std::unique_ptr<drive::HeadlessClient> m_client;
};

TEST_F(FromTheLobby, EveryGamePlaysRoundsByTouchLeavesAndComesBack) {
    for (const GameProfile& profile : gameProfiles()) {
        SCOPED_TRACE(profile.name);
        if (!profile.notYetFromTheLobby.empty()) {
            std::cout << "[ LEFT OUT ] " << profile.name << ": " << profile.notYetFromTheLobby << std::endl;
            continue;
        }
        open();
        ASSERT_TRUE(m_client);
        ASSERT_EQ(run("logon"), "ok");
        const std::string enter = fmt::format("enter {}", profile.kind);

        ASSERT_EQ(run(enter), "ok");
        EXPECT_TRUE(playRounds(profile, 2)) << "two whole rounds by touch";
        backToTheLobby(profile);
        const engine::Value first = stats();

        ASSERT_EQ(run(enter), "ok") << "the same road again";
        EXPECT_TRUE(playRounds(profile, 1));
        backToTheLobby(profile);
        const engine::Value second = stats();
        EXPECT_EQ(second["nodes"].asInt(), first["nodes"].asInt()) << "the lobby holds what it held";
        EXPECT_LE(second["texture_bytes"].asInt(), first["texture_bytes"].asInt());

        ASSERT_EQ(run(enter), "ok");
        ASSERT_TRUE(startRound(profile));
        ok("step 2");
        if (CGPlazaCenter* center = CGPlazaCenter::existing())
            if (CMServerCenter* room = center->currentRoom()) room->IntermitConnect(true);
        ok("step 3");
        backToTheLobby(profile);
        const engine::Value third = stats();
        EXPECT_LE(third["texture_bytes"].asInt(), first["texture_bytes"].asInt());
        EXPECT_TRUE(third["missing"].asList().empty()) << "no resource is missing";
        TearDown();
    }
}

TEST_F(FromTheLobby, WithBothSwitchesOffOnTheSettingsPageEveryGameStartsItsSoundsAtVolumeZero) {
    open();
    ASSERT_TRUE(m_client);
    ASSERT_EQ(run("logon"), "ok");
    for (const char* line :
         {"tap btnMore", "step 1.5", "tap btnSet", "step 1", "tap CheckBox_music", "tap CheckBox_effect"})
        ASSERT_EQ(run(line), "ok") << line;
    ASSERT_TRUE(CGAudioHelper::getInstance()->getMusicSilence());
    ASSERT_TRUE(CGAudioHelper::getInstance()->getVoiceSilence());

    struct Heard {
        std::string where;
        engine::Audio::Start sound;
    };
    std::vector<Heard> heard;
    std::string where = "the lobby";
    engine::audio().setStartListener([&](const engine::Audio::Start& sound) { heard.push_back({where, sound}); });
    const std::shared_ptr<void> deaf(nullptr, [](void*) {
        if (auto* audio = engine::existingSingleton<engine::Audio>()) audio->setStartListener({});
    });
    for (const char* line : {"tap setting_bg/Button_close", "step 1"})
        ASSERT_EQ(run(line), "ok") << line;

    for (const GameProfile& profile : gameProfiles()) {
        SCOPED_TRACE(profile.name);
        if (!profile.notYetFromTheLobby.empty()) continue;
        where = "the road to " + profile.name;
        ASSERT_EQ(run(fmt::format("enter {}", profile.kind)), "ok");
        // From here on what starts is the game's own: the lobby's taps on the road do not count for it.
        where = profile.name;
        // The table's state comes with its first frames: a table joined part-way through a round (the servers have
        // run on through the games before) is then not taken for one that begins.
        ASSERT_EQ(run("step 1"), "ok");
        // A round already under way is watched out first, so that the round played is seen whole.
        if (playing(profile)) {
            EXPECT_TRUE(playRounds(profile, 1)) << "the round under way ends";
        }
        EXPECT_TRUE(playRounds(profile, 1)) << "a whole round by touch";
        const bool own = std::ranges::any_of(heard, [&](const Heard& h) { return h.where == where; });
        const bool ownEffect =
            std::ranges::any_of(heard, [&](const Heard& h) { return h.where == where && !h.sound.music; });
        if (profile.silentWhileEffectsMuted)
            EXPECT_FALSE(own) << profile.name << " started a sound with its own switch off";
        else
            EXPECT_TRUE(ownEffect) << profile.name << " started no effect of its own in a round";
        where = "the lobby, after " + profile.name;
        backToTheLobby(profile);
    }
    EXPECT_TRUE(std::ranges::any_of(heard, [](const Heard& h) {
        return h.where.starts_with("the lobby, after") && h.sound.music;
    })) << "the lobby's music starts again after a game";
    // Each sound that was heard, once, with where it was started.
    std::set<std::string> loud;
    for (const Heard& h : heard) {
        if (h.sound.volume != 0)
            loud.insert(fmt::format("{}: {} {} at volume {}", h.where, h.sound.music ? "music" : "effect", h.sound.name,
                                    h.sound.volume));
    }
    EXPECT_TRUE(loud.empty()) << "started while muted:\n" << fmt::format("{}", fmt::join(loud, "\n"));
}

} // namespace
} // namespace test
