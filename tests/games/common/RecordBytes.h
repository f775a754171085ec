#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <vector>

namespace test {

/// A record as the bytes of its message, for feeding an engine or a table.
template <class R> std::vector<std::uint8_t> recordBytes(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

} // namespace test
