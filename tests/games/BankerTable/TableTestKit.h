#pragma once

// What the betting tables' tests share: records laid out byte by byte, the stand-in table among its robots, an
// engine over a recording screen, and the engines of a table's profile.

#include "Classes/Games/BankerTable/Protocol.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace test::tables {

using Bytes = std::vector<std::uint8_t>;

/// `size` zero bytes with the given runs written at their offsets.
inline Bytes laid(std::size_t size, std::initializer_list<std::pair<std::size_t, Bytes>> runs) {
    Bytes bytes(size, 0);
    for (const auto& [offset, run] : runs)
        std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

template <class R> Bytes encoded(const R& record) {
    return recordBytes(record);
}

/// A score whose eight bytes differ: 0x0807060504030201 plus `low`.
inline Bytes score(std::uint8_t low) {
    return {low, 2, 3, 4, 5, 6, 7, 8};
}
constexpr Score scoreValue(std::uint8_t low) {
    return 0x0807060504030200 + low;
}

template <class R> std::optional<R> decoded(const FakeTable::Sent& sent) {
    return decodeRecord<R>(std::span<const std::uint8_t>(sent.data));
}

/// A stand-in `Table` of 99 robots and the player on the last chair, everyone with `kGold` (2,000,000 unless named).
template <class Table, Score kGold = 2'000'000> class StandinTable : public ::testing::Test {
protected:
    static constexpr ChairId kPlayer = 99;

    void SetUp() override {
        for (ChairId chair = 0; chair < kPlayer; ++chair)
            m_context.setRobot(chair, true);
        std::ranges::fill(m_context.golds, kGold);
        m_context.continuous = true;
        m_table.onStart(m_context);
    }
    bool send(std::uint16_t sub, std::span<const std::uint8_t> payload = {}) {
        return m_table.onMessage(m_context, kPlayer, sub, payload);
    }
    bool bet(std::uint8_t area, Score score) {
        const auto payload = encodeRecord(BANKER::CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = score});
        return send(BANKER::SUB_C_PLACE_JETTON, payload);
    }
    std::vector<FakeTable::Sent> toPlayer(std::uint16_t sub) const {
        std::vector<FakeTable::Sent> found;
        for (const auto& sent : m_context.of(sub))
            if (sent.chair == kPlayer || sent.chair == kNoChair) found.push_back(sent);
        return found;
    }
    /// The first round up to its result: 5 s free with a robot waiting for the seat, then 10 s of betting, as the
    /// table's `Free` and `Start` records say.
    template <class Free, class Start> void toFirstResult() {
        EXPECT_EQ(m_table.gameStatus(), BANKER::GS_FREE);
        EXPECT_EQ(decoded<Free>(toPlayer(BANKER::SUB_S_GAME_FREE).at(0))->cbTimeLeave, 5);
        ASSERT_EQ(m_table.queue().size(), 1u) << "a robot waits";
        m_context.step(5);
        EXPECT_EQ(decoded<Start>(toPlayer(BANKER::SUB_S_GAME_START).back())->cbTimeLeave, 10);
        m_context.step(10);
        EXPECT_EQ(m_table.gameStatus(), BANKER::GS_GAME_END);
    }

    FakeTable m_context{BANKER::kChairCount};
    Table m_table;
};

/// An `Engine` over a `Recording` screen on a fake kernel, registered; the test seats its users.
template <class Engine, class Recording> class TableEngine : public ::testing::Test {
protected:
    void makeEngine() {
        auto view = std::make_unique<Recording>();
        m_view = view.get();
        m_engine = std::make_unique<Engine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    /// Watching when the kernel says so.
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, m_kernel.lookon, bytes.data(), bytes.size());
    }

    FakeKernel m_kernel;
    Recording* m_view = nullptr;
    std::unique_ptr<Engine> m_engine;
};

/// A profile's two engines of `Engine`: over a `Recording` screen and over the real one that `screen` makes, each
/// with the player on chair 7 (2,000,000 gold) and a few others seated.
template <class Engine, class Recording, class Screen> void setTableEngines(GameProfile& profile, Screen screen) {
    const auto make = [](FakeKernel& kernel, auto view) {
        auto engine = std::make_unique<Engine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        kernel.seat(7, 100, 1, 2'000'000);
        for (const std::uint16_t chair : {0, 1, 2, 50, 99})
            kernel.seat(chair, 200 + chair);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<Recording>());
    };
    profile.makeScreenEngine = [make, screen](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, screen());
    };
}

/// The messages every betting table has, by the table's records; the records (sub 106) are a list of any whole
/// number of records, which no one size describes.
template <class Free, class Start, class Place, class End, class Fail, class Cancel>
std::vector<MessageShape> tableMessages() {
    return {
        {BANKER::SUB_S_GAME_FREE, Free::kSize},
        {BANKER::SUB_S_GAME_START, Start::kSize},
        {BANKER::SUB_S_PLACE_JETTON, Place::kSize},
        {BANKER::SUB_S_GAME_END, End::kSize},
        {BANKER::SUB_S_APPLY_BANKER, BANKER::CMD_S_ApplyBanker::kSize},
        {BANKER::SUB_S_CHANGE_BANKER, BANKER::CMD_S_ChangeBanker::kSize},
        {BANKER::SUB_S_PLACE_JETTON_FAIL, Fail::kSize},
        {BANKER::SUB_S_CANCEL_BANKER, Cancel::kSize},
    };
}

/// The three entry scenes; `playRefused`: the play snapshot names its phase in a byte of its own, which random bytes
/// all but never make 100 or 101.
template <class Free, class Play> std::vector<MessageShape> tableScenes(bool playRefused) {
    return {
        {BANKER::GS_FREE, Free::kSize},
        {BANKER::GS_PLACE_JETTON, Play::kSize, false, playRefused},
        {BANKER::GS_GAME_END, Play::kSize, false, playRefused},
    };
}

} // namespace test::tables
