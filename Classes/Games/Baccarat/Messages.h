#pragma once

// The baccarat table's messages (main command 200), shared by the client and the stand-in's table. Each round the
// server deals a player hand and a banker hand of two or three cards; the players bet on eight areas.

#include "Classes/Games/BankerTable/Protocol.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace BACCARATNEW {

using namespace BANKER;

inline constexpr std::uint16_t kKindID = 122;
inline constexpr const char* kProcessName = "pwrn";

/// The betting areas, 0-7.
enum Area : std::uint8_t {
    AREA_XIAN = 0,
    AREA_PING = 1,
    AREA_ZHUANG = 2,
    AREA_XIAN_TIAN = 3,
    AREA_ZHUANG_TIAN = 4,
    AREA_TONG_DUI = 5,
    AREA_XIAN_DUI = 6,
    AREA_ZHUANG_DUI = 7,
};
inline constexpr std::uint8_t kFirstArea = 0;
inline constexpr std::uint8_t kLastArea = 7;
inline constexpr std::size_t kAreaCount = 8;
/// What each area pays, stake included.
inline constexpr std::array<std::uint8_t, kAreaCount> kAreaPay{2, 9, 2, 3, 3, 33, 12, 12};

/// The seven chips, smallest first.
inline constexpr std::array<Score, 7> kChipValues{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000};

/// The two hands: the player's (index 0) and the banker's (index 1), three card slots each.
inline constexpr std::size_t kPlayerHand = 0;
inline constexpr std::size_t kBankerHand = 1;
inline constexpr std::size_t kHandSlots = 3;
using HandCounts = std::array<std::uint8_t, 2>;
using TableCards = std::array<std::array<std::uint8_t, kHandSlots>, 2>;

/// A card of the 52: the four suits' 1-13.
constexpr bool isDeckCard(std::uint8_t card) {
    const std::uint8_t value = card & 0x0F;
    return (card & 0xF0) <= 0x30 && value >= 1 && value <= 13;
}
/// The cards of a round: counts of at most three, each slot a card of the 52 or 0 for none.
constexpr bool isRoundCards(const HandCounts& counts, const TableCards& cards) {
    const auto card = [](std::uint8_t each) { return each == 0 || isDeckCard(each); };
    return counts[0] <= kHandSlots && counts[1] <= kHandSlots && std::ranges::all_of(cards[0], card) &&
           std::ranges::all_of(cards[1], card);
}

using CMD_S_PlaceJetton = PlaceJetton<kFirstArea, kLastArea>;
using CMD_S_PlaceBetFail = PlaceBetFail<kFirstArea, kLastArea>;
using CMD_S_CancelBanker = CancelBankerByChair;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbTimeLeave = 0;

    template <class Io> void fields(Io& io) { io(cbTimeLeave); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 43;

    std::uint8_t cbTimeLeave = 0;
    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    /// The most the player may stake this round.
    Score lPlayBetScore = 0;
    /// The player's score ceiling, for the banker application.
    Score lPlayFreeSocre = 0;
    WirePadding<16> unused;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, wBankerUser, lBankerScore, lPlayBetScore, lPlayFreeSocre, unused);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 109;

    std::uint8_t cbTimeLeave = 0;
    HandCounts cbCardCount{};
    TableCards cbTableCardArray{};
    WirePadding<8> unused1;
    /// The banker's winnings of this round.
    Score lBankerScore = 0;
    WirePadding<4> unused2;
    std::array<Score, kAreaCount> lPlayScore{};
    Score lPlayAllScore = 0;
    WirePadding<8> unused3;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbCardCount, cbTableCardArray, unused1, lBankerScore, unused2, lPlayScore, lPlayAllScore,
           unused3);
        io.check(isRoundCards(cbCardCount, cbTableCardArray));
    }
};

/// Sub 106 is a list of these, oldest first.
struct tagServerGameRecord {
    static constexpr std::size_t kSize = 5;

    /// 0 none, 3 player natural, 4 banker natural, 5 same-point tie.
    std::uint8_t cbKingWinner = 0;
    bool bPlayerTwoPair = false;
    bool bBankerTwoPair = false;
    std::uint8_t cbPlayerCount = 0;
    std::uint8_t cbBankerCount = 0;

    template <class Io> void fields(Io& io) {
        io(cbKingWinner, bPlayerTwoPair, bBankerTwoPair, cbPlayerCount, cbBankerCount);
    }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 112;

    std::uint8_t cbTimeLeave = 0;
    /// The player's score ceiling.
    Score lPlayFreeSocre = 0;
    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lBankerWinScore = 0;
    std::uint16_t wBankerTime = 0;
    bool bEnableSysBanker = false;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    WirePadding<66> unused;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, lPlayFreeSocre, wBankerUser, lBankerScore, lBankerWinScore, wBankerTime, bEnableSysBanker,
           lApplyBankerCondition, lAreaLimitScore, unused);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 329;

    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    std::array<Score, kAreaCount> lAllBet{};
    std::array<Score, kAreaCount> lPlayBet{};
    Score lPlayBetScore = 0;
    Score lPlayFreeSocre = 0;
    std::array<Score, kAreaCount> lPlayScore{};
    Score lPlayAllScore = 0;
    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lBankerWinScore = 0;
    std::uint16_t wBankerTime = 0;
    bool bEnableSysBanker = false;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    HandCounts cbCardCount{};
    TableCards cbTableCardArray{};
    WirePadding<66> unused;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbGameStatus, lAllBet, lPlayBet, lPlayBetScore, lPlayFreeSocre, lPlayScore, lPlayAllScore,
           wBankerUser, lBankerScore, lBankerWinScore, wBankerTime, bEnableSysBanker, lApplyBankerCondition,
           lAreaLimitScore, cbCardCount, cbTableCardArray, unused);
        const auto staked = [](Score score) { return score >= 0; };
        io.check(isChairOrNone(wBankerUser, kChairCount) && std::ranges::all_of(lAllBet, staked) &&
                 std::ranges::all_of(lPlayBet, staked) && isRoundCards(cbCardCount, cbTableCardArray));
    }
};

} // namespace BACCARATNEW
