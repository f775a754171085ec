#pragma once

#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <span>

class CGameFrameView;

namespace LANDLORD {

/// What the player's table sends the server, each as its message.
namespace TableMessages {

/// 1, 2 or 3 points, or 255 for no call.
void bid(CGameFrameView& table, std::uint8_t bid);
/// The count and the cards; a list longer than a hand is cut to one.
void play(CGameFrameView& table, std::span<const CardByte> cards);
void pass(CGameFrameView& table);
void doubleScore(CGameFrameView& table, bool yes);

} // namespace TableMessages

} // namespace LANDLORD
