#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

/// A record's bytes as they travel.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

} // namespace test
