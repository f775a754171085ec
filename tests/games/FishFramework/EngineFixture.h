#pragma once

// What the tests of every fish game's engine share: a kernel with a full table, the engine's messages in and out,
// and a clean shared state after each test.

#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "libQuenmarix/Wire/Record.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"

namespace fish::testing {

using Bytes = std::vector<std::uint8_t>;

template <class Engine> class FishEngineFixture : public ::testing::Test {
protected:
    void TearDown() override {
        m_engine.reset();
        C3DGameDataHelper::destroyInstance();
    }

    /// Stepped time and a fresh shared state on a visible size, before the engine is made.
    static void freshTable(engine::Size visible) {
        engine::clock().useSteppedTime(std::chrono::system_clock::time_point(std::chrono::seconds(2000000)));
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = visible;
    }

    /// The player at `ownChair` with `gold`, everyone else on the other chairs, each announced to the engine.
    void seatAll(std::uint16_t chairs, std::uint16_t ownChair, Score gold) {
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(ownChair, 10, 1, gold);
        for (std::uint16_t chair = 0; chair < chairs; ++chair)
            if (chair != ownChair) m_kernel.seat(chair, 20 + chair, 1, 5000);
        for (std::uint16_t chair = 0; chair < chairs; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
    }

    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    template <class R> bool game(std::uint16_t sub, const R& record) {
        const auto bytes = encodeRecord(record);
        return game(sub, Bytes(bytes.begin(), bytes.end()));
    }

    /// The messages sent with a sub command.
    std::vector<Bytes> sent(std::uint16_t sub) const {
        std::vector<Bytes> out;
        for (const auto& message : m_kernel.sent)
            if (message.main == 200 && message.sub == sub) out.push_back(message.data);
        return out;
    }
    template <class R> R sentRecord(std::uint16_t sub, std::size_t index = 0) const {
        return *decodeRecord<R>(sent(sub).at(index));
    }

    test::FakeKernel m_kernel;
    std::unique_ptr<Engine> m_engine;
};

/// `value` as `width` little-endian bytes.
inline Bytes le(std::uint64_t value, std::size_t width) {
    Bytes out;
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return out;
}

} // namespace fish::testing
