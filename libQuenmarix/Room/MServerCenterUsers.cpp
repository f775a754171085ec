// The room's users and tables, and the player's room actions.
#include "libQuenmarix/Room/MServerCenter.h"

#include "engine/core/Clock.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Wire/PacketAide.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <fmt/format.h>

using namespace room_cmd;

namespace {

constexpr std::size_t kUserEnterFixedSize = 58;
constexpr std::size_t kPropertySuccessSize = 13;
constexpr std::uint16_t kPropertyMemberFirst = 22;
constexpr std::uint16_t kPropertyMemberLast = 25;
/// A pending chair of this value means "any chair" and is never shown on a seat.
constexpr std::uint16_t kAnyChair = 100;

/// The receivers' colour value of a wire colour.
constexpr std::uint32_t wireColour(std::uint32_t colour) {
    return (colour >> 8) | ((colour & 0xFF) << 16);
}

std::uint32_t ownUserID() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    return user ? user->userId : 0;
}

CParameterGlobal& globalParameters() {
    return *CParameterGlobal::shared();
}

} // namespace

bool CMServerCenter::isOwnTable(std::uint16_t table) const {
    return m_meUserItem && table != kInvalidTable && m_meUserItem->GetTableID() == table;
}

bool CMServerCenter::isPendingSeat(std::uint16_t table, std::uint16_t chair) const {
    return (m_pendingTable != kInvalidTable && m_pendingTable == table) ||
           (m_pendingChair != kInvalidChair && m_pendingChair == chair);
}

void CMServerCenter::clearPendingSeatView() {
    if (m_pendingTable == kInvalidTable || m_pendingChair == kInvalidChair || m_pendingChair == kAnyChair) return;
    if (m_tableFrame.GetClientUserItem(m_pendingTable, m_pendingChair) == m_meUserItem)
        m_tableFrame.SetClientUserItem(m_pendingTable, m_pendingChair, nullptr);
}

// --- user messages

bool CMServerCenter::OnSocketMainUser(std::uint16_t sub, Payload payload) {
    switch (sub) {
    case kSubUserWaitDistribute: return relayToKernel(kMainGameFrame, kSubUserWaitDistribute, payload);
    case kSubUserEnter: return OnSocketSubUserEnter(payload);
    case kSubUserScore: return OnSocketSubUserScore(payload);
    case kSubUserStatus: return OnSocketSubUserStatus(payload);
    case kSubRequestFailure: return OnSocketSubRequestFailure(payload);
    case kSubUserChat:
    case kSubUserExpression:
    case kSubWisperChat:
    case kSubWisperExpression: return OnSocketSubChat(sub, payload);
    case kSubPropertySuccess:
    case kSubPropertyFailure:
    case kSubPropertyEffect: return OnSocketSubProperty(sub, payload);
    default: return true;
    }
}

bool CMServerCenter::OnSocketSubUserEnter(Payload payload) {
    if (payload.size() < kUserEnterFixedSize) return false;
    PacketAide reader(payload);
    tagUserInfo info;
    info.dwGameID = reader.read4Byte();
    info.dwUserID = reader.read4Byte();
    info.wFaceID = reader.read2Byte();
    info.dwCustomID = reader.read4Byte();
    info.cbGender = reader.readByte();
    info.cbMemberOrder = reader.readByte();
    info.wTableID = reader.read2Byte();
    info.wChairID = reader.read2Byte();
    info.cbUserStatus = reader.readByte();
    info.lScore = reader.read8Byte();
    info.lInsure = reader.read8Byte();
    info.dwWinCount = reader.read4Byte();
    info.dwLostCount = reader.read4Byte();
    info.dwDrawCount = reader.read4Byte();
    info.dwFleeCount = reader.read4Byte();
    info.dwExperience = reader.read4Byte();
    reader.skip(1);
    room_records::readUserDescriptors(reader, info);

    const bool anonymous = (m_serverAttribute.dwServerRule & SR_ANONYMOUS) != 0;
    const bool isSelf = info.dwUserID == ownUserID();
    const bool ownMaster = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    if (anonymous && !isSelf && !ownMaster) info.szNickName = "游戏玩家";

    IClientUserItem* item = m_userManager.SearchUserByUserID(info.dwUserID);
    if (item == nullptr) item = m_userManager.ActiveUserItem(info, tagCustomFaceInfo{});
    if (CServerListData* list = CServerListData::shared())
        list->SetServerOnLineCount(m_serverAttribute.wServerID,
                                   static_cast<std::uint32_t>(m_userManager.GetActiveUserCount()));

    if (((!anonymous && !isSelf) || ownMaster) && globalParameters().m_bNotifyFriendCome && item &&
        item->GetUserCompanion() == CP_FRIEND && m_chatSink)
        m_chatSink->InsertSystemChat(fmt::format("您的好友 [{}] 进来了！", item->GetNickName()));
    return true;
}

bool CMServerCenter::OnSocketSubUserScore(Payload payload) {
    PacketAide reader(payload);
    std::uint32_t userID = reader.read4Byte();
    tagUserScore score;
    score.lScore = reader.read8Byte();
    score.lGrade = reader.read8Byte();
    score.lInsure = reader.read8Byte();
    score.lReserved = reader.read8Byte();
    score.dwWinCount = reader.read4Byte();
    score.dwLostCount = reader.read4Byte();
    score.dwDrawCount = reader.read4Byte();
    score.dwFleeCount = reader.read4Byte();
    score.dwExperience = reader.read4Byte();
    if (reader.failed()) return false;
    IClientUserItem* item = m_userManager.SearchUserByUserID(userID);
    if (item == nullptr) return true;
    const bool visible = (m_serverAttribute.dwServerRule & SR_ANONYMOUS) == 0 || userID == ownUserID() ||
                         item->GetMasterOrder() != 0 || (m_meUserItem && m_meUserItem->GetMasterOrder() != 0);
    if (visible) m_userManager.UpdateUserItemScore(item, score);
    return true;
}

bool CMServerCenter::OnSocketSubUserStatus(Payload payload) {
    PacketAide reader(payload);
    std::uint32_t userID = reader.read4Byte();
    tagUserStatus status;
    status.wTableID = reader.read2Byte();
    status.wChairID = reader.read2Byte();
    status.cbUserStatus = reader.readByte();
    if (reader.failed()) return false;
    IClientUserItem* item = m_userManager.SearchUserByUserID(userID);
    if (item == nullptr) {
        std::array<std::uint8_t, 6> request{};
        PacketAide writer{std::span<std::uint8_t>(request)};
        writer.write4Byte(userID).write2Byte(status.wTableID);
        SendSocketData(kMainUser, kSubUserInfoRequest, request.data(), request.size());
        return true;
    }
    if (status.cbUserStatus != US_NULL) {
        m_userManager.UpdateUserItemStatus(item, status);
        return true;
    }
    m_userManager.DeleteUserItem(item);
    if (CServerListData* list = CServerListData::shared())
        list->SetServerOnLineCount(m_serverAttribute.wServerID,
                                   static_cast<std::uint32_t>(m_userManager.GetActiveUserCount()));
    return true;
}

bool CMServerCenter::OnSocketSubRequestFailure(Payload payload) {
    PacketAide reader(payload);
    reader.read4Byte();
    if (reader.failed()) return false;
    std::string text = room_records::readTextToEnd(reader);
    clearPendingSeatView();
    m_pendingTable = kInvalidTable;
    m_pendingChair = kInvalidChair;
    if (m_quickSit) {
        m_quickSit = false;
        if (m_serverAttribute.dwServerRule & SR_CONFIGURED) {
            CloseSocket();
            if (m_serverSink) m_serverSink->OnGFServerClose(text);
        }
        return true;
    }
    if (m_serverSink) m_serverSink->onGRRequestFailure(text);
    return true;
}

bool CMServerCenter::OnSocketSubChat(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    const bool withText = sub == kSubUserChat || sub == kSubWisperChat;
    std::uint16_t index = 0;
    std::uint32_t colour = 0;
    if (withText) {
        reader.read2Byte();
        colour = reader.read4Byte();
    } else {
        index = reader.read2Byte();
    }
    std::uint32_t senderID = reader.read4Byte();
    std::uint32_t targetID = reader.read4Byte();
    if (reader.failed()) return false;
    std::string text = withText ? room_records::readTextToEnd(reader) : std::string();
    if (m_chatSink == nullptr) return true;
    IClientUserItem* sender = m_userManager.SearchUserByUserID(senderID);
    IClientUserItem* target = targetID ? m_userManager.SearchUserByUserID(targetID) : nullptr;
    if (sender == nullptr || (targetID != 0 && target == nullptr)) return true;

    const bool whisper = sub == kSubWisperChat || sub == kSubWisperExpression;
    if (sender != m_meUserItem) {
        std::uint8_t companion = sender->GetUserCompanion();
        if (whisper && companion == CP_SHIELD) return true;
        std::uint8_t mode = globalParameters().m_cbMessageMode;
        bool passes = mode == 0 || (mode == 1 && companion != CP_DETEST) || (mode == 2 && companion == CP_FRIEND);
        if (!passes && m_meUserItem && sender->GetGroupID() != 0 && sender->GetGroupID() == m_meUserItem->GetGroupID())
            passes = true;
        if (!passes) return true;
    }
    colour = wireColour(colour);
    switch (sub) {
    case kSubUserChat:
        if (target)
            m_chatSink->InsertUserChat(sender->GetNickName(), target->GetNickName(), text, colour);
        else
            m_chatSink->InsertUserChat(sender->GetNickName(), text, colour);
        break;
    case kSubUserExpression:
        if (target)
            m_chatSink->InsertExpression(sender->GetNickName(), target->GetNickName(), index);
        else
            m_chatSink->InsertExpression(sender->GetNickName(), index);
        break;
    case kSubWisperChat:
        m_chatSink->InsertWhisperChat(sender->GetNickName(), text, colour, sender == m_meUserItem);
        break;
    default: m_chatSink->InsertExpression(sender->GetNickName(), target ? target->GetNickName() : "", index); break;
    }
    return true;
}

bool CMServerCenter::OnSocketSubProperty(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    if (sub == kSubPropertySuccess) {
        if (payload.size() != kPropertySuccessSize) return false;
        reader.skip(3);
        std::uint16_t propertyIndex = reader.read2Byte();
        std::uint32_t sourceID = reader.read4Byte();
        std::uint32_t targetID = reader.read4Byte();
        IClientUserItem* source = m_userManager.SearchUserByUserID(sourceID);
        IClientUserItem* target = m_userManager.SearchUserByUserID(targetID);
        if (source == nullptr || target == nullptr) return true;
        const std::uint32_t self = ownUserID();
        CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        if (targetID == self && user && propertyIndex >= kPropertyMemberFirst && propertyIndex <= kPropertyMemberLast)
            user->memberOrder = static_cast<std::uint8_t>(propertyIndex - 21);
        std::string text;
        if (sourceID == self)
            text = targetID == self ? "购买道具 " : "赠送道具 ";
        else
            text = fmt::format("{} 赠送了您道具 ", source->GetNickName());
        if (m_propertySink) m_propertySink->OnPropertyBuyResult(true, text, propertyIndex);
        return true;
    }
    if (sub == kSubPropertyFailure) {
        reader.skip(6);
        if (reader.failed()) return false;
        std::string text = room_records::readTextToEnd(reader);
        if (m_propertySink) m_propertySink->OnPropertyBuyResult(false, text, 0);
        return true;
    }
    std::uint32_t userID = reader.read4Byte();
    std::uint8_t memberOrder = reader.readByte();
    if (reader.failed()) return false;
    if (IClientUserItem* item = m_userManager.SearchUserByUserID(userID))
        item->GetUserInfo()->cbMemberOrder = memberOrder;
    return true;
}

// --- tables, bank and match

bool CMServerCenter::OnSocketMainStatus(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    if (sub == kSubTableInfo) {
        std::uint16_t count = reader.read2Byte();
        if (reader.failed() || reader.remaining() < std::size_t{6} * count) return false;
        for (std::uint16_t table = 0; table < count; ++table) {
            bool locked = reader.readByte() == 1;
            bool playing = reader.readByte() == 1;
            reader.skip(4);
            m_tableFrame.SetTableStatus(table, playing, locked);
        }
        return true;
    }
    if (sub == kSubTableStatus) {
        std::uint16_t table = reader.read2Byte();
        bool locked = reader.readByte() == 1;
        bool playing = reader.readByte() == 1;
        if (reader.failed()) return false;
        m_tableFrame.SetTableStatus(table, playing, locked);
        return true;
    }
    return true;
}

bool CMServerCenter::OnSocketMainInsure(std::uint16_t sub, Payload payload) {
    if (payload.empty()) return true;
    if (payload[0] == 1) return relayToKernel(kMainInsure, sub, payload);
    return m_serverSink &&
           m_serverSink->OnEventServerInsureMessageSink(kMainInsure, sub, payload.data(), payload.size());
}

bool CMServerCenter::OnSocketMainMatch(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubMatchFee:
    case kSubMatchGoldUpdate:
        if (m_matchSink) m_matchSink->OnMatchMessage(sub, payload.data(), payload.size());
        return true;
    case kSubMatchNumber: {
        std::uint32_t first = reader.read4Byte();
        std::uint32_t second = reader.read4Byte();
        if (reader.failed()) return false;
        m_tableFrame.SetMatchNumbers(first, second);
        if (m_matchSink) m_matchSink->OnMatchMessage(sub, payload.data(), payload.size());
        return true;
    }
    case kSubMatchStatus:
        if (payload.size() != 1) return false;
        m_tableFrame.SetMatchStatus(payload[0]);
        return true;
    case kSubMatchDesc: {
        tagMatchDesc desc;
        for (auto& title : desc.titles)
            title = reader.readText(64);
        for (auto& description : desc.descriptions)
            description = reader.readText(64);
        desc.first = reader.read4Byte();
        desc.second = reader.read4Byte();
        if (reader.failed()) return false;
        m_matchDesc = desc;
        return true;
    }
    default: return true;
    }
}

// --- actions

bool CMServerCenter::PerformSitDownAction(std::uint16_t table, std::uint16_t chair, bool wantPassword) {
    if (m_serviceStatus != ServiceStatus_ServiceIng || isPendingSeat(table, chair)) return false;
    if (m_meUserItem && m_meUserItem->GetUserStatus() >= US_PLAYING) {
        showStringMessage("您正在游戏中，暂时不能离开，请先结束当前游戏！");
        return false;
    }
    if (m_userAttribute.dwUserRight & UR_CANNOT_PLAY) {
        showStringMessage("抱歉，您暂时没有加入游戏的权限！");
        return false;
    }
    const bool realSeat = table != kInvalidTable && chair != kInvalidChair && chair != kAnyChair;
    if (realSeat && !EfficacyTableRule(table, chair, false)) return false;

    std::string password;
    const bool master = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    if (!master && wantPassword && realSeat && m_tableFrame.GetLockerFlag(table))
        password = CTablePassword::getInstance();

    clearPendingSeatView();
    if (realSeat && m_meUserItem) m_tableFrame.SetClientUserItem(table, chair, m_meUserItem);
    m_pendingTable = table;
    m_pendingChair = chair;

    std::array<std::uint8_t, 70> request{};
    PacketAide writer{std::span<std::uint8_t>(request)};
    writer.write2Byte(table).write2Byte(chair).writeText(password, 33);
    SendSocketData(kMainUser, kSubUserSitDown, request.data(), request.size());
    return true;
}

bool CMServerCenter::PerformStandUpAction(std::uint16_t table, std::uint16_t chair) {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    if (table == m_pendingTable && chair == m_pendingChair) return false;
    m_pendingTable = kInvalidTable;
    m_pendingChair = kInvalidChair;
    std::array<std::uint8_t, 5> request{};
    PacketAide writer{std::span<std::uint8_t>(request)};
    writer.write2Byte(table).write2Byte(chair).writeByte(1);
    SendSocketData(kMainUser, kSubUserStandUp, request.data(), request.size());
    return true;
}

bool CMServerCenter::PerformLookonAction(std::uint16_t table, std::uint16_t chair) {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    if (table == m_pendingTable && chair == m_pendingChair) return false;
    if (m_meUserItem && m_meUserItem->GetUserStatus() >= US_PLAYING) {
        showStringMessage("您正在游戏中，暂时不能离开，请先结束当前游戏！");
        return false;
    }
    if (m_userAttribute.dwUserRight & UR_CANNOT_LOOKON) {
        showStringMessage("抱歉，您暂时没有旁观游戏的权限！");
        return false;
    }
    clearPendingSeatView();
    m_pendingTable = table;
    m_pendingChair = chair;
    return true;
}

bool CMServerCenter::PerformQuickSitDown() {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    m_quickSit = true;
    return SendSocketData(kMainUser, kSubUserChairRequest);
}

bool CMServerCenter::PerformTable() {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    return SendSocketData(kMainUser, kSubUserChairRequest);
}

bool CMServerCenter::EfficacyTableRule(std::uint16_t table, std::uint16_t chair, bool watch) const {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    if (table >= m_tableFrame.GetTableCount() || chair >= m_tableFrame.GetChairCount()) return false;
    if (m_tableFrame.GetPlayFlag(table) && (m_serverAttribute.dwServerRule & SR_ALLOW_JOIN_PLAYING) == 0) return watch;
    const bool master = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    if (!watch && !master && globalParameters().m_bLimitDetest) {
        for (std::uint16_t seat = 0; seat < m_tableFrame.GetChairCount(); ++seat) {
            IClientUserItem* user = m_tableFrame.GetClientUserItem(table, seat);
            if (user && user != m_meUserItem && user->GetUserCompanion() == CP_DETEST) return false;
        }
    }
    return true;
}

bool CMServerCenter::PerformBuyProperty(std::uint8_t area, std::uint32_t targetGameID, std::uint16_t propertyIndex,
                                        std::uint16_t count) {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    if (m_userManager.SearchUserByGameID(targetGameID) == nullptr) {
        if (m_propertySink) m_propertySink->OnPropertyBuyResult(false, "您所要赠送的用户不存在!", 0);
        return false;
    }
    std::array<std::uint8_t, 11> request{};
    PacketAide writer{std::span<std::uint8_t>(request)};
    writer.writeByte(0)
        .writeByte(area)
        .writeByte(0)
        .write2Byte(propertyIndex)
        .write2Byte(count)
        .write4Byte(ownUserID());
    SendSocketData(kMainUser, kSubBuyProperty, request.data(), request.size());
    return true;
}

bool CMServerCenter::SendUserRulePacket() {
    CParameterGlobal& global = globalParameters();
    std::uint8_t flags = global.m_cbRuleFlags;
    std::uint16_t firstLimit = 0;
    std::uint16_t secondLimit = 0;
    if (m_parameterGame) {
        if (m_parameterGame->m_cbIntermitFlag) {
            flags |= 0x2;
            firstLimit = m_parameterGame->m_wIntermitLimit;
        }
        if (m_parameterGame->m_cbFleeFlag) {
            flags |= 0x4;
            secondLimit = m_parameterGame->m_wFleeLimit;
        }
        if (m_parameterGame->m_cbScoreFlag) flags |= 0x8;
    }
    std::string password = m_parameterServer ? m_parameterServer->m_szPassword : std::string();
    std::array<std::uint8_t, 83> request{};
    PacketAide writer{std::span<std::uint8_t>(request)};
    writer.writeByte(flags)
        .write2Byte(firstLimit)
        .write2Byte(secondLimit)
        .write4Byte(0)
        .write4Byte(0)
        .write2Byte(33)
        .write2Byte(1)
        .writeText(password, 33);
    SendSocketData(kMainUser, kSubUserRule, request.data(), request.size());
    return true;
}

bool CMServerCenter::EfficacyUserChat(std::string_view text, std::uint32_t targetUserID) {
    constexpr std::size_t kMaxChatCharacters = 63;
    const bool master = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    std::string_view refusal;
    const std::int64_t second = static_cast<std::int64_t>(engine::clock().seconds());
    if (CMUtf8::utf8_len(text) > kMaxChatCharacters)
        refusal = "抱歉，您输入的聊天内容过长，请缩短后再发送！";
    else if ((m_serverAttribute.dwServerRule & SR_FORFEND_ROOM_CHAT) && !master)
        refusal = "抱歉，当前此游戏房间禁止用户大厅聊天！";
    else if (m_userAttribute.dwUserRight & UR_CANNOT_ROOM_CHAT)
        refusal = "抱歉，您没有大厅发言的权限，若需要帮助，请联系游戏客服咨询！";
    else if (m_lastChatSecond && second - *m_lastChatSecond <= 1)
        refusal = "您的说话速度太快了，请坐下来喝杯茶休息下吧！";
    if (refusal.empty()) {
        m_lastChatSecond = second;
        return true;
    }
    showStringMessage(refusal);
    if (targetUserID == 0) showStringMessage(fmt::format("\n“{}”发送失败", text));
    return false;
}

bool CMServerCenter::SearchGameTable(tagSearchTable& criteria) const {
    criteria.wResultTableID = kInvalidTable;
    criteria.wResultChairID = kInvalidChair;
    const std::uint16_t count = m_tableFrame.GetTableCount();
    const std::uint16_t chairs = m_tableFrame.GetChairCount();
    const std::uint16_t own = m_meUserItem ? m_meUserItem->GetTableID() : kInvalidTable;
    for (std::uint16_t step = 0; step < count; ++step) {
        const std::uint16_t table = static_cast<std::uint16_t>((criteria.wStartTableID + step) % count);
        if (table == own || m_tableFrame.GetPlayFlag(table)) continue;
        if (criteria.bFilterPass && m_tableFrame.GetLockerFlag(table)) continue;
        std::uint16_t firstFree = kInvalidChair;
        const std::uint16_t free = m_tableFrame.GetNullChairCount(table, firstFree);
        const bool fits = (criteria.bOneNull && free == 1) || (criteria.bTwoNull && free == 2) ||
                          (criteria.bAllNull && free == chairs) || (criteria.bNotFull && free > 0);
        if (!fits) continue;
        criteria.wResultTableID = table;
        criteria.wResultChairID = firstFree;
        return true;
    }
    return false;
}

// --- user-list events

void CMServerCenter::OnUserItemAcitve(IClientUserItem* item) {
    if (m_meUserItem == nullptr && item->GetUserID() == ownUserID()) m_meUserItem = item;
    if (occupiesChair(item->GetUserStatus()))
        m_tableFrame.SetClientUserItem(item->GetTableID(), item->GetChairID(), item);
    if (item != m_meUserItem && isOwnTable(item->GetTableID())) SendUserItemToGEngine(item);
    if (globalParameters().m_bNotifyUserInOut && m_serviceStatus == ServiceStatus_ServiceIng)
        showStringMessage(fmt::format("{} 进来了", item->GetNickName()));
    if (m_serverSink) m_serverSink->OnGRUserEnter(item);
}

void CMServerCenter::OnUserItemDelete(IClientUserItem* item) {
    std::uint16_t table = item->GetTableID();
    std::uint16_t chair = item->GetChairID();
    if (table != kInvalidTable && chair != kInvalidChair) {
        if (m_tableFrame.GetClientUserItem(table, chair) == item) m_tableFrame.SetClientUserItem(table, chair, nullptr);
        if (item == m_meUserItem || isOwnTable(table))
            sendStatusToKernel(item->GetUserID(), kInvalidTable, kInvalidChair, US_NULL);
    }
    if (m_serverSink) m_serverSink->OnGRUserDelete(item);
    if (globalParameters().m_bNotifyUserInOut && m_serviceStatus == ServiceStatus_ServiceIng)
        showStringMessage(fmt::format("{} 离开了", item->GetNickName()));
    // The item is cleared and kept for reuse next: the own user must not stay on it.
    if (item == m_meUserItem) m_meUserItem = nullptr;
}

void CMServerCenter::OnUserFaceUpdate(IClientUserItem* item) {
    if (m_serverSink) m_serverSink->OnGRUserUpdate(item);
    if (!isOwnTable(item->GetTableID())) return;
    std::vector<std::uint8_t> message(8 + tagCustomFaceInfo::kSize);
    PacketAide writer{std::span<std::uint8_t>(message)};
    const tagCustomFaceInfo& face = *item->GetCustomFaceInfo();
    writer.write4Byte(item->GetUserID()).write4Byte(item->GetCustomID()).write4Byte(face.dwDataSize);
    for (std::uint32_t word : face.dwCustomFace)
        writer.write4Byte(word);
    sendToKernel(ipc_cmd::kMainUser, ipc_cmd::kSubCustomFace, message);
}

void CMServerCenter::OnUserItemUpdate(IClientUserItem* item, const tagUserScore&) {
    if (m_serverSink) m_serverSink->OnGRUserUpdate(item);
    if (m_meUserItem == nullptr || m_meUserItem->GetTableID() == kInvalidTable || !isOwnTable(item->GetTableID()))
        return;
    std::array<std::uint8_t, 4 + tagUserScore::kSize> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write4Byte(item->GetUserID())
        .write8Byte(item->GetUserScore())
        .write8Byte(0)
        .write8Byte(0)
        .write8Byte(0)
        .write4Byte(item->GetUserWinCount())
        .write4Byte(item->GetUserLostCount())
        .write4Byte(item->GetUserDrawCount())
        .write4Byte(item->GetUserFleeCount())
        .write4Byte(item->GetUserExperience())
        .write4Byte(0);
    sendToKernel(ipc_cmd::kMainUser, ipc_cmd::kSubUserScore, message);
}

void CMServerCenter::OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib&) {
    if (m_serverSink) m_serverSink->OnGRUserUpdate(item);
    if (m_userAttribute.wTableID == kInvalidTable || m_userAttribute.wTableID != item->GetTableID()) return;
    std::array<std::uint8_t, 5> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write4Byte(item->GetUserID()).writeByte(item->GetUserCompanion());
    sendToKernel(ipc_cmd::kMainUser, ipc_cmd::kSubUserAttrib, message);
}

void CMServerCenter::OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& previous) {
    const std::uint16_t newTable = item->GetTableID();
    const std::uint16_t newChair = item->GetChairID();
    const std::uint8_t newStatus = item->GetUserStatus();
    const bool seatChanged = previous.wTableID != newTable || previous.wChairID != newChair;
    if (m_serverSink) m_serverSink->OnGRUserUpdate(item);

    if (previous.wTableID != kInvalidTable && seatChanged &&
        m_tableFrame.GetClientUserItem(previous.wTableID, previous.wChairID) == item)
        m_tableFrame.SetClientUserItem(previous.wTableID, previous.wChairID, nullptr);
    if (newTable != kInvalidTable && newStatus != US_LOOKON && seatChanged) {
        if (item != m_meUserItem && newStatus == US_SIT && isOwnTable(newTable) && globalParameters().m_bLimitDetest &&
            item->GetUserCompanion() == CP_DETEST) {
            std::array<std::uint8_t, 12> request{};
            PacketAide writer{std::span<std::uint8_t>(request)};
            writer.write2Byte(newTable).write2Byte(newChair).write4Byte(ownUserID()).write4Byte(item->GetUserID());
            SendSocketData(kMainUser, kSubUserRepulseSit, request.data(), request.size());
        }
        m_tableFrame.SetClientUserItem(newTable, newChair, item);
    }

    if (previous.wTableID == kInvalidTable && newTable == kInvalidTable) return;
    if (previous.wTableID == kInvalidTable) {
        // Arrival at a table.
        if (item != m_meUserItem) {
            if (m_kernel && isOwnTable(newTable)) SendUserItemToGEngine(item);
        } else {
            m_pendingTable = kInvalidTable;
            m_pendingChair = kInvalidChair;
            CreateGameProcess();
        }
        return;
    }
    if (!seatChanged) {
        if (m_kernel && isOwnTable(newTable)) sendStatusToKernel(item->GetUserID(), newTable, newChair, newStatus);
        return;
    }
    // Standing up, or changing seat or table.
    if (item == m_meUserItem || (m_meUserItem && previous.wTableID == m_meUserItem->GetTableID()) ||
        (m_userAttribute.wTableID != kInvalidTable && previous.wTableID == m_userAttribute.wTableID)) {
        sendStatusToKernel(item->GetUserID(), newTable, newChair, newStatus);
        m_pendingTable = kInvalidTable;
        m_pendingChair = kInvalidChair;
    }
}
