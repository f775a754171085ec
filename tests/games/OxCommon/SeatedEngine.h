#pragma once

#include "libQuenmarix/Wire/Record.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace test {

using OxBytes = std::vector<std::uint8_t>;

/// A record as the wire carries it.
template <class R> OxBytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return OxBytes(encoded.begin(), encoded.end());
}

/// An ox table's engine with a recording screen, every chair taken and the player on his own chair (the fake kernel
/// keeps chairs as view seats). `View` records its calls as lines in `calls`.
template <class Engine, class View> class SeatedOxEngine : public ::testing::Test {
protected:
    /// Builds the engine from `arguments` and the recording screen, seats everybody and forgets what the screen was
    /// asked on the way.
    template <class... Arguments>
    void seatEverybody(std::uint16_t chairs, std::uint16_t own, Arguments&&... arguments) {
        auto view = std::make_unique<View>();
        m_view = view.get();
        m_engine = std::make_unique<Engine>(std::forward<Arguments>(arguments)..., std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(own, 10);
        for (std::uint16_t chair = 0; chair < chairs; ++chair)
            if (chair != own) m_kernel.seat(chair, 20 + chair);
        for (std::uint16_t chair = 0; chair < chairs; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        m_view->calls.clear();
    }
    bool game(std::uint16_t sub, const OxBytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const OxBytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }

    FakeKernel m_kernel;
    View* m_view = nullptr;
    std::unique_ptr<Engine> m_engine;
};

} // namespace test
