// The in-process messages that the room connection hands to the client kernel.
#include "libQuenmarix/Frame/ClientKernel.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"
#include "libQuenmarix/Wire/PacketAide.h"

using namespace ipc_cmd;

namespace {

// The payload sizes below are exact, and each handler compares them before reading. A status, for
// example, is 4 bytes of user ID, 2 of table, 2 of chair and 1 of status, which makes 9.
constexpr std::size_t kPropertyEntrySize = 38;
constexpr std::size_t kUserScoreSize = 60;
constexpr std::size_t kUserStatusSize = 9;
constexpr std::size_t kUserAttribSize = 5;
// The 8 bytes are the user ID and the custom face ID that precede the face itself.
constexpr std::size_t kCustomFaceSize = 8 + tagCustomFaceInfo::kSize;
// Passed as sub-command to the game's sink after the kernel has answered a ready request by
// itself; it is not sent to the room.
constexpr std::uint16_t kNoticeAutoReady = 404;

} // namespace

bool CClientKernel::OnProcessControlData(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                                         std::size_t size) {
    // A null pointer becomes an empty payload whatever size was given, so the size checks below
    // also cover it.
    Payload payload(data, data ? size : 0);
    switch (main) {
    case kMainSocket: return OnProcessMainSocket(sub, payload);
    case kMainControl: return OnProcessMainControl(sub, payload);
    case kMainConfig: return OnProcessMainConfig(sub, payload);
    case kMainUser: return OnProcessMainUserInfo(sub, payload);
    case kMainProperty: return OnProcessMainPropertyInfo(sub, payload);
    default: return false;
    }
}

// Unpacks a relayed room message: two bytes of main command, two of sub-command, then the body, so
// 10 bytes carry a body of 6. The game's sink is asked first, and the kernel handles frame
// commands that the sink did not take. If neither does, the game is closed. The result is true
// even then, because the failure has already been dealt with here.
bool CClientKernel::OnProcessMainSocket(std::uint16_t sub, Payload payload) {
    std::uint16_t main = 0;
    std::uint16_t roomSub = 0;
    bool handled = false;
    // A package too short for its header skips the block and is logged with both commands as 0.
    if (sub == kSubSocketPackage && payload.size() >= 4) {
        PacketAide reader(payload);
        main = reader.read2Byte();
        roomSub = reader.read2Byte();
        Payload body = payload.subspan(4);
        handled = m_sink && m_sink->OnEventSocket(main, roomSub, body.data(), body.size());
        if (!handled && main == room_cmd::kMainGameFrame) handled = OnSocketMainGameFrame(roomSub, body);
    }
    if (!handled) {
        engine::log::error("err: IPC_CMD_GF_SOCKET -- mainCmd={}, subCmd={}", main, roomSub);
        if (m_sink) m_sink->CloseGameClient();
    }
    return true;
}

bool CClientKernel::OnProcessMainControl(std::uint16_t sub, Payload) {
    switch (sub) {
    case kSubCloseFrame:
        if (m_sink) m_sink->CloseGameClient();
        return true;
    case kSubStartFinish:
    case 200:
    // Accepted without any action, so that the caller does not see them as unknown.
    case 201: return true;
    default: return false;
    }
}

bool CClientKernel::OnProcessMainConfig(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubLevelInfo:
    case kSubColumnInfo: return true;
    case kSubServerInfo: {
        // The exact size is checked once, so the fields below are read in wire order without
        // further tests.
        if (payload.size() != kServerInfoSize) return false;
        m_userAttribute.wTableID = reader.read2Byte();
        m_userAttribute.wChairID = reader.read2Byte();
        m_userAttribute.dwUserID = reader.read4Byte();
        m_userAttribute.dwUserRight = reader.read4Byte();
        m_userAttribute.dwMasterRight = reader.read4Byte();
        m_serverAttribute.wKindID = reader.read2Byte();
        m_serverAttribute.wServerID = reader.read2Byte();
        m_serverAttribute.wServerType = reader.read2Byte();
        m_serverAttribute.dwServerRule = reader.read4Byte();
        // These 64 bytes are not kept, but the reader has to pass them to reach the last two
        // fields.
        reader.skip(64);
        m_serverAttribute.wAvertCheatMode = reader.read2Byte();
        m_serverAttribute.dwReserved = reader.read4Byte();
        return true;
    }
    // Only the length is checked: a count byte, then 38 bytes an entry, so 2 entries need 77
    // bytes. The test for empty comes first because payload[0] must exist.
    case kSubPropertyInfo: return !payload.empty() && payload.size() == 1 + kPropertyEntrySize * payload[0];
    case kSubConfigFinish:
        if (!payload.empty()) return false;
        // The service counts as running before the game option goes out, the room's cue that this
        // client is configured.
        m_serviceStatus = 1;
        sendGameOption();
        return true;
    case kSubUserRight: {
        // Read into a local first, so a payload that is too short leaves the old right in place.
        std::uint32_t right = reader.read4Byte();
        if (reader.failed()) return false;
        m_userAttribute.dwUserRight = right;
        return true;
    }
    default: return false;
    }
}

bool CClientKernel::OnProcessMainUserInfo(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubUserEnter: {
        tagUserInfo info;
        std::uint8_t companion = 0;
        if (!room_records::readKernelUserEnter(payload, info, companion)) return false;
        std::string underWrite = info.szUnderWrite.str();
        m_userManager.ActiveUserItem(info, tagCustomFaceInfo{}, companion, underWrite);
        return true;
    }
    case kSubUserScore: {
        if (payload.size() != kUserScoreSize) return false;
        std::uint32_t userID = reader.read4Byte();
        tagUserScore score;
        room_records::readUserScore(reader, score, room_records::ScoreForm::Kernel);
        // A score for an unknown user is dropped, yet the message counts as handled; attributes
        // and faces are treated alike.
        if (IClientUserItem* item = m_userManager.SearchUserByUserID(userID))
            m_userManager.UpdateUserItemScore(item, score);
        return true;
    }
    case kSubUserStatus: return OnSocketSubUserStatus(payload);
    case kSubUserAttrib: {
        if (payload.size() != kUserAttribSize) return false;
        std::uint32_t userID = reader.read4Byte();
        tagUserAttrib attrib{reader.readByte()};
        if (IClientUserItem* item = m_userManager.SearchUserByUserID(userID))
            m_userManager.UpdateUserItemAttrib(item, attrib);
        return true;
    }
    case kSubCustomFace: {
        if (payload.size() != kCustomFaceSize) return false;
        std::uint32_t userID = reader.read4Byte();
        std::uint32_t customID = reader.read4Byte();
        // Built on the heap, which keeps the word array off the stack; it is freed when this case
        // ends.
        auto face = std::make_unique<tagCustomFaceInfo>();
        face->dwDataSize = reader.read4Byte();
        for (std::uint32_t& word : face->dwCustomFace)
            word = reader.read4Byte();
        if (IClientUserItem* item = m_userManager.SearchUserByUserID(userID))
            m_userManager.UpdateUserCustomFace(item, customID, *face);
        return true;
    }
    default: return false;
    }
}

// A status above US_FREE updates the user, and any other means that the user has left the table.
// If that is the own user, the whole kernel is reset; anyone else is only deleted. An unknown user
// is ignored.
bool CClientKernel::OnSocketSubUserStatus(Payload payload) {
    if (payload.size() != kUserStatusSize) return false;
    PacketAide reader(payload);
    std::uint32_t userID = reader.read4Byte();
    tagUserStatus status;
    status.wTableID = reader.read2Byte();
    status.wChairID = reader.read2Byte();
    status.cbUserStatus = reader.readByte();
    IClientUserItem* item = m_userManager.SearchUserByUserID(userID);
    if (item == nullptr) return true;
    if (status.cbUserStatus > US_FREE) {
        m_userManager.UpdateUserItemStatus(item, status);
        return true;
    }
    if (item == m_meUserItem) {
        resetKernel();
        return true;
    }
    // Has to come before the deletion, as it still reads the item's chair. A watcher's chair
    // number does not make the clock his, so his leaving does not stop it.
    if (!isWatching(item) && m_clockID != 0 && m_clockChair == item->GetChairID()) KillGameClock(0);
    m_userManager.DeleteUserItem(item);
    return true;
}

// The own user is forgotten first, so no handler called from here can reach an item that is about
// to go. The clock ends before ResetGameClient, which lets the game hear of that end while it is
// still set up, and the users go last. With the user ID back at 0, SwitchViewChairID gives
// kInvalidChair until new server info arrives.
void CClientKernel::resetKernel() {
    m_serviceStatus = 0;
    m_allowLookon = false;
    m_meUserItem = nullptr;
    m_gameStatus = 0;
    m_userAttribute = {};
    KillGameClock(0);
    if (m_sink) m_sink->ResetGameClient();
    m_userManager.ResetUserItem();
}

bool CClientKernel::OnProcessMainPropertyInfo(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case 101: {
        // 2 + 2 + 4 + 4 bytes of fields leave 64 for the text, which is 32 units of two bytes.
        if (payload.size() != 76) return false;
        std::uint16_t first = reader.read2Byte();
        std::uint16_t second = reader.read2Byte();
        std::uint32_t sender = reader.read4Byte();
        std::uint32_t colour = reader.read4Byte();
        std::string text = reader.readText(32);
        if (m_propertySink) m_propertySink->OnPropertyTrumpet(text, sender, colour, first, second);
        return true;
    }
    case 102: {
        if (payload.size() != 516) return false;
        std::uint32_t userID = reader.read4Byte();
        // The sink gets a pointer into the payload, past the user ID; it is good only during the
        // call.
        if (m_propertySink) m_propertySink->OnPropertyMessage(userID, payload.data() + 4, 512);
        return true;
    }
    // This and the next command are checked for length only, and their content is not used.
    case 103: return payload.size() == 132;
    case 104: return payload.size() == 330;
    default: return false;
    }
}

// Handles frame commands that the game's sink left alone. A false result makes OnProcessMainSocket
// close the game, so it is kept for malformed payloads and for a scene that nobody takes.
bool CClientKernel::OnSocketMainGameFrame(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case frame_cmd::kSubUserReady:
        // While the own user is no further than sitting, the kernel answers ready at once and then
        // notifies the sink with a null body of size 0. Otherwise the request is swallowed.
        if (m_meUserItem && m_meUserItem->GetUserStatus() <= US_SIT) {
            SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubUserReady);
            if (m_sink) m_sink->OnEventSocket(room_cmd::kMainGameFrame, kNoticeAutoReady, nullptr, 0);
        }
        return true;
    case frame_cmd::kSubUserChat: return payload.size() >= 14;
    case frame_cmd::kSubUserExpression: return payload.size() == 10;
    case frame_cmd::kSubGameStatus: {
        // Both bytes are read before either is stored, so a short message changes neither status
        // nor permission.
        std::uint8_t status = reader.readByte();
        std::uint8_t allow = reader.readByte();
        if (reader.failed()) return false;
        m_gameStatus = status;
        m_allowLookon = allow != 0;
        return true;
    }
    case frame_cmd::kSubGameScene:
        // A scene that comes before the own user is known is passed over without closing the game.
        // The status handed on below is the stored one, so the status message has to precede the
        // scene.
        if (m_meUserItem == nullptr) return true;
        return m_sink &&
               m_sink->OnEventSceneMessage(m_gameStatus, isWatching(m_meUserItem), payload.data(), payload.size());
    case frame_cmd::kSubLookonStatus: {
        std::uint8_t allow = reader.readByte();
        if (reader.failed()) return false;
        // Only a watcher is concerned; for a player the message is accepted and the permission
        // stays as it was.
        if (!IsLookonMode()) return true;
        m_allowLookon = allow != 0;
        if (m_sink) m_sink->OnEventLookonMode(payload.data(), payload.size());
        return true;
    }
    case frame_cmd::kSubSystemMessage: {
        room_records::SystemMessage message;
        if (!room_records::readSystemMessage(payload, message)) return false;
        if (m_sink) m_sink->OnNotifyMsg(message.type, message.text);
        return true;
    }
    case frame_cmd::kSubActionMessage: {
        std::uint16_t flags = reader.read2Byte();
        if (reader.failed()) return false;
        if (flags & room_cmd::kSmtCloseGame) {
            m_serviceStatus = 0;
            // The clock is killed before leaving, because IntermitConnect stops the pulse but
            // neither clears the clock's fields nor tells the sink. The service status is cleared
            // above as well, since IntermitConnect returns early without a server centre.
            KillGameClock(0);
            IntermitConnect();
        }
        return true;
    }
    // Unknown frame commands count as handled, so a command this client does not know does not
    // close the game.
    default: return true;
    }
}
