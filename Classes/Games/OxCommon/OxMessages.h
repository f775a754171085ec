#pragma once

// What the seat ox games' protocols share: their statuses and the numbers of the server's messages, which each game
// reads with records of its own.

#include <cstdint>

namespace ox {

enum GameStatus : std::uint8_t {
    GS_TK_FREE = 0,
    GS_TK_CALL = 100,
    GS_TK_SCORE = 101,
    GS_TK_PLAYING = 102,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    SUB_S_GAME_START = 100,
    SUB_S_ADD_SCORE = 101,
    SUB_S_PLAYER_EXIT = 102,
    SUB_S_SEND_CARD = 103,
    SUB_S_GAME_END = 104,
    SUB_S_OPEN_CARD = 105,
    SUB_S_CALL_BANKER = 106,
};

} // namespace ox
