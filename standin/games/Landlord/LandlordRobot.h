#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace standin::landlord {

/// A robot's choices, made from its own hand and what lies on the table: it never sees another hand.
class LandlordRobot {
public:
    /// A bid above `topBid` (1-3), or 255 for no call: a hand with strong cards bids higher.
    static std::uint8_t chooseBid(std::span<const std::uint8_t> hand, std::uint8_t topBid);
    /// The cards to play on `turn` (empty when leading), or nothing to pass. A leader always plays.
    static std::vector<std::uint8_t> choosePlay(std::span<const std::uint8_t> hand, std::span<const std::uint8_t> turn);
};

} // namespace standin::landlord
