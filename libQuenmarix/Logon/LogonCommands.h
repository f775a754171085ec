/*
 * Numbers the messages of the log-on server as a main command plus a sub command, and fixes the
 * list and text widths that records share. A sub command has a meaning only together with its
 * main: 100 is a log-on success under main 100 but a kind list under main 101. The enums are
 * unscoped with a 16-bit base, so their values pass into the socket calls and compare with
 * received numbers without casts.
 */
#pragma once

// The log-on server's commands and the types its records share.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstdint>

namespace logon {

using KindList = std::array<std::uint16_t, 50>;
/// Passwords travel as the 32 hexadecimal digits of their digest.
using DigestText = WireText<33>;
using MachineText = WireText<33>;

// CMissionLogon reads mains 100, 101 and 300 itself; a message under 3 or 200 goes on to its sink.
enum MainCommand : std::uint16_t {
    kMainUserService = 3,
    kMainLogon = 100,
    kMainServerList = 101,
    kMainPlatform = 200,
    kMainMobileConfig = 300,
};

// CMissionLogon sends 1, 2, 6, 20 and 21, and handles the values from 100 up as answers.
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

// Of these only 101 has its body read; 100 and 102 are accepted unread, and 200 ends the list.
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
    // Since 220 also names a main 3 message, code must separate the mains before it switches on
    // the sub command; both labels in one switch would be duplicate cases and would not compile.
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

} // namespace logon
