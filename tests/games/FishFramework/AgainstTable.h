#pragma once

// A fish game's client against its stand-in table.

#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace fish::testing {

/// The table's messages to the client, and the client's back to the table, until both are quiet.
template <class Engine, class Table>
void tradeMessages(test::FakeTable& context, test::FakeKernel& kernel, Engine& engine, Table& table, ChairId chair,
                   std::size_t& delivered) {
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(context.deliver(engine, chair, delivered));
        const auto replies = std::move(kernel.sent);
        kernel.sent.clear();
        if (replies.empty()) return;
        for (const auto& reply : replies)
            if (reply.main == 200) table.onMessage(context, chair, reply.sub, reply.data);
    }
}

} // namespace fish::testing
