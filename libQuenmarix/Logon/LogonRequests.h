/*
 * Lays out the bodies of the log-on messages byte for byte. Each struct passes its members to an
 * encoder or decoder in `fields`, and the argument order there, not the declaration order, is the
 * order on the wire. kSize is the packed length without C++ padding, counting two bytes for each
 * WireText character and eight for a Score. A changed member therefore needs its place in `fields`
 * and kSize changed together, and the server has to use the same layout.
 */
#pragma once

// The log-on requests (main 100) and the records of the log-on answer: success, the room list, the property
// configuration.

#include "libQuenmarix/Logon/LogonCommands.h"

#include <array>
#include <cstdint>

namespace logon {

// The kind takes one byte here and two in the account record, so gameId starts at offset 1 + 4 + 1
// = 6.
struct CMD_GP_LogonGameID {
    static constexpr std::size_t kSize = 166;
    std::uint8_t kindId = 0;
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    std::uint32_t gameId = 0;
    DigestText password;
    MachineText machineId;
    WireText<12> mobilePhone;
    template <class Io> void fields(Io& io) {
        io(kindId, plazaVersion, deviceType, gameId, password, machineId, mobilePhone);
    }
};

// Seven bytes of numbers and 33 + 32 + 33 + 12 = 110 characters make 7 + 220 = 227 bytes.
struct CMD_GP_LogonAccounts {
    static constexpr std::size_t kSize = 227;
    std::uint16_t kindId = 0;
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    DigestText password;
    WireText<32> account;
    MachineText machineId;
    WireText<12> mobilePhone;
    template <class Io> void fields(Io& io) {
        io(kindId, plazaVersion, deviceType, password, account, machineId, mobilePhone);
    }
};

// The layout of CMD_GP_LogonAccounts with 50 two-byte kinds in place of one, so 98 bytes longer:
// 227 + 98 = 325. The other members must keep the same names in both structs, because one template
// fills them.
struct CMD_GP_LogonAccountsMultiKind {
    static constexpr std::size_t kSize = 325;
    KindList kindIds{};
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    DigestText password;
    WireText<32> account;
    MachineText machineId;
    WireText<12> mobilePhone;
    template <class Io> void fields(Io& io) {
        io(kindIds, plazaVersion, deviceType, password, account, machineId, mobilePhone);
    }
};

// The union id travels twice: as a digest where the account records have the password, and as
// plain text at the end.
struct CMD_GP_LogonWeChat {
    static constexpr std::size_t kSize = 456;
    KindList kindIds{};
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    DigestText unionIdDigest;
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    WireText<32> openId;
    WireText<32> nickName;
    MachineText machineId;
    WireText<12> mobilePhone;
    WireText<32> unionId;
    template <class Io> void fields(Io& io) {
        io(kindIds, plazaVersion, deviceType, unionIdDigest, faceId, gender, openId, nickName, machineId, mobilePhone,
           unionId);
    }
};

// Shares its first 174 bytes with the WeChat record: kinds 100, version 4, device 1, digest 66,
// face 2 and gender 1. The texts that follow differ in number and order.
struct CMD_GP_RegisterAccounts {
    static constexpr std::size_t kSize = 558;
    KindList kindIds{};
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    DigestText password;
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    WireText<32> account;
    WireText<32> nickName;
    WireText<32> invitationCode;
    MachineText machineId;
    WireText<12> mobilePhone;
    WireText<19> identityCard;
    WireText<16> fullName;
    WireText<16> qq;
    template <class Io> void fields(Io& io) {
        io(kindIds, plazaVersion, deviceType, password, faceId, gender, account, nickName, invitationCode, machineId,
           mobilePhone, identityCard, fullName, qq);
    }
};

// Just the numbers that open CMD_GP_LogonAccounts, 2 + 4 + 1 bytes, without a text.
struct CMD_GP_LogonGuest {
    static constexpr std::size_t kSize = 7;
    std::uint16_t kindId = 0;
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    template <class Io> void fields(Io& io) { io(kindId, plazaVersion, deviceType); }
};

// Body of the on-line check, where the id is 0 when there is no user record.
struct CMD_GP_UserID {
    static constexpr std::size_t kSize = 4;
    std::uint32_t userId = 0;
    template <class Io> void fields(Io& io) { io(userId); }
};

// The balances start at offset 217, behind 23 bytes of numbers and 97 characters. New fields can
// only go at the end, because the receiver reads the first 287 bytes by position.
struct CMD_GP_LogonSuccess {
    static constexpr std::size_t kSize = 287;
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    std::uint32_t keptValue = 0;
    std::uint32_t userId = 0;
    std::uint32_t gameId = 0;
    std::uint32_t experience = 0;
    std::uint32_t charm = 0;
    WireText<32> account;
    WireText<32> nickName;
    WireText<33> dynamicPassword;
    Score gold = 0;
    Score secondScore = 0;
    Score bankGold = 0;
    Score fourthScore = 0;
    std::uint8_t logonByte = 0;
    // These two words are not stored, but they must be read: without their four bytes memberOrder
    // and keptWords would be taken from the wrong offsets.
    std::uint16_t ignoredFirst = 0;
    std::uint16_t ignoredSecond = 0;
    std::uint8_t memberOrder = 0;
    std::array<std::uint32_t, 8> keptWords{};
    template <class Io> void fields(Io& io) {
        io(faceId, gender, keptValue, userId, gameId, experience, charm, account, nickName, dynamicPassword, gold,
           secondScore, bankGold, fourthScore, logonByte, ignoredFirst, ignoredSecond, memberOrder, keptWords);
    }
};

// The receiver checks that this decodes and uses neither value.
struct CMD_GP_LogonFinish {
    static constexpr std::size_t kSize = 4;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    template <class Io> void fields(Io& io) { io(first, second); }
};

/// The room record as the list sends it.
struct tagGameServerWire {
    // Also the step from room to room in the list message, which carries no count of its own.
    static constexpr std::size_t kSize = 180;
    std::uint16_t kindId = 0, nodeId = 0, sortId = 0, serverId = 0, serverKind = 0, serverType = 0, carriedWord = 0,
                  serverPort = 0;
    Score cellScore = 0;
    Score enterScore = 0;
    std::uint32_t serverRule = 0, onLineCount = 0, carriedDword = 0, fullCount = 0;
    WireText<32> serverAddr;
    WireText<32> serverName;
    // keptServer drops this value, yet its four bytes have to be consumed so that the next room
    // starts in the right place.
    std::uint32_t trailing = 0;
    template <class Io> void fields(Io& io) {
        io(kindId, nodeId, sortId, serverId, serverKind, serverType, carriedWord, serverPort, cellScore, enterScore,
           serverRule, onLineCount, carriedDword, fullCount, serverAddr, serverName, trailing);
    }
};

// Three words and four scores: 6 + 32 = 38 bytes.
struct tagPropertyInfoWire {
    static constexpr std::size_t kSize = 38;
    std::uint16_t index = 0, discount = 0, issueArea = 0;
    Score gold = 0, cash = 0, sendLoveliness = 0, receiveLoveliness = 0;
    template <class Io> void fields(Io& io) {
        io(index, discount, issueArea, gold, cash, sendLoveliness, receiveLoveliness);
    }
};

// Has room for 128 entries whatever count says: 1 + 128 * 38 = 4865 bytes.
struct CMD_GP_ConfigProperty {
    static constexpr std::size_t kSize = 4865;
    std::uint8_t count = 0;
    std::array<tagPropertyInfoWire, 128> properties{};
    template <class Io> void fields(Io& io) { io(count, properties); }
};

} // namespace logon
