// Handing the own table to the client kernel, and relaying game traffic to it.
#include "libQuenmarix/Room/MServerCenter.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"
#include "libQuenmarix/Wire/PacketAide.h"

#include <vector>

using namespace room_cmd;

bool CMServerCenter::sendToKernel(std::uint16_t main, std::uint16_t sub, Payload payload) {
    // A missing kernel is a failure here, while relayToKernel treats it as nothing to do.
    if (m_kernel == nullptr) return false;
    return m_kernel->OnProcessControlData(main, sub, payload.data(), payload.size());
}

bool CMServerCenter::relayToKernel(std::uint16_t main, std::uint16_t sub, Payload payload) {
    // The size is tested first, so an oversized payload fails even when no kernel is set.
    if (payload.size() > kMaxPayload) return false;
    if (m_kernel == nullptr) return true;
    // Traffic before the game is ready is dropped, not queued.
    if (!m_kernel->IsProcessReady()) return true;
    // The room's own command numbers travel inside the message as a 4-byte head, so a 10-byte
    // payload becomes 14 bytes. The buffer lives only until this call returns.
    std::vector<std::uint8_t> message(4 + payload.size());
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write2Byte(main).write2Byte(sub).writeBytes(payload);
    return sendToKernel(ipc_cmd::kMainSocket, ipc_cmd::kSubSocketPackage, message);
}

void CMServerCenter::SendUserItemToGEngine(IClientUserItem* item) {
    // Callers may pass a null item, but an item that is given must have user info, as it is
    // dereferenced below.
    if (m_kernel == nullptr || item == nullptr) return;
    std::vector<std::uint8_t> message =
        room_records::buildKernelUserEnter(*item->GetUserInfo(), item->GetUserCompanion(), item->GetUserNoteInfo());
    sendToKernel(ipc_cmd::kMainUser, ipc_cmd::kSubUserEnter, message);
}

void CMServerCenter::sendStatusToKernel(std::uint32_t userID, std::uint16_t table, std::uint16_t chair,
                                        std::uint8_t status) {
    if (m_kernel == nullptr) return;
    std::array<std::uint8_t, 9> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write4Byte(userID).write2Byte(table).write2Byte(chair).writeByte(status);
    sendToKernel(ipc_cmd::kMainUser, ipc_cmd::kSubUserStatus, message);
}

bool CMServerCenter::CreateGameProcess() {
    // Having no receiver counts as a failed start. OnGFGameClose then asks the server to free the
    // seat, if the own user has one.
    if (m_serverSink && m_serverSink->OnGFStartGame()) return true;
    OnGFGameClose(1);
    return false;
}

bool CMServerCenter::OnGFGameReady() {
    if (m_kernel == nullptr) return false;
    // The copies are refreshed from the user item because OnGFGameClose resets them to the invalid
    // values, and the server info below is filled from them.
    if (m_meUserItem) {
        m_userAttribute.wTableID = m_meUserItem->GetTableID();
        m_userAttribute.wChairID = m_meUserItem->GetChairID();
    }
    std::array<std::uint8_t, ipc_cmd::kServerInfoSize> info{};
    PacketAide writer{std::span<std::uint8_t>(info)};
    writer.write2Byte(m_userAttribute.wTableID)
        .write2Byte(m_userAttribute.wChairID)
        .write4Byte(m_userAttribute.dwUserID)
        .write4Byte(m_userAttribute.dwUserRight)
        .write4Byte(m_userAttribute.dwMasterRight)
        .write2Byte(m_gameServer.kindId)
        .write2Byte(m_gameServer.serverId)
        .write2Byte(m_serverAttribute.wServerType)
        .write4Byte(m_serverAttribute.dwServerRule)
        .writeText(m_serverAttribute.szServerName.view(), 32)
        .write2Byte(0)
        .write4Byte(0);
    // The kernel gets its data in a fixed order: the server info, then the socket, the users and
    // the end of configuration from OnGameProcessCreate, and the start signal last.
    sendToKernel(ipc_cmd::kMainConfig, ipc_cmd::kSubServerInfo, info);
    OnGameProcessCreate(false);
    sendToKernel(ipc_cmd::kMainControl, ipc_cmd::kSubStartFinish);
    return true;
}

bool CMServerCenter::OnGameProcessCreate(bool keepSocket) {
    if (m_meUserItem == nullptr || m_kernel == nullptr) return false;
    // With keepSocket the kernel stays on whatever socket it already has.
    if (!keepSocket) m_kernel->SetTCPSocket(m_socket);
    const std::uint16_t table = m_meUserItem->GetTableID();
    // Without a table no users are sent, but the end of configuration below still is.
    if (table != kInvalidTable) {
        SendUserItemToGEngine(m_meUserItem);
        // Players first, then the watchers; the own user is among the players, so it arrives twice.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t index = 0; IClientUserItem* user = m_userManager.EnumUserItem(index); ++index) {
                if (user->GetTableID() != table) continue;
                // Pass 0 takes everyone who is not watching, pass 1 those with US_LOOKON. An own
                // user who is watching therefore gets its second send in pass 1.
                if ((user->GetUserStatus() == US_LOOKON) == (pass == 1)) SendUserItemToGEngine(user);
            }
        }
    }
    sendToKernel(ipc_cmd::kMainConfig, ipc_cmd::kSubConfigFinish);
    return true;
}

bool CMServerCenter::OnGFGameClose(int) {
    if (m_meUserItem == nullptr) return false;
    // Only the copies are cleared; the user item keeps its seat, which is why the table and chair
    // can still be read from it below.
    m_userAttribute.wTableID = kInvalidTable;
    m_userAttribute.wChairID = kInvalidChair;
    const std::uint16_t table = m_meUserItem->GetTableID();
    const std::uint16_t chair = m_meUserItem->GetChairID();
    if (table != kInvalidTable && m_serviceStatus == ServiceStatus_ServiceIng) {
        std::array<std::uint8_t, 5> request{};
        PacketAide writer{std::span<std::uint8_t>(request)};
        writer.write2Byte(table).write2Byte(chair).writeByte(1);
        // The request is sent directly and not through PerformStandUpAction, so a pending seat
        // neither blocks it nor is forgotten.
        SendSocketData(kMainUser, kSubUserStandUp, request.data(), request.size());
    }
    return true;
}

bool CMServerCenter::OnGameProcessClose(bool standUp) {
    if (m_kernel) {
        // The close message goes out before the socket is taken away. The kernel pointer stays
        // set, so the same kernel can be used again.
        sendToKernel(ipc_cmd::kMainControl, ipc_cmd::kSubCloseFrame);
        m_kernel->SetTCPSocket(nullptr);
    }
    // Without standUp the seat is kept and the call succeeds even when there is no own user.
    if (!standUp) return true;
    if (m_meUserItem == nullptr) return false;
    const std::uint16_t table = m_meUserItem->GetTableID();
    if (table != kInvalidTable && m_serviceStatus == ServiceStatus_ServiceIng) {
        std::array<std::uint8_t, 5> request{};
        PacketAide writer{std::span<std::uint8_t>(request)};
        writer.write2Byte(table).write2Byte(m_meUserItem->GetChairID()).writeByte(1);
        SendSocketData(kMainUser, kSubUserStandUp, request.data(), request.size());
    }
    return true;
}
