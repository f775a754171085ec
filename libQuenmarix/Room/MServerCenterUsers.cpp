// The room's user messages, tables, bank and match messages.
#include "libQuenmarix/Room/MServerCenter.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"
#include "libQuenmarix/Room/ServerCenterShared.h"
#include "libQuenmarix/Wire/PacketAide.h"

#include <fmt/format.h>

using namespace room_cmd;
using namespace room_detail;

namespace {

constexpr std::size_t kUserEnterFixedSize = 58;
constexpr std::size_t kPropertySuccessSize = 13;
constexpr std::uint16_t kPropertyMemberFirst = 22;
constexpr std::uint16_t kPropertyMemberLast = 25;

/// The receivers' colour value of a wire colour.
constexpr std::uint32_t wireColour(std::uint32_t colour) {
    return (colour >> 8) | ((colour & 0xFF) << 16);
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
    room_records::readUserScore(reader, score, room_records::ScoreForm::Room);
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
