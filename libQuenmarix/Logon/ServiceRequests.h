/*
 * Describes the request payloads, which a sender fills in and writes out through `fields`. As in
 * the replies, the list in `fields` sets the wire order and `kSize` is the packed sum of its
 * members. DigestText and MachineText take 66 bytes each, so several requests differ only in the
 * order of equal-sized texts and a swap would not show in the length. Members keep the defaults
 * given here unless the sender sets them.
 */
#pragma once

// The requests of the lobby's user services (mains 3 and 200).

#include "libQuenmarix/Logon/LogonCommands.h"

#include <array>
#include <cstdint>

namespace logon {

/// A user ID and a password digest: bank information, check-in queries, task list, welfare claim.
struct CMD_GP_UserDigest {
    // 4 bytes of user ID and 66 of digest. The machine variant below adds another 66 and keeps
    // these two in the same place.
    static constexpr std::size_t kSize = 70;
    std::uint32_t userId = 0;
    DigestText password;
    template <class Io> void fields(Io& io) { io(userId, password); }
};

/// A user ID, a password digest and the machine: check-ins, level parameters.
struct CMD_GP_UserDigestMachine {
    static constexpr std::size_t kSize = 136;
    std::uint32_t userId = 0;
    DigestText password;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, password, machineId); }
};

// The amount precedes three 66-byte texts: 4 + 8 + 3 * 66 = 210. The bank password goes before the
// dynamic one.
struct CMD_GP_TakeScore {
    static constexpr std::size_t kSize = 210;
    std::uint32_t userId = 0;
    Score amount = 0;
    DigestText bankPassword;
    DigestText dynamicPassword;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, amount, bankPassword, dynamicPassword, machineId); }
};

// CMD_GP_TakeScore without the bank password, 66 bytes shorter, so the dynamic password moves up
// to byte 12.
struct CMD_GP_SaveScore {
    static constexpr std::size_t kSize = 144;
    std::uint32_t userId = 0;
    Score amount = 0;
    DigestText dynamicPassword;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, amount, dynamicPassword, machineId); }
};

struct CMD_GP_TransferScore {
    static constexpr std::size_t kSize = 343;
    // Starts at 1, not 0, so a request that leaves it alone still sends 1. This single byte shifts
    // userId to offset 1 and the amount to 5.
    std::uint8_t kind = 1;
    std::uint32_t userId = 0;
    Score amount = 0;
    std::uint32_t targetId = 0;
    DigestText bankPassword;
    WireText<32> targetText;
    DigestText dynamicPassword;
    MachineText machineId;
    WireText<32> remark;
    template <class Io> void fields(Io& io) {
        io(kind, userId, amount, targetId, bankPassword, targetText, dynamicPassword, machineId, remark);
    }
};

// The first text has 33 units, not 32, which puts `value` at byte 70 and the note at byte 74.
struct CMD_GP_OpenRedPacket {
    static constexpr std::size_t kSize = 330;
    std::uint32_t userId = 0;
    WireText<33> text;
    std::uint32_t value = 0;
    WireText<128> note;
    template <class Io> void fields(Io& io) { io(userId, text, value, note); }
};

// The task ID comes before the user ID here, so the user ID is at byte 2.
struct CMD_GP_TaskAction {
    static constexpr std::size_t kSize = 138;
    std::uint16_t taskId = 0;
    std::uint32_t userId = 0;
    DigestText password;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(taskId, userId, password, machineId); }
};

struct CMD_GP_ChangeProfile {
    static constexpr std::size_t kSize = 137;
    std::uint32_t userId = 0;
    DigestText password;
    WireText<32> nickName;
    std::uint8_t gender = 0;
    std::uint16_t faceId = 0;
    template <class Io> void fields(Io& io) { io(userId, password, nickName, gender, faceId); }
};

// As long as CMD_GP_UserDigestMachine, but the second text is the new password: the old one has to
// be listed first.
struct CMD_GP_ChangePassword {
    static constexpr std::size_t kSize = 136;
    std::uint32_t userId = 0;
    DigestText oldPassword;
    DigestText newPassword;
    template <class Io> void fields(Io& io) { io(userId, oldPassword, newPassword); }
};

// 4 + 66 + 8 + 24 = 102: the amount stands between the two texts, at byte 70.
struct CMD_GP_ExchangeGift {
    static constexpr std::size_t kSize = 102;
    std::uint32_t userId = 0;
    WireText<33> first;
    Score amount = 0;
    WireText<12> second;
    template <class Io> void fields(Io& io) { io(userId, first, amount, second); }
};

struct CMD_GP_ExchangeScore {
    static constexpr std::size_t kSize = 78;
    std::uint32_t userId = 0;
    Score amount = 0;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, amount, machineId); }
};

/// The fields of the date as the query sends them, which is not calendar order.
struct QueryDate {
    // The wire order is alphabetical by name: day at byte 0, month at 10, year at 14. Sorting
    // these into calendar order would send wrong dates without changing the 16-byte size.
    std::uint16_t day = 0, dayOfWeek = 0, hour = 0, millisecond = 0, minute = 0, month = 0, second = 0, year = 0;
    template <class Io> void fields(Io& io) { io(day, dayOfWeek, hour, millisecond, minute, month, second, year); }
};

struct CMD_GP_QueryTransferRecord {
    static constexpr std::size_t kSize = 26;
    std::uint32_t userId = 0;
    std::uint8_t type = 0;
    QueryDate date;
    std::uint8_t flag = 0;
    // The user ID goes out twice, at bytes 0 and 22, and the sender has to fill in both.
    std::uint32_t userIdAgain = 0;
    template <class Io> void fields(Io& io) { io(userId, type, date, flag, userIdAgain); }
};

// The property ID is at byte 5, after the count. The success reply has it at byte 3, so the two
// layouts are not interchangeable.
struct CMD_GP_PropertyBuy {
    static constexpr std::size_t kSize = 77;
    std::uint8_t first = 0;
    std::uint8_t propertyKind = 0;
    std::uint8_t zero = 0;
    std::uint16_t count = 0;
    std::uint16_t propertyId = 0;
    std::uint32_t userId = 0;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(first, propertyKind, zero, count, propertyId, userId, machineId); }
};

// Four 4-byte numbers, then texts of 31 and 200 units: 16 + 62 + 400 = 478.
struct CMD_GP_ShareAward {
    static constexpr std::size_t kSize = 478;
    std::uint32_t userId = 0;
    std::uint32_t flag = 0;
    std::uint32_t value = 0;
    std::uint32_t shareType = 0;
    WireText<31> first;
    WireText<200> second;
    template <class Io> void fields(Io& io) { io(userId, flag, value, shareType, first, second); }
};

struct CMD_GP_QueryRanking {
    static constexpr std::size_t kSize = 2;
    std::uint16_t rankingKind = 0;
    template <class Io> void fields(Io& io) { io(rankingKind); }
};

struct CMD_GP_PlatformVersion {
    static constexpr std::size_t kSize = 4;
    std::uint32_t version = 0;
    template <class Io> void fields(Io& io) { io(version); }
};

// Shares its 202 bytes with CMD_GP_OpenBank, but the machine is at byte 70 here and at byte 136
// there.
struct CMD_GP_BankLogon {
    static constexpr std::size_t kSize = 202;
    std::uint32_t userId = 0;
    DigestText bankPassword;
    MachineText machineId;
    DigestText dynamicPassword;
    template <class Io> void fields(Io& io) { io(userId, bankPassword, machineId, dynamicPassword); }
};

struct CMD_GP_OpenBank {
    static constexpr std::size_t kSize = 202;
    std::uint32_t userId = 0;
    DigestText password;
    DigestText bankPassword;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, password, bankPassword, machineId); }
};

// A bare size: no field list in this header ties it to a layout, unlike the sizes above.
inline constexpr std::size_t kRechargeScoreSize = 393;

} // namespace logon
