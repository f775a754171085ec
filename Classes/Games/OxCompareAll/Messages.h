#pragma once

// The compare-all ox game's messages (main command 200), shared by the client and the stand-in's table. Six chairs,
// no banker: every seated player is dealt five cards, opens, and is settled against everyone else; special hands win
// a share of the jackpot, whose winners the messages list.

#include "Classes/Games/OxCommon/OxLogic.h"
#include "Classes/Games/OxCommon/OxMessages.h"
#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace OXTB {

inline constexpr std::uint16_t kKindID = 1003;
inline constexpr std::uint16_t kChairCount = 6;
inline constexpr std::size_t kCardCount = ox::kHandSize;
inline constexpr std::size_t kJackpotRows = 10;

using ChairHands = std::array<ox::Hand, kChairCount>;

using ox::GameStatus;
using ox::ServerSub;
using enum ox::GameStatus;
using enum ox::ServerSub;

enum ClientSub : std::uint16_t {
    SUB_C_OPEN_CARD = 3,
    SUB_C_AUTO_PLAY = 5,
};

/// One jackpot winner; a row whose amount is 0 ends a list.
struct CajinInfo {
    static constexpr std::size_t kSize = 102;

    Score lScore = 0;
    /// 47 units at most are read; the field's last unit is the terminator of a full name.
    WireText<47> szNickName;

    template <class Io> void fields(Io& io) { io(lScore, szNickName); }
};

using JackpotRows = std::array<CajinInfo, kJackpotRows>;

/// The last ten of `winners` as a message's rows, the rest ending the list.
JackpotRows latestRows(std::span<const CajinInfo> winners);
/// The rows of a message up to the first whose amount is 0.
std::span<const CajinInfo> listedRows(const JackpotRows& rows);

/// Subs 100, 101 and 106 carry records whose content the client does not read.
struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 10;
    WirePadding<10> reserved;
    template <class Io> void fields(Io& io) { io(reserved); }
};

struct CMD_S_AddScore {
    static constexpr std::size_t kSize = 10;
    WirePadding<10> reserved;
    template <class Io> void fields(Io& io) { io(reserved); }
};

struct CMD_S_CallBanker {
    static constexpr std::size_t kSize = 3;
    WirePadding<3> reserved;
    template <class Io> void fields(Io& io) { io(reserved); }
};

/// A chair above 5 is taken and ignored, as a chair that no seat shows.
struct CMD_S_PlayerExit {
    static constexpr std::size_t kSize = 2;

    ChairId wPlayerID = kNoChair;

    template <class Io> void fields(Io& io) { io(wPlayerID); }
};

struct CMD_S_SendCard {
    static constexpr std::size_t kSize = 36;

    ChairHands cbCardData{};
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};

    template <class Io> void fields(Io& io) { io(cbCardData, cbPlayStatus); }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 1140;

    WirePadding<48> head;
    std::array<Score, kChairCount> lGameScore{};
    WirePadding<24> middle;
    JackpotRows cajin{};

    template <class Io> void fields(Io& io) { io(head, lGameScore, middle, cajin); }
};

struct CMD_S_Open_Card {
    static constexpr std::size_t kSize = 3;

    ChairId wPlayerID = kNoChair;
    std::uint8_t bOpen = 0;

    template <class Io> void fields(Io& io) { io(wPlayerID, bOpen); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 1084;

    Score lCellScore = 0;
    WirePadding<8> head;
    JackpotRows cajin{};
    WirePadding<48> tail;

    template <class Io> void fields(Io& io) { io(lCellScore, head, cajin, tail); }
};

struct CMD_S_StatusCall {
    static constexpr std::size_t kSize = 8;
    WirePadding<8> reserved;
    template <class Io> void fields(Io& io) { io(reserved); }
};

struct CMD_S_StatusScore {
    static constexpr std::size_t kSize = 64;

    WirePadding<56> head;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    WirePadding<2> tail;

    template <class Io> void fields(Io& io) { io(head, cbPlayStatus, tail); }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 1184;

    Score lCellScore = 0;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    WirePadding<66> head;
    JackpotRows cajin{};
    WirePadding<48> middle;
    ChairHands cbHandCardData{};
    WirePadding<6> tail;

    template <class Io> void fields(Io& io) { io(lCellScore, cbPlayStatus, head, cajin, middle, cbHandCardData, tail); }
};

struct CMD_C_OxCard {
    static constexpr std::size_t kSize = 1;
    std::uint8_t bOX = 0;
    template <class Io> void fields(Io& io) { io(bOX); }
};

struct CMD_C_AutoPlay {
    static constexpr std::size_t kSize = 1;
    std::uint8_t bAuto = 0;
    template <class Io> void fields(Io& io) { io(bAuto); }
};

} // namespace OXTB
