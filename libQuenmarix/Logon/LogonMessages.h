#pragma once

// The log-on server's protocol: log-on, room list, property configuration and the lobby's user services. Client and
// stand-in share these declarations (which need the wire floor alone); the client's tests pin each request with
// literal bytes, since a wrong offset would pass between two users of one declaration unseen.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstdint>

namespace logon {

using KindList = std::array<std::uint16_t, 50>;
/// Passwords travel as the 32 hexadecimal digits of their digest.
using DigestText = WireText<33>;
using MachineText = WireText<33>;

enum MainCommand : std::uint16_t {
    kMainUserService = 3,
    kMainLogon = 100,
    kMainServerList = 101,
    kMainPlatform = 200,
    kMainMobileConfig = 300,
};

enum LogonSub : std::uint16_t {
    kSubLogonGameId = 1,
    kSubLogonAccounts = 2,
    kSubRegister = 3,
    kSubLogonGuest = 5,
    kSubOnLineCheck = 6,
    kSubLogonMultiKind = 20,
    kSubLogonWeChat = 21,
    kSubLogonSuccess = 100,
    kSubLogonFailure = 101,
    kSubLogonFinish = 102,
    kSubValidateCard = 103,
    kSubUpdateNotify = 200,
};

enum ServerListSub : std::uint16_t {
    kSubListKind = 100,
    kSubListServer = 101,
    kSubListInside = 102,
    kSubListFinish = 200,
};

inline constexpr std::uint16_t kSubConfigProperty = 301;

/// Sub commands of mains 3 and 200, which share one space.
enum ServiceSub : std::uint16_t {
    kSubOpenBank = 160,
    kSubSaveScore = 161,
    kSubTakeScore = 162,
    kSubTransferScore = 163,
    kSubBankInfo = 164,
    kSubQueryBankInfo = 165,
    kSubBankSuccess = 166,
    kSubBankFailure = 167,
    kSubOpenBankResult = 170,
    kSubTransferRecord = 176,
    kSubTransferRecordEnd = 177,
    kSubQueryTransferRecord = 178,
    kSubPropertyBuy = 200,
    kSubPropertySuccess = 201,
    kSubPropertyFailure = 202,
    kSubShareAward = 211,
    kSubShareAwardResult = 212,
    kSubQueryRanking = 213,
    kSubRankingEntries = 214,
    kSubRankingEnd = 215,
    kSubPlatformVersion = 216,
    kSubPlatformVersionResult = 217,
    kSubQueryScoreGoods = 218,
    kSubScoreGoodsEntries = 219,
    kSubScoreGoodsEnd = 220,
    kSubCheckInPcQuery = 220, ///< main 3; the same number as the goods' end under main 200
    kSubCheckInPcResult = 221,
    kSubCheckInPc = 222,
    kSubCheckInPcQueryResult = 223,
    kSubQueryRedPacket = 224,
    kSubRedPacketInfo = 225,
    kSubOpenRedPacket = 226,
    kSubRedPacketResult = 227,
    kSubCheckInQuery = 230,
    kSubCheckInInfo = 231,
    kSubCheckIn = 232,
    kSubCheckInResult = 233,
    kSubLotteryResult = 235,
    kSubWelfareInfo = 236,
    kSubWelfareClaimResult = 237,
    kSubChangePasswordResult = 238,
    kSubChangeProfileResult = 239,
    kSubTaskList = 240,
    kSubTakeTask = 241,
    kSubTaskReward = 242,
    kSubTaskStatus = 243,
    kSubTaskEntries = 244,
    kSubTaskRewardResult = 245,
    kSubLotteryInfo = 246,
    kSubRechargeInfo = 247,
    kSubLevelInfo = 305,
    kSubExchangeByIngot = 324,
    kSubExchangeByCharm = 326,
    kSubCharmExchangeResult = 327,
    kSubLottery = 400,
    kSubQueryLottery = 401,
    kSubQueryRecharge = 402,
    kSubRechargeScore = 403,
    kSubBankLogon = 412,
    kSubBankLogonSuccess = 413,
    kSubBankLogonFailure = 414,
    kSubQueryWelfare = 450,
    kSubClaimWelfare = 451,
    kSubChangeProfile = 460,
    kSubChangeLogonPassword = 461,
    kSubChangeBankPassword = 462,
    kSubExchangeInfo = 463,
    kSubExchangeInfoResult = 464,
    kSubExchangeResult = 466,
    kSubLevelParameter = 467,
    kSubExchangeGift = 2465,
};

// ---- Log-on requests ----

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

struct CMD_GP_LogonGuest {
    static constexpr std::size_t kSize = 7;
    std::uint16_t kindId = 0;
    std::uint32_t plazaVersion = 0;
    std::uint8_t deviceType = 0;
    template <class Io> void fields(Io& io) { io(kindId, plazaVersion, deviceType); }
};

struct CMD_GP_UserID {
    static constexpr std::size_t kSize = 4;
    std::uint32_t userId = 0;
    template <class Io> void fields(Io& io) { io(userId); }
};

// ---- Log-on replies ----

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
    std::uint16_t ignoredFirst = 0;
    std::uint16_t ignoredSecond = 0;
    std::uint8_t memberOrder = 0;
    std::array<std::uint32_t, 8> keptWords{};
    template <class Io> void fields(Io& io) {
        io(faceId, gender, keptValue, userId, gameId, experience, charm, account, nickName, dynamicPassword, gold,
           secondScore, bankGold, fourthScore, logonByte, ignoredFirst, ignoredSecond, memberOrder, keptWords);
    }
};

struct CMD_GP_LogonFinish {
    static constexpr std::size_t kSize = 4;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    template <class Io> void fields(Io& io) { io(first, second); }
};

/// The room record as the list sends it.
struct tagGameServerWire {
    static constexpr std::size_t kSize = 180;
    std::uint16_t kindId = 0, nodeId = 0, sortId = 0, serverId = 0, serverKind = 0, serverType = 0, carriedWord = 0,
                  serverPort = 0;
    Score cellScore = 0;
    Score enterScore = 0;
    std::uint32_t serverRule = 0, onLineCount = 0, carriedDword = 0, fullCount = 0;
    WireText<32> serverAddr;
    WireText<32> serverName;
    std::uint32_t trailing = 0;
    template <class Io> void fields(Io& io) {
        io(kindId, nodeId, sortId, serverId, serverKind, serverType, carriedWord, serverPort, cellScore, enterScore,
           serverRule, onLineCount, carriedDword, fullCount, serverAddr, serverName, trailing);
    }
};

struct tagPropertyInfoWire {
    static constexpr std::size_t kSize = 38;
    std::uint16_t index = 0, discount = 0, issueArea = 0;
    Score gold = 0, cash = 0, sendLoveliness = 0, receiveLoveliness = 0;
    template <class Io> void fields(Io& io) {
        io(index, discount, issueArea, gold, cash, sendLoveliness, receiveLoveliness);
    }
};

struct CMD_GP_ConfigProperty {
    static constexpr std::size_t kSize = 4865;
    std::uint8_t count = 0;
    std::array<tagPropertyInfoWire, 128> properties{};
    template <class Io> void fields(Io& io) { io(count, properties); }
};

// ---- Service requests ----

/// A user ID and a password digest: bank information, check-in queries, task list, welfare claim.
struct CMD_GP_UserDigest {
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

struct CMD_GP_TakeScore {
    static constexpr std::size_t kSize = 210;
    std::uint32_t userId = 0;
    Score amount = 0;
    DigestText bankPassword;
    DigestText dynamicPassword;
    MachineText machineId;
    template <class Io> void fields(Io& io) { io(userId, amount, bankPassword, dynamicPassword, machineId); }
};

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

struct CMD_GP_OpenRedPacket {
    static constexpr std::size_t kSize = 330;
    std::uint32_t userId = 0;
    WireText<33> text;
    std::uint32_t value = 0;
    WireText<128> note;
    template <class Io> void fields(Io& io) { io(userId, text, value, note); }
};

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

struct CMD_GP_ChangePassword {
    static constexpr std::size_t kSize = 136;
    std::uint32_t userId = 0;
    DigestText oldPassword;
    DigestText newPassword;
    template <class Io> void fields(Io& io) { io(userId, oldPassword, newPassword); }
};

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
    std::uint16_t day = 0, dayOfWeek = 0, hour = 0, millisecond = 0, minute = 0, month = 0, second = 0, year = 0;
    template <class Io> void fields(Io& io) { io(day, dayOfWeek, hour, millisecond, minute, month, second, year); }
};

struct CMD_GP_QueryTransferRecord {
    static constexpr std::size_t kSize = 26;
    std::uint32_t userId = 0;
    std::uint8_t type = 0;
    QueryDate date;
    std::uint8_t flag = 0;
    std::uint32_t userIdAgain = 0;
    template <class Io> void fields(Io& io) { io(userId, type, date, flag, userIdAgain); }
};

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

inline constexpr std::size_t kRechargeScoreSize = 393;

// ---- Service replies ----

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
    static constexpr std::size_t kSize = 260;
    std::uint32_t code = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(code, message); }
};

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
    static constexpr std::size_t kSize = 276;
    std::uint32_t code = 0;
    Score gold = 0;
    Score bankGold = 0;
    WireText<128> message;
    template <class Io> void fields(Io& io) { io(code, gold, bankGold, message); }
};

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

struct tagTaskStatusWire {
    static constexpr std::size_t kSize = 9;
    std::uint16_t taskId = 0;
    std::uint16_t progress = 0;
    std::uint8_t status = 0;
    std::uint32_t value = 0;
    template <class Io> void fields(Io& io) { io(taskId, progress, status, value); }
};

struct CMD_GP_TaskRewardHead {
    static constexpr std::size_t kSize = 19;
    std::uint8_t success = 0;
    WirePadding<2> gap;
    Score gold = 0;
    Score secondScore = 0;
    template <class Io> void fields(Io& io) { io(success, gap, gold, secondScore); }
};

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
    Score bankGold = 0;
    template <class Io> void fields(Io& io) { io(success, award, bankGold); }
};

struct CMD_GP_UpdateNotifyHead {
    static constexpr std::size_t kSize = 6;
    std::uint8_t mustUpdate = 0;
    std::uint8_t advise = 0;
    std::uint32_t ignored = 0;
    template <class Io> void fields(Io& io) { io(mustUpdate, advise, ignored); }
};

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

struct CMD_GP_LevelInfo {
    static constexpr std::size_t kSize = 334;
    std::uint16_t level = 0;
    std::array<Score, 9> scores{};
    std::uint32_t value = 0;
    WireText<128> text;
    template <class Io> void fields(Io& io) { io(level, scores, value, text); }
};

} // namespace logon
