#pragma once

// The pai gow table's messages (main command 200), shared by the client and the stand-in's table. The banker and
// three doors each get two cards of a 32-card deck; the players bet on the six areas of the doors and corners.

#include "Classes/Games/BankerTable/DoorAreas.h"
#include "Classes/Games/BankerTable/Protocol.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace WENZHOUTWO {

using namespace BANKER;
using namespace BANKER::doors;

inline constexpr std::uint16_t kKindID = 14;
/// The banker's hand and one a door, two cards each: banker, first door, second door, third door.
inline constexpr std::size_t kHandCount = 4;
inline constexpr std::size_t kHandCards = 2;
inline constexpr std::size_t kTableCards = kHandCount * kHandCards;
/// With nobody in the banker seat, the banker's room is counted from this.
inline constexpr Score kSystemBankerRoom = 2'147'483'647;

/// The seven chips, smallest first.
inline constexpr std::array<Score, 7> lScoreIndex{100, 1'000, 10'000, 100'000, 500'000, 1'000'000, 5'000'000};

using TableCards = std::array<std::uint8_t, kTableCards>;

/// The 32 cards of the deck, in the deck's order.
inline constexpr std::array<std::uint8_t, 32> kDeck{0x0C, 0x2C, 0x0B, 0x2B, 0x0A, 0x1A, 0x2A, 0x3A, 0x09, 0x29, 0x07,
                                                    0x17, 0x27, 0x37, 0x08, 0x18, 0x28, 0x38, 0x06, 0x16, 0x26, 0x36,
                                                    0x05, 0x25, 0x04, 0x14, 0x24, 0x34, 0x02, 0x22, 0x31, 0x33};
/// Another byte for the ace of spades.
inline constexpr std::uint8_t kAceOfSpadesAlias = 0x4F;

constexpr bool isDeckCard(std::uint8_t card) {
    return card == kAceOfSpadesAlias || std::ranges::find(kDeck, card) != kDeck.end();
}
/// Cards of a round: each of the deck, or 0 for a card not shown.
constexpr bool isRoundCards(const TableCards& cards) {
    return std::ranges::all_of(cards, [](std::uint8_t card) { return card == 0 || isDeckCard(card); });
}

using CMD_S_PlaceJetton = PlaceJetton<kFirstArea, kLastArea>;
using CMD_S_PlaceJettonFail = PlaceJettonFail<kFirstArea, kLastArea>;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 11;

    std::uint8_t cbTimeLeave = 0;
    WirePadding<10> unused;

    template <class Io> void fields(Io& io) { io(cbTimeLeave, unused); }
};

using CMD_S_GameStart = BettingStart<36>;

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 57;

    std::uint8_t cbTimeLeave = 0;
    TableCards cbTableCardArray{};
    WirePadding<2> unused;
    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lBankerTotallScore = 0;
    std::int32_t nBankerTime = 0;
    Score lUserScore = 0;
    Score lUserReturnScore = 0;
    Score lBankerReturnScore = 0;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbTableCardArray, unused, wBankerUser, lBankerScore, lBankerTotallScore, nBankerTime,
           lUserScore, lUserReturnScore, lBankerReturnScore);
        io.check(isChairOrNone(wBankerUser, kChairCount) && isRoundCards(cbTableCardArray));
    }
};

/// Sub 108: the nickname of the player leaving the banker queue, at most 32 units.
struct CMD_S_CancelBanker {
    static constexpr std::size_t kSize = 64;

    WireText<32> szCancelUser;

    template <class Io> void fields(Io& io) { io(szCancelUser); }
};

/// Sub 106 is a list of these, oldest first: per door (first, second, third), whether it beat the banker.
struct tagServerGameRecord {
    static constexpr std::size_t kSize = 3;

    std::array<std::uint8_t, kDoorCount> bWin{};

    template <class Io> void fields(Io& io) { io(bWin); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 110;

    std::uint8_t cbTimeLeave = 0;
    Score lUserMaxScore = 0;
    ChairId wBankerUser = kNoChair;
    std::uint16_t wBankerTime = 0;
    Score lBankerWinScore = 0;
    WirePadding<17> unused1;
    Score lAreaLimitScore = 0;
    WirePadding<64> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, lUserMaxScore, wBankerUser, wBankerTime, lBankerWinScore, unused1, lAreaLimitScore, unused2);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 263;

    WirePadding<112> unused1;
    Score lUserMaxScore = 0;
    WirePadding<8> unused2;
    Score lAreaLimitScore = 0;
    TableCards cbTableCardArray{};
    ChairId wBankerUser = kNoChair;
    std::uint16_t wBankerTime = 0;
    Score lBankerWinScore = 0;
    WirePadding<9> unused3;
    Score lEndBankerScore = 0;
    Score lEndUserScore = 0;
    Score lEndUserReturnScore = 0;
    Score lEndBankerReturnScore = 0;
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    WirePadding<64> unused4;

    template <class Io> void fields(Io& io) {
        io(unused1, lUserMaxScore, unused2, lAreaLimitScore, cbTableCardArray, wBankerUser, wBankerTime,
           lBankerWinScore, unused3, lEndBankerScore, lEndUserScore, lEndUserReturnScore, lEndBankerReturnScore,
           cbTimeLeave, cbGameStatus, unused4);
        io.check(isChairOrNone(wBankerUser, kChairCount) && isRoundCards(cbTableCardArray));
    }
};

} // namespace WENZHOUTWO
