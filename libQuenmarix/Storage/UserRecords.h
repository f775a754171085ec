#pragma once

#include "libQuenmarix/Storage/FixedText.h"

#include <array>
#include <cstdint>

using Score = std::int64_t;

inline constexpr std::uint16_t kInvalidTable = 0xFFFF;
inline constexpr std::uint16_t kInvalidChair = 0xFFFF;
/// The chair tables of the frame hold this many chairs; a game with more is not foreseen.
inline constexpr std::uint16_t kMaxChairs = 100;

/// Where a user stands in a room. Anything above `Present` except `Watching` occupies a chair.
enum UserStatus : std::uint8_t {
    US_NULL = 0,    ///< leaves the room
    US_FREE = 1,    ///< present without a seat
    US_SIT = 2,     ///< seated
    US_READY = 3,   ///< seated and ready
    US_LOOKON = 4,  ///< watching a table
    US_PLAYING = 5, ///< in a game: may not leave
    US_OFFLINE = 6, ///< in a game, connection lost
};

inline constexpr bool occupiesChair(std::uint8_t status) {
    return status > US_FREE && status != US_LOOKON;
}

/// The local user's relation to another user.
enum Companion : std::uint8_t {
    CP_NORMAL = 0,
    CP_FRIEND = 1,
    CP_DETEST = 2,
    CP_SHIELD = 3, ///< whispers refused
};

/// One user of a room as the client keeps it.
struct tagUserInfo {
    std::uint32_t dwUserID = 0;
    std::uint32_t dwGameID = 0;
    std::uint32_t dwGroupID = 0;
    FixedText<32> szNickName;
    FixedText<32> szGroupName;
    FixedText<32> szUnderWrite;
    std::uint16_t wFaceID = 0;
    std::uint32_t dwCustomID = 0;
    std::uint8_t cbGender = 0;
    std::uint8_t cbMemberOrder = 0;
    std::uint8_t cbMasterOrder = 0;
    std::uint16_t wTableID = kInvalidTable;
    std::uint16_t wLastTableID = 0;
    std::uint16_t wChairID = kInvalidChair;
    std::uint8_t cbUserStatus = US_NULL;
    Score lScore = 0;
    Score lGrade = 0;
    Score lInsure = 0;
    std::uint32_t dwUserMedal = 0;
    std::uint32_t dwReserved = 0;
    std::uint32_t dwWinCount = 0;
    std::uint32_t dwLostCount = 0;
    std::uint32_t dwDrawCount = 0;
    std::uint32_t dwFleeCount = 0;
    std::uint32_t dwExperience = 0;
    std::uint32_t lLoveLiness = 0;
    std::array<std::uint8_t, 20> cbExtra{};
};

/// A user's score and counts, as a score update carries them.
struct tagUserScore {
    static constexpr std::size_t kSize = 56;

    Score lScore = 0;
    Score lGrade = 0;
    Score lInsure = 0;
    Score lReserved = 0;
    std::uint32_t dwWinCount = 0;
    std::uint32_t dwLostCount = 0;
    std::uint32_t dwDrawCount = 0;
    std::uint32_t dwFleeCount = 0;
    std::uint32_t dwExperience = 0;
    std::uint32_t dwReserved = 0;
};

struct tagUserStatus {
    static constexpr std::size_t kSize = 5;

    std::uint16_t wTableID = kInvalidTable;
    std::uint16_t wChairID = kInvalidChair;
    std::uint8_t cbUserStatus = US_NULL;
};

struct tagUserAttrib {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbCompanion = CP_NORMAL;
};

/// A custom face picture: stored and passed on unchanged.
struct tagCustomFaceInfo {
    static constexpr std::size_t kSize = 9220;
    static constexpr std::size_t kDataWords = (kSize - 4) / 4;

    std::uint32_t dwDataSize = 0;
    std::array<std::uint32_t, kDataWords> dwCustomFace{};
};
