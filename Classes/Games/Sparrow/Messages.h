#pragma once

// The mahjong's messages (main command 200) and scenes, shared by the client and the stand-in's table. A tile is one
// byte: the suit in the high nibble (0 characters, 1 bamboo, 2 dots), the point 1-9 in the low one; 0 is no tile.
// Chairs, counts and tiles that index the client's tables are checked as they are decoded; a chair that is no chair
// in a message that only shows something is left to the engine, which skips that message.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace XZDDSPARROW {

inline constexpr std::uint16_t kKindID = 501;
inline constexpr std::uint16_t kChairCount = 4;
/// The tiles of a full hand, and of the hand records.
inline constexpr std::size_t kMaxCount = 14;
/// Tile kinds: three suits of nine points.
inline constexpr std::size_t kMaxIndex = 27;
inline constexpr std::size_t kDeckSize = 108;
/// A seat's discards as the play scene carries them.
inline constexpr std::size_t kMaxDiscards = 55;
inline constexpr std::size_t kMaxWeave = 4;
/// The tiles given and taken in the exchange.
inline constexpr std::size_t kExchangeCount = 3;
inline constexpr std::size_t kResultTextBytes = 200;

/// A tile of the deck: suit 0-2, point 1-9.
constexpr bool isDeckTile(std::uint8_t tile) {
    const std::uint8_t suit = tile >> 4;
    const std::uint8_t point = tile & 0x0F;
    return suit <= 2 && point >= 1 && point <= 9;
}

/// The suit of a tile: 0-2 in the deck.
constexpr std::uint8_t suitOf(std::uint8_t tile) {
    return std::uint8_t(tile >> 4);
}

/// Operation codes, also the bits of an offered mask.
enum OperateCode : std::uint8_t {
    WIK_NULL = 0,
    WIK_LEFT = 0x01,
    WIK_CENTER = 0x02,
    WIK_RIGHT = 0x04,
    WIK_PENG = 0x08,
    WIK_FILL = 0x10,
    WIK_GANG = 0x20,
    WIK_CHI_HU = 0x40,
};

enum GameStatus : std::uint8_t {
    GS_MJ_FREE = 0,
    GS_MJ_PLAY = 101,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    SUB_S_GAME_START = 100,
    SUB_S_OUT_CARD = 101,
    SUB_S_SEND_CARD = 102,
    SUB_S_OPERATE_NOTIFY = 103,
    SUB_S_OPERATE_RESULT = 104,
    SUB_S_SICE = 105,
    SUB_S_GAME_END = 106,
    SUB_S_TRUSTEE = 107,
    SUB_S_LISTEN = 108,
    SUB_S_CHANGE_CARD_USER = 109,
    SUB_S_CHANGE_CARD_RESULT = 110,
};

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_OUT_CARD = 1,
    SUB_C_OPERATE_CARD = 2,
    SUB_C_SICE_FINISH = 5,
    SUB_C_CHANGE_CARD = 6,
};

/// The deal: the banker and the own tiles, the fourteenth a tile only for the banker.
struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 26;

    WirePadding<2> head;
    ChairId wBankerUser = kNoChair;
    WirePadding<4> reserved;
    std::array<std::uint8_t, kMaxCount> cbCardData{};
    WirePadding<4> tail;

    /// The tiles the hand counts: fourteen for the banker, thirteen for the others.
    std::size_t countedTiles(bool ownIsBanker) const { return ownIsBanker ? kMaxCount : kMaxCount - 1; }
    /// Every counted tile is of the deck; the counts index the hand's table of kinds.
    bool countedTilesFit(bool ownIsBanker) const {
        for (std::size_t i = 0; i < countedTiles(ownIsBanker); ++i)
            if (!isDeckTile(cbCardData[i])) return false;
        return true;
    }

    template <class Io> void fields(Io& io) {
        io(head, wBankerUser, reserved, cbCardData, tail);
        // The banker's chair places the first clock; the thirteen tiles every hand holds are counted by kind.
        io.check(isChair(wBankerUser, kChairCount) && countedTilesFit(false));
    }
};

struct CMD_S_OutCard {
    static constexpr std::size_t kSize = 3;

    ChairId wOutCardUser = kNoChair;
    std::uint8_t cbOutCardData = 0;

    template <class Io> void fields(Io& io) { io(wOutCardUser, cbOutCardData); }
};

struct CMD_S_SendCard {
    static constexpr std::size_t kSize = 5;

    /// 0: no tile shown.
    std::uint8_t cbCardData = 0;
    std::uint8_t cbActionMask = 0;
    ChairId wCurrentUser = kNoChair;
    WirePadding<1> tail;

    template <class Io> void fields(Io& io) { io(cbCardData, cbActionMask, wCurrentUser, tail); }
};

/// What the own player may do with another's discard.
struct CMD_S_OperateNotify {
    static constexpr std::size_t kSize = 4;

    WirePadding<2> head;
    std::uint8_t cbActionCard = 0;
    std::uint8_t cbActionMask = 0;

    template <class Io> void fields(Io& io) { io(head, cbActionCard, cbActionMask); }
};

struct CMD_S_OperateResult {
    static constexpr std::size_t kSize = 6;

    ChairId wOperateUser = kNoChair;
    ChairId wProvideUser = kNoChair;
    std::uint8_t cbOperateCode = WIK_NULL;
    std::uint8_t cbOperateCard = 0;

    template <class Io> void fields(Io& io) { io(wOperateUser, wProvideUser, cbOperateCode, cbOperateCard); }
};

struct CMD_S_Sice {
    static constexpr std::size_t kSize = 2;

    std::uint8_t cbSecondSice = 1;
    std::uint8_t cbFirstSice = 1;

    template <class Io> void fields(Io& io) { io(cbSecondSice, cbFirstSice); }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 906;

    WirePadding<16> head;
    std::array<std::int32_t, kChairCount> lGameScore{};
    WirePadding<68> middle;
    /// Each chair's result text in GBK, up to its first zero.
    std::array<std::array<std::uint8_t, kResultTextBytes>, kChairCount> szResultText{};
    WirePadding<6> tail;

    template <class Io> void fields(Io& io) { io(head, lGameScore, middle, szResultText, tail); }
};

/// A chair has handed in its three tiles; the message may be longer.
struct CMD_S_ChangeCardUser {
    static constexpr std::size_t kSize = 2;

    ChairId wChairID = kNoChair;

    template <class Io> void fields(Io& io) { io(wChairID); }
};

/// The three tiles the own player receives; the message may be longer.
struct CMD_S_ChangeCardResult {
    static constexpr std::size_t kSize = 5;

    WirePadding<2> head;
    std::array<std::uint8_t, kExchangeCount> cbCardData{};

    template <class Io> void fields(Io& io) { io(head, cbCardData); }
};

/// The head of a longer message: its first `kSize` bytes, or nothing when it is shorter.
template <class R> std::optional<R> decodeHead(std::span<const std::uint8_t> data) {
    if (data.size() < R::kSize) return std::nullopt;
    return decodeRecord<R>(data.first(R::kSize));
}

/// A meld of the play scene.
struct CMD_WeaveItem {
    static constexpr std::size_t kSize = 5;

    /// 32 a kong, any other non-zero kind a peng; 0 no meld.
    std::uint8_t cbWeaveKind = 0;
    std::uint8_t cbCenterCard = 0;
    WirePadding<3> tail;

    template <class Io> void fields(Io& io) { io(cbWeaveKind, cbCenterCard, tail); }
};

/// A game in play, for a player who comes to the table. Longer records are read to this length.
struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 345;

    WirePadding<8> head;
    /// 0xFFFF: the own chair.
    ChairId wCurrentUser = kNoChair;
    WirePadding<12> middle;
    std::array<std::uint8_t, kChairCount> cbDiscardCount{};
    std::array<std::array<std::uint8_t, kMaxDiscards>, kChairCount> cbDiscardCard{};
    std::uint8_t cbCardCount = 0;
    std::array<std::uint8_t, kMaxCount> cbCardData{};
    std::array<std::uint8_t, kChairCount> cbWeaveCount{};
    std::array<std::array<CMD_WeaveItem, kMaxWeave>, kChairCount> WeaveItemArray{};

    template <class Io> void fields(Io& io) {
        io(head, wCurrentUser, middle, cbDiscardCount, cbDiscardCard, cbCardCount, cbCardData, cbWeaveCount,
           WeaveItemArray);
        bool countsFit = cbCardCount <= kMaxCount;
        for (const std::uint8_t count : cbDiscardCount)
            countsFit = countsFit && count <= kMaxDiscards;
        io.check(countsFit);
    }
};

struct CMD_C_OutCard {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbCardData = 0;

    template <class Io> void fields(Io& io) { io(cbCardData); }
};

struct CMD_C_OperateCard {
    static constexpr std::size_t kSize = 2;

    std::uint8_t cbOperateCode = WIK_NULL;
    std::uint8_t cbOperateCard = 0;

    template <class Io> void fields(Io& io) { io(cbOperateCode, cbOperateCard); }
};

struct CMD_C_ChangeCard {
    static constexpr std::size_t kSize = 3;

    std::array<std::uint8_t, kExchangeCount> cbCardData{};

    template <class Io> void fields(Io& io) { io(cbCardData); }
};

} // namespace XZDDSPARROW
