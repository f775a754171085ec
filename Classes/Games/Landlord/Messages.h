/*
 * Lays out the game's messages as plain records. A record of fixed length hands its members to an
 * Io object in wire order and, where it has ranges to keep, checks them straight after; its kSize
 * is the byte total that the order must add up to. The two plays vary in length, so they have a
 * decode and encode of their own. Accessors such as cards() and remaining() build spans from the
 * counts without testing them again, so they rely on those checks having passed.
 */
#pragma once

// Landlord's messages (main command 200), shared by the client and the stand-in's table. Each record checks its
// ranges as it is decoded: a count bounds a copy into a 20-card list, a chair indexes the three hands.

#include "libQuenmarix/Wire/Record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace LANDLORD {

inline constexpr std::uint16_t kKindID = 200;
inline constexpr std::uint16_t kChairCount = 3;
// A deal is 3 x 17 + 3 = 54 cards, the whole deck, and the longest hand is the lord's 17 + 3 = 20.
// These numbers also size the arrays in the records, so changing one changes the byte layout and
// every kSize that counts it.
inline constexpr std::size_t kHandCount = 17;
inline constexpr std::size_t kBottomCount = 3;
inline constexpr std::size_t kMaxCards = 20;
inline constexpr std::size_t kDeckCards = 54;

/// A bid of 1-3 points, or none.
inline constexpr std::uint8_t kNoCall = 255;
inline constexpr std::uint8_t kMaxBid = 3;

enum GameStatus : std::uint8_t {
    GS_T_FREE = 0,
    GS_T_CALL = 100,
    GS_T_PLAY = 102,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    SUB_S_GAME_START = 100,
    SUB_S_CALL_SCORE = 101,
    SUB_S_BANKER_INFO = 102,
    SUB_S_OUT_CARD = 103,
    SUB_S_PASS_CARD = 104,
    SUB_S_GAME_CONCLUDE = 105,
    SUB_S_BANKER_INFO_B = 109,
    SUB_S_BANKER_INFO_C = 110,
};

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_CALL_SCORE = 1,
    SUB_C_OUT_CARD = 2,
    SUB_C_PASS_CARD = 3,
    SUB_C_DOUBLE = 5,
};

// Zero is not a way to say "no bid": 1, 2, 3 and 255 pass, while 0 and 4 fail.
constexpr bool isBid(std::uint8_t bid) {
    return bid == kNoCall || inRange(bid, 1, kMaxBid);
}

/// Three hands of at most 20 cards that together fit in one deck.
constexpr bool handCountsFit(const std::array<std::uint8_t, kChairCount>& counts) {
    std::size_t total = 0;
    for (const std::uint8_t count : counts) {
        if (count > kMaxCards) return false;
        total += count;
    }
    // The limit for one hand is not enough: 20, 20 and 20 each pass it, but their total of 60
    // would run past a 54-byte card list.
    return total <= kDeckCards;
}

/// The clock lengths in seconds that every scene opens or carries.
struct tagGameTimes {
    static constexpr std::size_t kSize = 4;

    std::uint8_t cbTimeOutCard = 0;
    std::uint8_t cbTimeCallScore = 0;
    std::uint8_t cbTimeStartGame = 0;
    std::uint8_t cbTimeHeadOutCard = 0;

    // A scene names this record as one of its own fields, so the four bytes land wherever the
    // scene puts them: first in the call and play scenes, after the cell score in the free one.
    template <class Io> void fields(Io& io) { io(cbTimeOutCard, cbTimeCallScore, cbTimeStartGame, cbTimeHeadOutCard); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 23;

    std::uint16_t wStartUser = 0;
    ChairId wCurrentUser = kNoChair;
    std::uint16_t wValidCardData = 0;
    std::array<std::uint8_t, kHandCount> cbCardData{};

    template <class Io> void fields(Io& io) {
        // The argument order is the byte order, 2 + 2 + 2 + 17 = 23. The check has to follow,
        // since it judges the values that a decode has just filled in.
        io(wStartUser, wCurrentUser, wValidCardData, cbCardData);
        io.check(isChair(wCurrentUser, kChairCount));
    }
};

struct CMD_S_CallScore {
    static constexpr std::size_t kSize = 6;

    ChairId wCurrentUser = kNoChair;
    ChairId wCallScoreUser = kNoChair;
    std::uint8_t cbCurrentScore = 0;
    std::uint8_t cbUserCallScore = kNoCall;

    template <class Io> void fields(Io& io) {
        io(wCurrentUser, wCallScoreUser, cbCurrentScore, cbUserCallScore);
        // The current score may be 0, unlike the bid itself, and may not be 255. The bidder must
        // be a real chair, but the turn may belong to nobody.
        io.check(isChairOrNone(wCurrentUser, kChairCount) && isChair(wCallScoreUser, kChairCount) &&
                 cbCurrentScore <= kMaxBid && isBid(cbUserCallScore));
    }
};

/// Subs 102, 109 and 110 carry the same record.
struct CMD_S_BankerInfo {
    static constexpr std::size_t kSize = 8;

    ChairId wBankerUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::uint8_t cbBankerScore = 0;
    std::array<std::uint8_t, kBottomCount> cbBankerCard{};

    template <class Io> void fields(Io& io) {
        io(wBankerUser, wCurrentUser, cbBankerScore, cbBankerCard);
        // There must be a lord at the table, while the turn may be left without a chair.
        io.check(isChair(wBankerUser, kChairCount) && isChairOrNone(wCurrentUser, kChairCount));
    }
};

/// A play: a five-byte head and as many card bytes as it counts, so the message is 5 to 25 bytes long.
struct CMD_S_OutCard {
    // One byte for the count and two for each of the two chairs.
    static constexpr std::size_t kHeadSize = 5;
    static constexpr std::size_t kMaxSize = kHeadSize + kMaxCards;

    std::uint8_t cbCardCount = 0;
    ChairId wCurrentUser = kNoChair;
    ChairId wOutCardUser = kNoChair;
    std::array<std::uint8_t, kMaxCards> cbCardData{};

    // Covers the counted cards only. The count is not tested here: decode keeps it to 20, and code
    // that fills a record itself must do the same, or the span runs past the array.
    std::span<const std::uint8_t> cards() const { return {cbCardData.data(), cbCardCount}; }

    /// Nothing unless the count is at most 20, the message holds that many cards and no more than 25 bytes.
    static std::optional<CMD_S_OutCard> decode(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> encode() const;
};

struct CMD_S_PassCard {
    static constexpr std::size_t kSize = 5;

    std::uint8_t cbTurnOver = 0;
    ChairId wCurrentUser = kNoChair;
    ChairId wPassCardUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(cbTurnOver, wCurrentUser, wPassCardUser);
        io.check(isChairOrNone(wCurrentUser, kChairCount) && isChair(wPassCardUser, kChairCount));
    }
};

struct CMD_S_GameConclude {
    static constexpr std::size_t kSize = 116;

    std::int32_t lCellScore = 0;
    std::array<std::int64_t, kChairCount> lGameScore{};
    // The padding holds the next field at its offset: 4 + 3 x 8 + 24 puts bChunTian at byte 52.
    WirePadding<24> reserved1;
    std::uint8_t bChunTian = 0;
    WirePadding<5> reserved2;
    std::uint8_t cbSettleFlag = 0;
    std::array<std::uint8_t, kChairCount> cbCardCount{};
    std::array<std::uint8_t, kDeckCards> cbHandCardData{};

    /// The remaining cards of a chair, which follow those of the chairs before it.
    std::span<const std::uint8_t> remaining(ChairId chair) const {
        // The hands lie end to end without gaps, so a start is the sum of the counts before it.
        // With counts 0, 5 and 12, chair 1 starts at byte 0 and chair 2 at byte 5. The chair must
        // be below 3, as it indexes the counts.
        std::size_t start = 0;
        for (ChairId before = 0; before < chair; ++before)
            start += cbCardCount[before];
        return {cbHandCardData.data() + start, cbCardCount[chair]};
    }

    template <class Io> void fields(Io& io) {
        io(lCellScore, lGameScore, reserved1, bChunTian, reserved2, cbSettleFlag, cbCardCount, cbHandCardData);
        // This bound on the sum keeps the spans of remaining() inside the 54 card bytes.
        io.check(handCountsFit(cbCardCount));
    }
};

/// Scene of status 0.
struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 56;

    std::int32_t lCellScore = 0;
    tagGameTimes times;
    WirePadding<48> reserved;

    template <class Io> void fields(Io& io) { io(lCellScore, times, reserved); }
};

/// Scene of status 100.
struct CMD_S_StatusCall {
    static constexpr std::size_t kSize = 79;

    tagGameTimes times;
    std::int32_t lCellScore = 0;
    ChairId wCurrentUser = kNoChair;
    std::uint8_t cbBankerScore = 0;
    std::array<std::uint8_t, kChairCount> cbScoreInfo{};
    std::array<std::uint8_t, kHandCount> cbHandCardData{};
    WirePadding<48> reserved;

    template <class Io> void fields(Io& io) {
        io(times, lCellScore, wCurrentUser, cbBankerScore, cbScoreInfo, cbHandCardData, reserved);
        io.check(isChair(wCurrentUser, kChairCount));
    }
};

/// Scene of status 102.
struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 111;

    tagGameTimes times;
    std::int32_t lCellScore = 0;
    std::uint8_t cbBombCount = 0;
    ChairId wBankerUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::uint8_t cbBankerScore = 0;
    ChairId wTurnWiner = kNoChair;
    std::uint8_t cbTurnCardCount = 0;
    std::array<std::uint8_t, kMaxCards> cbTurnCardData{};
    std::array<std::uint8_t, kBottomCount> cbBankerCard{};
    // One hand travels as cards, while the counts that follow cover all three chairs.
    std::array<std::uint8_t, kMaxCards> cbHandCardData{};
    std::array<std::uint8_t, kChairCount> cbHandCardCount{};
    WirePadding<48> reserved;

    // Stays inside the array because fields() refuses a count above 20.
    std::span<const std::uint8_t> turnCards() const { return {cbTurnCardData.data(), cbTurnCardCount}; }

    template <class Io> void fields(Io& io) {
        // The turn's cards take 20 bytes here whether used or not, so this record keeps a fixed
        // size of 111, unlike the play message.
        io(times, lCellScore, cbBombCount, wBankerUser, wCurrentUser, cbBankerScore, wTurnWiner, cbTurnCardCount,
           cbTurnCardData, cbBankerCard, cbHandCardData, cbHandCardCount, reserved);
        // Without turn cards nobody played them; with them, somebody at the table did.
        io.check(isChair(wBankerUser, kChairCount) && isChairOrNone(wCurrentUser, kChairCount) &&
                 cbTurnCardCount <= kMaxCards &&
                 (cbTurnCardCount == 0 ? isChairOrNone(wTurnWiner, kChairCount) : isChair(wTurnWiner, kChairCount)) &&
                 handCountsFit(cbHandCardCount));
    }
};

struct CMD_C_CallScore {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbCallScore = kNoCall;

    template <class Io> void fields(Io& io) {
        io(cbCallScore);
        io.check(isBid(cbCallScore));
    }
};

/// A play from the client: a count and that many cards, 1 to 21 bytes.
struct CMD_C_OutCard {
    std::uint8_t cbCardCount = 0;
    std::array<std::uint8_t, kMaxCards> cbCardData{};

    std::span<const std::uint8_t> cards() const { return {cbCardData.data(), cbCardCount}; }

    static std::optional<CMD_C_OutCard> decode(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> encode() const;
};

struct CMD_C_Double {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbDouble = 0;

    template <class Io> void fields(Io& io) {
        io(cbDouble);
        io.check(cbDouble <= 1);
    }
};

// The two variable plays are read and written by hand: a count, then that many cards.
inline std::optional<CMD_S_OutCard> CMD_S_OutCard::decode(std::span<const std::uint8_t> data) {
    // The head must be complete before the five reads below touch it.
    if (data.size() < kHeadSize || data.size() > kMaxSize) return std::nullopt;
    CMD_S_OutCard message;
    message.cbCardCount = data[0];
    // Chairs travel low byte first: the bytes 01 00 give chair 1.
    message.wCurrentUser = static_cast<ChairId>(data[1] | data[2] << 8);
    message.wOutCardUser = static_cast<ChairId>(data[3] | data[4] << 8);
    // The count is tested before it sizes the copy. Only a shortage of bytes is refused: three
    // cards need at least 8 bytes, and any bytes after them, up to 25 in all, are ignored.
    if (message.cbCardCount > kMaxCards || data.size() < kHeadSize + message.cbCardCount) return std::nullopt;
    if (!isChairOrNone(message.wCurrentUser, kChairCount) || !isChair(message.wOutCardUser, kChairCount))
        return std::nullopt;
    // Places beyond the count keep the zeros they were initialised with.
    std::copy_n(data.begin() + kHeadSize, message.cbCardCount, message.cbCardData.begin());
    return message;
}

inline std::vector<std::uint8_t> CMD_S_OutCard::encode() const {
    // Mirrors decode: the count, then each chair with its low byte first.
    std::vector<std::uint8_t> bytes{
        cbCardCount, static_cast<std::uint8_t>(wCurrentUser & 0xFF), static_cast<std::uint8_t>(wCurrentUser >> 8),
        static_cast<std::uint8_t>(wOutCardUser & 0xFF), static_cast<std::uint8_t>(wOutCardUser >> 8)};
    const auto shown = cards();
    // Only the counted cards follow the head, so a play of three makes 8 bytes.
    bytes.insert(bytes.end(), shown.begin(), shown.end());
    return bytes;
}

inline std::optional<CMD_C_OutCard> CMD_C_OutCard::decode(std::span<const std::uint8_t> data) {
    // The empty test comes first because the others read data[0]. The length must match exactly: a
    // count of 3 needs 4 bytes, no more and no fewer. A count of 0 is refused, as passing has a
    // sub command of its own.
    if (data.empty() || data[0] == 0 || data[0] > kMaxCards || data.size() != 1u + data[0]) return std::nullopt;
    CMD_C_OutCard message;
    message.cbCardCount = data[0];
    std::copy_n(data.begin() + 1, message.cbCardCount, message.cbCardData.begin());
    return message;
}

inline std::vector<std::uint8_t> CMD_C_OutCard::encode() const {
    // The braces make a vector holding one byte, the count; parentheses would make a vector of
    // that many zeros.
    std::vector<std::uint8_t> bytes{cbCardCount};
    const auto shown = cards();
    bytes.insert(bytes.end(), shown.begin(), shown.end());
    return bytes;
}

} // namespace LANDLORD
