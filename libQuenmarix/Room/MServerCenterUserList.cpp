// What the room does when its user list changes: seats in the table view, and the own table's users to the kernel.
#include "libQuenmarix/Room/MServerCenter.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/ServerCenterShared.h"
#include "libQuenmarix/Wire/PacketAide.h"

#include <fmt/format.h>

using namespace room_cmd;
using namespace room_detail;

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
