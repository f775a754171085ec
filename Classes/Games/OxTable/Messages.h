#pragma once

// The ox table's messages (main command 200), shared by the client and the stand-in's table. Four areas, 1-4, each
// get a five-card hand against the banker's; the records below add to the betting tables' common ones.

#include "Classes/Games/BankerTable/Protocol.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace DAZEZIRE {

using namespace BANKER;

inline constexpr std::uint16_t kKindID = 104;
inline constexpr std::uint8_t kAreaCount = 4;
inline constexpr std::uint8_t kFirstArea = 1;
inline constexpr std::uint8_t kLastArea = 4;
/// The banker's hand and one a area.
inline constexpr std::size_t kHandCount = 5;
inline constexpr std::size_t kHandCards = 5;
inline constexpr std::size_t kTableCards = kHandCount * kHandCards;
/// Every bet is paid at most this many times.
inline constexpr Score kTopMultiple = 10;

/// The six chips, smallest first.
inline constexpr std::array<Score, 6> g_lJettons{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000};
/// The least chip that may be bet, and the own maximum from which the first chip is chosen for the player.
inline constexpr Score kLeastChip = 100;
inline constexpr Score kFirstChipMaximum = 1'000;

enum OxServerSub : std::uint16_t {
    SUB_S_CATCH_BANKER = 112,
};
enum OxClientSub : std::uint16_t {
    SUB_C_CATCH_BANKER = 7,
};

using TableCards = std::array<std::uint8_t, kTableCards>;

/// A card of the 54-card deck: the four suits' 1-13 and the two jokers.
constexpr bool isDeckCard(std::uint8_t card) {
    const std::uint8_t suit = card & 0xF0;
    const std::uint8_t value = card & 0x0F;
    if (suit <= 0x30) return value >= 1 && value <= 13;
    return card == 0x41 || card == 0x42;
}
constexpr bool isDeckCards(const TableCards& cards) {
    return std::ranges::all_of(cards, isDeckCard);
}
/// Cards of a round: each of the deck, or 0 for a card not shown.
constexpr bool isRoundCards(const TableCards& cards) {
    return std::ranges::all_of(cards, [](std::uint8_t card) { return card == 0 || isDeckCard(card); });
}

using CMD_S_PlaceJetton = PlaceJetton<kFirstArea, kLastArea>;
using CMD_S_PlaceJettonFail = PlaceJettonFail<kFirstArea, kLastArea>;
using CMD_S_CancelBanker = CancelBankerByChair;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 33;

    std::uint8_t cbTimeLeave = 0;
    WirePadding<8> unused;
    Score lBankerScore = 0;
    Score lBankerWinScore = 0;
    Score lUserScore = 0;

    template <class Io> void fields(Io& io) { io(cbTimeLeave, unused, lBankerScore, lBankerWinScore, lUserScore); }
};

using CMD_S_GameStart = BettingStart<32>;

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 72;

    std::uint8_t cbTimeLeave = 0;
    TableCards cbTableCardArray{};
    WirePadding<1> unused1;
    /// Its low nibble chooses the hand dealt first.
    std::uint8_t cbFirstHand = 0;
    Score lBankerScore = 0;
    Score lBankerTotallScore = 0;
    std::uint8_t nBankerTime = 0;
    WirePadding<3> unused2;
    Score lUserScore = 0;
    WirePadding<16> unused3;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbTableCardArray, unused1, cbFirstHand, lBankerScore, lBankerTotallScore, nBankerTime, unused2,
           lUserScore, unused3);
        io.check(isRoundCards(cbTableCardArray));
    }
};

/// Sub 112: the chair that grabbed the banker seat, or 0xFFFF when grabbing opens.
struct CMD_S_CatchBanker {
    static constexpr std::size_t kSize = 2;

    ChairId wCatchUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wCatchUser);
        io.check(isChairOrNone(wCatchUser, kChairCount));
    }
};

/// Sub 106 is a list of these, oldest first: per area 1-4, whether it beat the banker.
struct tagServerGameRecord {
    static constexpr std::size_t kSize = 4;

    std::array<std::uint8_t, kAreaCount> bWin{};

    template <class Io> void fields(Io& io) { io(bWin); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 112;

    std::uint8_t cbTimeLeave = 0;
    Score lUserMaxScore = 0;
    ChairId wBankerUser = kNoChair;
    std::uint8_t cbBankerTime = 0;
    WirePadding<1> unused1;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    bool bEnableSysBanker = false;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    WirePadding<66> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, lUserMaxScore, wBankerUser, cbBankerTime, unused1, lBankerWinScore, lBankerScore,
           bEnableSysBanker, lApplyBankerCondition, lAreaLimitScore, unused2);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 250;

    /// Indexed by area; index 0 is not used.
    std::array<Score, kAreaCount + 1> lAllJettonScore{};
    WirePadding<40> unused1;
    Score lUserMaxScore = 0;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    TableCards cbTableCardArray{};
    ChairId wBankerUser = kNoChair;
    std::uint8_t cbBankerTime = 0;
    WirePadding<1> unused2;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    bool bEnableSysBanker = false;
    Score lEndBankerScore = 0;
    Score lEndUserScore = 0;
    WirePadding<16> unused3;
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    WirePadding<66> unused4;

    template <class Io> void fields(Io& io) {
        io(lAllJettonScore, unused1, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore, cbTableCardArray,
           wBankerUser, cbBankerTime, unused2, lBankerWinScore, lBankerScore, bEnableSysBanker, lEndBankerScore,
           lEndUserScore, unused3, cbTimeLeave, cbGameStatus, unused4);
        io.check(isChairOrNone(wBankerUser, kChairCount) &&
                 std::ranges::all_of(lAllJettonScore, [](Score score) { return score >= 0; }) &&
                 isRoundCards(cbTableCardArray));
    }
};

} // namespace DAZEZIRE
