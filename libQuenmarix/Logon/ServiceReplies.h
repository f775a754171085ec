/*
 * Describes the reply payloads byte by byte. Each record lists its members once in `fields`, and
 * the order of that list, not the order of declaration, is the wire order a reader or writer walks
 * through. The members add up to `kSize` with no alignment gaps, so it can differ from sizeof and
 * a payload must not be copied straight over a struct. Score takes 8 bytes and WireText<N> takes 2
 * * N. Handlers use `kSize` to split lists, to cut long payloads and to refuse short ones, so a
 * changed member needs a changed `kSize`.
 */
#pragma once

// The replies of the lobby's user services (mains 3 and 200).

#include "libQuenmarix/Logon/LogonCommands.h"

#include <array>
#include <cstdint>

namespace logon {

// The sum is 1 + 4 + 2 + 2 + 8 + 8 + 20 + 2 + 4 + 66 = 117. The two gaps carry no named values but
// must stay, since they put charmExchangeCount at byte 45 and bankPassword at byte 51.
struct CMD_GP_BankInfo {
    static constexpr std::size_t kSize = 117;
    std::uint8_t first = 0;
    std::array<std::uint16_t, 2> values{};
    std::uint16_t unused = 0;
    std::uint16_t third = 0;
    Score gold = 0;
    Score bankGold = 0;
    WirePadding<20> gap;
    std::uint16_t charmExchangeCount = 0;
    WirePadding<4> gap2;
    std::array<std::uint8_t, 66> bankPassword{};
    template <class Io> void fields(Io& io) {
        io(first, values, unused, third, gold, bankGold, gap, charmExchangeCount, gap2, bankPassword);
    }
};

// lastAmount comes after the message, at byte 276. If a short payload is completed with zeros, it
// therefore reads as 0 while both gold values are still real.
struct CMD_GP_BankSuccess {
    static constexpr std::size_t kSize = 284;
    std::uint32_t code = 0;
    Score gold = 0;
    Score bankGold = 0;
    WireText<128> message;
    Score lastAmount = 0;
    template <class Io> void fields(Io& io) { io(code, gold, bankGold, message, lastAmount); }
};

/// A result code and a message: bank failure (167), bank log-on failure (414), password change (238).
struct CMD_GP_CodeMessage {
    // The code is complete after 4 bytes; the remaining 256 are the 128 units of the message.
    static constexpr std::size_t kSize = 260;
    std::uint32_t code = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(code, message); }
};

// Three numbers and two 64-byte names put the amount at byte 140 and the date at byte 148. The
// date has calendar fields in another order than QueryDate sends them, so the two cannot be copied
// onto each other.
struct CMD_GP_TransferRecord {
    static constexpr std::size_t kSize = 184;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t sourceGameId = 0;
    WireText<32> firstName;
    WireText<32> secondName;
    Score amount = 0;
    /// Year, month, day of week, day, hour, minute, second, millisecond.
    std::array<std::uint16_t, 8> date{};
    Score ignored = 0;
    Score fee = 0;
    std::uint32_t last = 0;
    template <class Io> void fields(Io& io) {
        io(first, second, sourceGameId, firstName, secondName, amount, date, ignored, fee, last);
    }
};

// Five scores follow the success byte, so the count sits at byte 41 and the message at byte 43.
// `ignored` still has to be listed, or `charm` would be read 8 bytes too early.
struct CMD_GP_CharmExchange {
    static constexpr std::size_t kSize = 299;
    std::uint8_t success = 0;
    Score gold = 0;
    Score bankGold = 0;
    Score secondScore = 0;
    Score ignored = 0;
    Score charm = 0;
    std::uint16_t charmExchangeCount = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) {
        io(success, gold, bankGold, secondScore, ignored, charm, charmExchangeCount, message);
    }
};

/// Gold and bank gold with a message: ingot and gift exchange (466).
struct CMD_GP_ExchangeResult {
    // The same length as CMD_GP_LotteryResult and CMD_GP_WelfareClaim, so a size check cannot tell
    // these three replies apart.
    static constexpr std::size_t kSize = 276;
    std::uint32_t code = 0;
    Score gold = 0;
    Score bankGold = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(code, gold, bankGold, message); }
};

// The seven rewards start at byte 3, right after the days and the flag: 3 + 7 * 8 = 59.
struct CMD_GP_CheckInInfo {
    static constexpr std::size_t kSize = 59;
    std::uint16_t days = 0;
    std::uint8_t checkedToday = 0;
    std::array<Score, 7> rewards{};
    template <class Io> void fields(Io& io) { io(days, checkedToday, rewards); }
};

struct CMD_GP_CheckInResult {
    static constexpr std::size_t kSize = 265;
    std::uint8_t success = 0;
    Score goldAfter = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(success, goldAfter, message); }
};

struct CMD_GP_LotteryInfo {
    static constexpr std::size_t kSize = 8;
    std::uint32_t drawsLeft = 0;
    std::uint32_t playSeconds = 0;
    template <class Io> void fields(Io& io) { io(drawsLeft, playSeconds); }
};

// The prize comes first and the result code only at byte 16, unlike the replies here that open
// with their code.
struct CMD_GP_LotteryResult {
    static constexpr std::size_t kSize = 276;
    Score prize = 0;
    std::uint32_t first = 0;
    std::uint32_t drawsLeft = 0;
    std::uint32_t result = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(prize, first, drawsLeft, result, message); }
};

struct CMD_GP_WelfareInfo {
    static constexpr std::size_t kSize = 284;
    Score limit = 0;
    std::uint32_t claimsLeft = 0;
    std::uint32_t secondsToNext = 0;
    Score relief = 0;
    std::uint32_t result = 0;
    // Raw bytes rather than WireText: copyUnits turns them into 128 units, taking the low byte of
    // each pair first.
    std::array<std::uint8_t, 256> message{}; ///< 128 UTF-16 units, kept as received
    template <class Io> void fields(Io& io) { io(limit, claimsLeft, secondsToNext, relief, result, message); }
};

struct CMD_GP_WelfareClaim {
    static constexpr std::size_t kSize = 276;
    std::uint32_t result = 0;
    Score first = 0;
    Score gold = 0;
    std::array<std::uint8_t, 256> message{};
    template <class Io> void fields(Io& io) { io(result, first, gold, message); }
};

// `status` is a single byte, so `value` starts at the odd offset 5.
struct tagTaskStatusWire {
    static constexpr std::size_t kSize = 9;
    std::uint16_t taskId = 0;
    std::uint16_t progress = 0;
    std::uint8_t status = 0;
    std::uint32_t value = 0;
    template <class Io> void fields(Io& io) { io(taskId, progress, status, value); }
};

// Two skipped bytes after `success` put the gold at byte 3 and the second score at byte 11.
struct CMD_GP_TaskRewardHead {
    static constexpr std::size_t kSize = 19;
    std::uint8_t success = 0;
    WirePadding<2> gap;
    Score gold = 0;
    Score secondScore = 0;
    template <class Io> void fields(Io& io) { io(success, gap, gold, secondScore); }
};

// One slot of a list, skipped by onPlatformReply when `valid` is 0. The nickname lies at bytes 88
// to 151 between two skipped stretches, and `rest` must be kept so that the next entry starts at
// byte 408.
struct CMD_GP_RankingEntry {
    static constexpr std::size_t kSize = 408;
    std::uint32_t valid = 0;
    std::uint16_t rank = 0;
    WirePadding<6> gap;
    std::uint32_t value = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
    WirePadding<64> gap2;
    WireText<32> nickName;
    WirePadding<256> rest;
    template <class Io> void fields(Io& io) { io(valid, rank, gap, value, second, third, gap2, nickName, rest); }
};

// Also a list slot with a `valid` marker. 4 + 4 + 3 * 8 puts the text at byte 32, and it runs to
// the end of the record at 288.
struct CMD_GP_ScoreGoodsEntry {
    static constexpr std::size_t kSize = 288;
    std::uint32_t valid = 0;
    std::uint32_t goodsId = 0;
    Score price = 0;
    Score gold = 0;
    Score giftAmount = 0;
    WireText<128> text;
    template <class Io> void fields(Io& io) { io(valid, goodsId, price, gold, giftAmount, text); }
};

struct CMD_GP_ShareAwardResult {
    static constexpr std::size_t kSize = 20;
    std::uint32_t success = 0;
    Score award = 0;
    // The balance after the award, not an amount to add: the handler assigns it to the user's bank
    // gold, and only when `success` is not 0.
    Score bankGold = 0;
    template <class Io> void fields(Io& io) { io(success, award, bankGold); }
};

// Only the fixed start of the message. The address behind it has no fixed length, so it is not a
// member and is read from byte 6 onward.
struct CMD_GP_UpdateNotifyHead {
    static constexpr std::size_t kSize = 6;
    std::uint8_t mustUpdate = 0;
    std::uint8_t advise = 0;
    std::uint32_t ignored = 0;
    template <class Io> void fields(Io& io) { io(mustUpdate, advise, ignored); }
};

// A one-byte gender puts faceId at byte 5, the nickname at 7 and the message at 71.
struct CMD_GP_ProfileResult {
    static constexpr std::size_t kSize = 327;
    std::uint32_t result = 0;
    std::uint8_t gender = 0;
    std::uint16_t faceId = 0;
    WireText<32> nickName;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(result, gender, faceId, nickName, message); }
};

struct CMD_GP_RedPacketResult {
    static constexpr std::size_t kSize = 272;
    Score gold = 0;
    Score amount = 0;
    WireText<128> text;
    template <class Io> void fields(Io& io) { io(gold, amount, text); }
};

struct CMD_GP_RechargeInfo {
    static constexpr std::size_t kSize = 8;
    std::array<std::uint32_t, 2> values{};
    template <class Io> void fields(Io& io) { io(values); }
};

// Nine scores after the 2-byte level end at byte 74, where `value` starts; the text follows at 78.
struct CMD_GP_LevelInfo {
    static constexpr std::size_t kSize = 334;
    std::uint16_t level = 0;
    std::array<Score, 9> scores{};
    std::uint32_t value = 0;
    WireText<128> text;
    template <class Io> void fields(Io& io) { io(level, scores, value, text); }
};

} // namespace logon
