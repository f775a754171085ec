/*
 * Packs the player's bid, play, pass and double choices into small byte payloads and sends each
 * through the table's frame under its own sub-command.
 */
#include "Classes/Games/Landlord/TableMessages.h"

#include "Classes/Games/Landlord/Messages.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <algorithm>
#include <array>

namespace LANDLORD::TableMessages {

namespace {

// These numbers are the message ids on the wire, so they have to agree with the server.
constexpr std::uint16_t kSubBid = 1, kSubPlay = 2, kSubPass = 3, kSubDouble = 5;

} // namespace

void bid(CGameFrameView& table, std::uint8_t bid) {
    table.SendSocketData(kSubBid, &bid, 1);
}

void play(CGameFrameView& table, std::span<const CardByte> cards) {
    std::array<std::uint8_t, kMaxCards + 1> payload{};
    // The clamp keeps the copy inside the payload, whose extra byte holds the count. Only the used
    // part is sent: 3 cards make 4 bytes.
    const std::size_t count = std::min(cards.size(), kMaxCards);
    payload[0] = std::uint8_t(count);
    std::copy_n(cards.begin(), count, payload.begin() + 1);
    table.SendSocketData(kSubPlay, payload.data(), count + 1);
}

void pass(CGameFrameView& table) {
    table.SendSocketData(kSubPass);
}

void doubleScore(CGameFrameView& table, bool yes) {
    const std::uint8_t value = yes ? 1 : 0;
    table.SendSocketData(kSubDouble, &value, 1);
}

} // namespace LANDLORD::TableMessages
