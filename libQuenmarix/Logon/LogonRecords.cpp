/*
 * Turns decoded wire records into the form the client keeps: numbers are copied field by field,
 * and texts become UTF-8 clipped to the byte limit of their target. The receiver decodes a message
 * before it calls these functions, so they have no way to refuse one. Wire fields without a kept
 * counterpart end here, such as the two ignored words of the log-on success and the trailing value
 * of a room.
 */
#include "libQuenmarix/Logon/LogonRecords.h"

#include "libQuenmarix/Storage/TextField.h"

#include "engine/core/Singleton.h"

void storeLogonSuccess(const logon::CMD_GP_LogonSuccess& reply, const std::string& passwordDigest,
                       CGlobalUserInfo& user) {
    user.faceId = reply.faceId;
    user.gender = reply.gender;
    user.keptLogonValue = reply.keptValue;
    user.userId = reply.userId;
    user.gameId = reply.gameId;
    user.experience = reply.experience;
    user.charm = reply.charm;
    user.account = storage::clipUtf8(reply.account, CGlobalUserInfo::kAccountBytes);
    user.nickName = storage::clipUtf8(reply.nickName, CGlobalUserInfo::kNickNameBytes);
    user.dynamicPassword = storage::clipUtf8(reply.dynamicPassword, CGlobalUserInfo::kPasswordBytes);
    user.passwordDigest = storage::clipUtf8(passwordDigest, CGlobalUserInfo::kPasswordBytes);
    user.gold = reply.gold;
    user.secondScore = reply.secondScore;
    user.bankGold = reply.bankGold;
    user.fourthScore = reply.fourthScore;
    user.logonByte = reply.logonByte;
    user.memberOrder = reply.memberOrder;
    // The wire sends 32-bit numbers and the cast keeps their low 16 bits, so 65537 would be stored
    // as 1.
    for (std::size_t i = 0; i < reply.keptWords.size(); ++i) {
        user.keptLogonWords[i] = static_cast<std::uint16_t>(reply.keptWords[i]);
    }
}

tagGameServer keptServer(const logon::tagGameServerWire& room) {
    tagGameServer kept;
    kept.kindId = room.kindId;
    kept.nodeId = room.nodeId;
    kept.sortId = room.sortId;
    kept.serverId = room.serverId;
    kept.serverKind = room.serverKind;
    kept.serverType = room.serverType;
    kept.carriedWord = room.carriedWord;
    kept.serverPort = room.serverPort;
    kept.cellScore = room.cellScore;
    kept.enterScore = room.enterScore;
    kept.serverRule = room.serverRule;
    kept.onLineCount = room.onLineCount;
    kept.carriedDword = room.carriedDword;
    kept.fullCount = room.fullCount;
    kept.serverAddr = storage::clipUtf8(room.serverAddr, tagGameServer::kTextBytes);
    // A Chinese character takes two bytes on the wire but three in UTF-8: a name of 31 such
    // characters needs 93 bytes, and 21 of them fit in 63.
    kept.serverName = storage::clipUtf8(room.serverName, tagGameServer::kTextBytes);
    return kept;
}

void storeConfigProperty(const logon::CMD_GP_ConfigProperty& config, CGlobalUserInfo& user) {
    auto& kept = user.propertyConfig;
    kept.propertyCount =
        static_cast<std::uint8_t>(std::min<std::size_t>(config.count, CMD_GR_ConfigProperty::kMaxProperties));
    // Copies the slots beyond propertyCount too, so entries from a longer configuration received
    // earlier do not survive.
    for (std::size_t i = 0; i < kept.properties.size(); ++i) {
        const auto& from = config.properties[i];
        kept.properties[i] = {from.index, from.discount,       from.issueArea,        from.gold,
                              from.cash,  from.sendLoveliness, from.receiveLoveliness};
    }
}

// May return null, which is why OnSocketMainServerList tests the pointer before it reports the end
// of the list.
CServerListData* existingServerList() {
    return engine::existingSingleton<CServerListData>();
}
