#pragma once

#include <cstddef>
#include <cstdint>

/// Main and sub commands of the game-room server.
namespace room_cmd {

inline constexpr std::uint16_t kMainLogon = 1;
inline constexpr std::uint16_t kSubLogonUser = 2;
inline constexpr std::uint16_t kSubLogonSuccess = 100;
inline constexpr std::uint16_t kSubLogonFailure = 101;
inline constexpr std::uint16_t kSubLogonFinish = 102;
inline constexpr std::uint16_t kSubLogonRefuse = 103;
inline constexpr std::uint16_t kSubUpdateNotify = 200;

inline constexpr std::uint16_t kMainConfig = 2;
inline constexpr std::uint16_t kSubConfigColumn = 100;
inline constexpr std::uint16_t kSubConfigServer = 101;
inline constexpr std::uint16_t kSubConfigProperty = 102;
inline constexpr std::uint16_t kSubConfigFinish = 103;
inline constexpr std::uint16_t kSubConfigUserRight = 104;

inline constexpr std::uint16_t kMainUser = 3;
inline constexpr std::uint16_t kSubUserRule = 1;
inline constexpr std::uint16_t kSubUserSitDown = 3;
inline constexpr std::uint16_t kSubUserStandUp = 4;
inline constexpr std::uint16_t kSubUserInvite = 5;
inline constexpr std::uint16_t kSubUserRepulseSit = 7;
inline constexpr std::uint16_t kSubUserInfoRequest = 9;
inline constexpr std::uint16_t kSubUserChairRequest = 10;
inline constexpr std::uint16_t kSubUserWaitDistribute = 12;
inline constexpr std::uint16_t kSubUserEnter = 100;
inline constexpr std::uint16_t kSubUserScore = 101;
inline constexpr std::uint16_t kSubUserStatus = 102;
inline constexpr std::uint16_t kSubRequestFailure = 103;
inline constexpr std::uint16_t kSubUserChat = 201;
inline constexpr std::uint16_t kSubUserExpression = 202;
inline constexpr std::uint16_t kSubWisperChat = 203;
inline constexpr std::uint16_t kSubWisperExpression = 204;
inline constexpr std::uint16_t kSubBuyProperty = 300;
inline constexpr std::uint16_t kSubPropertySuccess = 301;
inline constexpr std::uint16_t kSubPropertyFailure = 302;
inline constexpr std::uint16_t kSubPropertyEffect = 304;
inline constexpr std::uint16_t kSubUserNotice = 400;

inline constexpr std::uint16_t kMainStatus = 4;
inline constexpr std::uint16_t kSubTableInfo = 100;
inline constexpr std::uint16_t kSubTableStatus = 101;

inline constexpr std::uint16_t kMainInsure = 5;
inline constexpr std::uint16_t kMainManage = 6;

inline constexpr std::uint16_t kMainMatch = 9;
inline constexpr std::uint16_t kSubMatchFee = 400;
inline constexpr std::uint16_t kSubMatchNumber = 401;
inline constexpr std::uint16_t kSubMatchStatus = 406;
inline constexpr std::uint16_t kSubMatchDesc = 408;
inline constexpr std::uint16_t kSubMatchGoldUpdate = 409;

/// Game-frame and game messages, relayed to the client kernel.
inline constexpr std::uint16_t kMainGameFrame = 100;
inline constexpr std::uint16_t kMainGame = 200;

inline constexpr std::uint16_t kMainSystem = 1000;
inline constexpr std::uint16_t kSubSystemMessage = 1;
inline constexpr std::uint16_t kSubActionMessage = 2;

/// Bits of a system message's type.
inline constexpr std::uint16_t kSmtChat = 0x0001;
inline constexpr std::uint16_t kSmtEject = 0x0002;
inline constexpr std::uint16_t kSmtCloseRoom = 0x0100;
inline constexpr std::uint16_t kSmtCloseGame = 0x0200;
inline constexpr std::uint16_t kSmtCloseLink = 0x0400;

/// A frame carries at most this much payload.
inline constexpr std::size_t kMaxPayload = 16376;

} // namespace room_cmd

/// In-process messages from a room connection to the client kernel.
namespace ipc_cmd {

inline constexpr std::uint16_t kMainSocket = 1;
inline constexpr std::uint16_t kSubSocketPackage = 2;

inline constexpr std::uint16_t kMainControl = 2;
inline constexpr std::uint16_t kSubCloseFrame = 100;
inline constexpr std::uint16_t kSubStartFinish = 101;

inline constexpr std::uint16_t kMainConfig = 3;
inline constexpr std::uint16_t kSubLevelInfo = 100;
inline constexpr std::uint16_t kSubColumnInfo = 101;
inline constexpr std::uint16_t kSubServerInfo = 102;
inline constexpr std::uint16_t kSubPropertyInfo = 103;
inline constexpr std::uint16_t kSubConfigFinish = 104;
inline constexpr std::uint16_t kSubUserRight = 107;

inline constexpr std::uint16_t kMainUser = 4;
inline constexpr std::uint16_t kSubUserEnter = 100;
inline constexpr std::uint16_t kSubUserScore = 101;
inline constexpr std::uint16_t kSubUserStatus = 102;
inline constexpr std::uint16_t kSubUserAttrib = 103;
inline constexpr std::uint16_t kSubCustomFace = 104;

inline constexpr std::uint16_t kMainProperty = 5;

inline constexpr std::size_t kServerInfoSize = 96;
inline constexpr std::size_t kUserEnterFixedSize = 88;

} // namespace ipc_cmd

/// Sub commands of the game frame (main 100).
namespace frame_cmd {

inline constexpr std::uint16_t kSubGameOption = 1;
inline constexpr std::uint16_t kSubUserReady = 2;
inline constexpr std::uint16_t kSubLookonConfig = 3;
inline constexpr std::uint16_t kSubUserChat = 10;
inline constexpr std::uint16_t kSubUserExpression = 11;
inline constexpr std::uint16_t kSubGameStatus = 100;
inline constexpr std::uint16_t kSubGameScene = 101;
inline constexpr std::uint16_t kSubLookonStatus = 102;
inline constexpr std::uint16_t kSubSystemMessage = 200;
inline constexpr std::uint16_t kSubActionMessage = 201;
inline constexpr std::uint16_t kSubMatchInfo = 403;
inline constexpr std::uint16_t kSubMatchWaitTip = 404;
inline constexpr std::uint16_t kSubMatchResult = 405;

} // namespace frame_cmd
