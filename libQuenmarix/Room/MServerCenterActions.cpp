// The player's room actions and the checks before them.
#include "libQuenmarix/Room/MServerCenter.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/ServerCenterShared.h"
#include "libQuenmarix/Wire/PacketAide.h"

#include "engine/core/Clock.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <fmt/format.h>

using namespace room_cmd;
using namespace room_detail;

// --- actions

bool CMServerCenter::PerformSitDownAction(std::uint16_t table, std::uint16_t chair, bool wantPassword) {
    // Asking again for the seat already being waited for is refused, so a repeated click does not
    // send the request twice.
    if (m_serviceStatus != ServiceStatus_ServiceIng || isPendingSeat(table, chair)) return false;
    // The comparison relies on the order of the status values: US_PLAYING and everything above it
    // blocks leaving the current game.
    if (m_meUserItem && m_meUserItem->GetUserStatus() >= US_PLAYING) {
        showStringMessage("您正在游戏中，暂时不能离开，请先结束当前游戏！");
        return false;
    }
    if (m_userAttribute.dwUserRight & UR_CANNOT_PLAY) {
        showStringMessage("抱歉，您暂时没有加入游戏的权限！");
        return false;
    }
    // Without a concrete table and chair, as with kAnyChair, there is no seat to check here, so
    // the table rule, the password and the table view are all skipped and only the request goes
    // out.
    const bool realSeat = table != kInvalidTable && chair != kInvalidChair && chair != kAnyChair;
    if (realSeat && !EfficacyTableRule(table, chair, false)) return false;

    std::string password;
    const bool master = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    // A password is attached only for a locked table, and never for a user with a master order;
    // otherwise the field goes out empty.
    if (!master && wantPassword && realSeat && m_tableFrame.GetLockerFlag(table))
        password = CTablePassword::getInstance();

    // This must come before the pending fields are overwritten, because it takes the own user off
    // the seat asked for earlier. Skipped, the table view would show the own user at both seats.
    clearPendingSeatView();
    if (realSeat && m_meUserItem) m_tableFrame.SetClientUserItem(table, chair, m_meUserItem);
    m_pendingTable = table;
    m_pendingChair = chair;

    // Two 2-byte numbers and a text field of 33 two-byte units make 4 + 66 = 70 bytes, so the
    // array size has to change together with the fields.
    std::array<std::uint8_t, 70> request{};
    PacketAide writer{std::span<std::uint8_t>(request)};
    writer.write2Byte(table).write2Byte(chair).writeText(password, 33);
    SendSocketData(kMainUser, kSubUserSitDown, request.data(), request.size());
    // True means that the local checks passed; the result of the send itself is not passed on.
    return true;
}

bool CMServerCenter::PerformStandUpAction(std::uint16_t table, std::uint16_t chair) {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    // A seat that is still being waited for cannot be stood up from. With nothing pending both
    // fields hold the invalid values, so that pair is refused as well.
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
    // Watching has a right of its own: a user barred by UR_CANNOT_PLAY still passes here.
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
    // The request is the same one PerformTable sends. This flag, set before sending, is the only
    // thing that tells the two apart later.
    m_quickSit = true;
    return SendSocketData(kMainUser, kSubUserChairRequest);
}

bool CMServerCenter::PerformTable() {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    return SendSocketData(kMainUser, kSubUserChairRequest);
}

bool CMServerCenter::EfficacyTableRule(std::uint16_t table, std::uint16_t chair, bool watch) const {
    if (m_serviceStatus != ServiceStatus_ServiceIng) return false;
    // The range check precedes every table lookup below, so the table view is only asked about
    // seats that exist.
    if (table >= m_tableFrame.GetTableCount() || chair >= m_tableFrame.GetChairCount()) return false;
    // A running table in a room without SR_ALLOW_JOIN_PLAYING admits watchers and turns players
    // away, whatever their master order.
    if (m_tableFrame.GetPlayFlag(table) && (m_serverAttribute.dwServerRule & SR_ALLOW_JOIN_PLAYING) == 0) return watch;
    const bool master = m_meUserItem && m_meUserItem->GetMasterOrder() != 0;
    if (!watch && !master && globalParameters().m_bLimitDetest) {
        // One disliked user at the table is enough to refuse it. The own item is passed over,
        // since the table view may already show it at a seat there.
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
        // The reason goes to the property receiver; when none is set, the caller only learns of
        // the failure through the return value.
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
    // The flags are worked on as a copy, so the global setting stays unchanged. Bits are only
    // added: 0x1 with the intermit and score flags on becomes 0x1 | 0x2 | 0x8 = 0xB, and the
    // second limit stays 0.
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
    // The numbers take 17 bytes and the password field 66, so the packet has 83 bytes even when
    // the password is empty.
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
    // The first matching test decides which reason is shown. Length is measured by utf8_len and
    // not in bytes: 63 passes, 64 is refused.
    if (CMUtf8::utf8_len(text) > kMaxChatCharacters)
        refusal = "抱歉，您输入的聊天内容过长，请缩短后再发送！";
    else if ((m_serverAttribute.dwServerRule & SR_FORFEND_ROOM_CHAT) && !master)
        refusal = "抱歉，当前此游戏房间禁止用户大厅聊天！";
    else if (m_userAttribute.dwUserRight & UR_CANNOT_ROOM_CHAT)
        refusal = "抱歉，您没有大厅发言的权限，若需要帮助，请联系游戏客服咨询！";
    else if (m_lastChatSecond && second - *m_lastChatSecond <= 1)
        refusal = "您的说话速度太快了，请坐下来喝杯茶休息下吧！";
    if (refusal.empty()) {
        // Only an accepted text moves the time on, so refused attempts do not lengthen the wait.
        m_lastChatSecond = second;
        return true;
    }
    showStringMessage(refusal);
    if (targetUserID == 0) showStringMessage(fmt::format("\n“{}”发送失败", text));
    return false;
}

bool CMServerCenter::SearchGameTable(tagSearchTable& criteria) const {
    // Clearing the results first keeps an earlier hit from being taken for a new one when the
    // search fails.
    criteria.wResultTableID = kInvalidTable;
    criteria.wResultChairID = kInvalidChair;
    const std::uint16_t count = m_tableFrame.GetTableCount();
    const std::uint16_t chairs = m_tableFrame.GetChairCount();
    const std::uint16_t own = m_meUserItem ? m_meUserItem->GetTableID() : kInvalidTable;
    for (std::uint16_t step = 0; step < count; ++step) {
        // The start table itself is tried first, then the search wraps: with 6 tables and start 4
        // the order is 4, 5, 0, 1, 2, 3. With no tables the loop never runs, so there is no
        // division by zero. The start is not advanced, so a caller wanting the next match has to
        // move it.
        const std::uint16_t table = static_cast<std::uint16_t>((criteria.wStartTableID + step) % count);
        if (table == own || m_tableFrame.GetPlayFlag(table)) continue;
        if (criteria.bFilterPass && m_tableFrame.GetLockerFlag(table)) continue;
        std::uint16_t firstFree = kInvalidChair;
        const std::uint16_t free = m_tableFrame.GetNullChairCount(table, firstFree);
        // The criteria are alternatives, and with none set nothing fits. Three free chairs out of
        // four satisfy only bNotFull.
        const bool fits = (criteria.bOneNull && free == 1) || (criteria.bTwoNull && free == 2) ||
                          (criteria.bAllNull && free == chairs) || (criteria.bNotFull && free > 0);
        if (!fits) continue;
        criteria.wResultTableID = table;
        criteria.wResultChairID = firstFree;
        return true;
    }
    return false;
}
