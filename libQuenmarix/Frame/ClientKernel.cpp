/*
 * Holds the kernel's wiring, its outgoing messages, the game clock and the user notices. The
 * kernel registers itself as sink of its timer pulse and its user manager, and passes what they
 * report on to the game's sink, which may be absent. Outgoing messages are packed into fixed
 * buffers and go through SendSocketData to the room's socket. The own user item and the own user
 * ID, both filled by incoming messages, decide what may be sent, who counts as watching and how
 * chairs are turned for display.
 */
#include "libQuenmarix/Frame/ClientKernel.h"

#include "libQuenmarix/Room/IServerCenter.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Wire/PacketAide.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include <fmt/format.h>

#include <bit>

CClientKernel::CClientKernel() {
    m_pClientKernel = this;
    m_pulse.SetTimerPulseSink(this);
    m_userManager.SetUserManagerSink(this);
}

// Both sinks are detached before the users are reset, so that nothing reported during the reset
// reaches a kernel that is being destroyed. The shared pointer is cleared only if it still names
// this kernel, because a newer one may have replaced it.
CClientKernel::~CClientKernel() {
    m_pulse.StopTimerPulse();
    m_pulse.SetTimerPulseSink(nullptr);
    m_userManager.SetUserManagerSink(nullptr);
    m_userManager.ResetUserItem();
    if (m_pClientKernel == this) m_pClientKernel = nullptr;
}

bool CClientKernel::SetServerCenter(IServerCenter* center) {
    m_serverCenter = center;
    return true;
}
bool CClientKernel::SetTCPSocket(ITCPSocket* socket) {
    m_socket = socket;
    return true;
}
bool CClientKernel::SetStringMessage(IStringMessageSink* sink) {
    m_stringSink = sink;
    return true;
}
bool CClientKernel::SetClientKernelSink(IClientKernelSink* sink) {
    m_sink = sink;
    return true;
}
bool CClientKernel::SetClientPropertySink(IClientPropertySink* sink) {
    m_propertySink = sink;
    return true;
}

bool CClientKernel::SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                                     std::string_view name) {
    m_gameAttribute.wKindID = kindID;
    m_gameAttribute.wChairCount = chairCount;
    m_gameAttribute.dwClientVersion = version;
    m_gameAttribute.szGameName = name;
    return true;
}

bool CClientKernel::CreateConnect() {
    if (IsSingleMode()) return false;
    m_serverCenter->OnGFGameReady();
    return true;
}

// Leaves the room: the pulse is stopped and loses its sink, so no later tick reaches
// OnNotifyTimer, and only then is the server centre told. The clock's own fields are not cleared
// here; a caller that wants the game told of the clock's end calls KillGameClock first.
bool CClientKernel::IntermitConnect() {
    if (IsSingleMode()) return false;
    m_pulse.StopTimerPulse();
    m_pulse.SetTimerPulseSink(nullptr);
    m_serviceStatus = 0;
    m_serverCenter->OnGFGameClose(0);
    return true;
}

// Without an own user there is nothing to leave, which counts as success; without a server centre
// it fails.
bool CClientKernel::StandUp() {
    if (m_serverCenter == nullptr) return false;
    if (m_meUserItem == nullptr) return true;
    m_serverCenter->OnGFGameClose(0);
    m_pulse.StopTimerPulse();
    return true;
}

bool CClientKernel::IsLookonMode() const {
    // An unknown own user counts as watching, so SendUserLookon is refused until the own user has
    // entered.
    return m_meUserItem == nullptr || isWatching(m_meUserItem);
}

bool CClientKernel::IsAllowLookon() const {
    // The order matters: a user with a master order is let through before the server type can
    // forbid watching, and the flag sent by the room is asked last.
    if (m_meUserItem == nullptr || m_meUserItem->GetMasterOrder() != 0) return true;
    if (m_serverAttribute.wServerType == 1) return false;
    return m_allowLookon;
}

std::uint16_t CClientKernel::GetMeChairID() const {
    return m_meUserItem ? m_meUserItem->GetChairID() : kInvalidChair;
}

IClientUserItem* CClientKernel::GetTableUserItem(std::uint16_t chair) const {
    return m_userManager.GetTableUserItem(chair);
}
IClientUserItem* CClientKernel::SearchUserByUserID(std::uint32_t userID) const {
    return m_userManager.SearchUserByUserID(userID);
}
IClientUserItem* CClientKernel::SearchUserByGameID(std::uint32_t gameID) const {
    return m_userManager.SearchUserByGameID(gameID);
}
IClientUserItem* CClientKernel::SearchUserByNickName(std::string_view nickName) const {
    return m_userManager.SearchUserByNickName(nickName);
}
IClientUserItem* CClientKernel::EnumLookonUserItem(std::size_t index) const {
    return m_userManager.EnumLookonUserItem(index);
}

// Turns a table chair into a view position so that the own chair always lands on chairCount / 2.
// With 4 chairs and own chair 1, chair 1 gives 1 + 6 - 1 = 6, modulo 4 is 2, and chair 2 gives 3.
// The added one and a half rounds keep the sum positive for valid chairs. An unknown own user ID
// or a chair count of 0 gives kInvalidChair, which also avoids a division by zero.
std::uint16_t CClientKernel::SwitchViewChairID(std::uint16_t chair) const {
    const std::uint16_t count = m_gameAttribute.wChairCount;
    if (chair == kInvalidChair || m_userAttribute.dwUserID == 0 || count == 0) return kInvalidChair;
    // 16-bit arithmetic, as the seats of every game are laid out by it.
    const std::uint16_t shifted = static_cast<std::uint16_t>(chair + count * 3 / 2 - GetMeChairID());
    return static_cast<std::uint16_t>(shifted % count);
}

// --- sending

bool CClientKernel::SendSocketData(std::uint16_t main, std::uint16_t sub) {
    return m_socket && m_socket->SendData(main, sub) > 0;
}

bool CClientKernel::SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) {
    // An oversized payload is refused whole, never cut.
    if (size > room_cmd::kMaxPayload || m_socket == nullptr) return false;
    return m_socket->SendData(main, sub, {static_cast<const std::uint8_t*>(data), size}) > 0;
}

bool CClientKernel::SendUserReady(const void* data, std::size_t size) {
    if (m_meUserItem == nullptr) return false;
    if (size == 0) return SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubUserReady);
    SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubUserReady, data, size);
    return true;
}

bool CClientKernel::SendUserLookon(std::uint32_t userID, bool allow) {
    if (IsLookonMode()) return false;
    // Four bytes of user ID and one of flag; the buffer's size is the message's size, so the two
    // must change together.
    std::array<std::uint8_t, 5> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write4Byte(userID).writeByte(allow ? 1 : 0);
    return SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubLookonConfig, message.data(), message.size());
}

bool CClientKernel::SendUserExpression(std::uint32_t targetUserID, std::uint16_t index) {
    std::array<std::uint8_t, 6> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.write2Byte(index).write4Byte(targetUserID);
    SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubUserExpression, message.data(), message.size());
    return true;
}

// Packs a count byte, the colour, the target and the text. The longest text takes 1 + 4 + 4 + 251
// * 2 = 511 of the 512 bytes, and its count still fits in one byte. Only the written part is sent:
// 10 units make 29 bytes.
bool CClientKernel::SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour) {
    if (m_meUserItem == nullptr) return false;
    std::u16string units = CMUtf8::utf8_ucs2(text);
    if (units.size() > kMaxChatUnits) {
        std::size_t cut = kMaxChatUnits;
        // Never leave half of a surrogate pair.
        if ((units[cut - 1] & 0xFC00) == 0xD800) --cut;
        units.resize(cut);
    }
    std::array<std::uint8_t, 512> message{};
    PacketAide writer{std::span<std::uint8_t>(message)};
    writer.writeByte(static_cast<std::uint8_t>(units.size()))
        .write4Byte(std::rotl(colour, 8))
        .write4Byte(targetUserID)
        .writeUTF16(units, units.size());
    return SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubUserChat, message.data(), writer.position());
}

void CClientKernel::sendGameOption() {
    std::array<std::uint8_t, 9> option{};
    PacketAide writer{std::span<std::uint8_t>(option)};
    const CGlobalUnits* units = CGlobalUnits::shared();
    // The option byte falls back to 0 when there are no global units. The bytes add up to 1 + 4 +
    // 4 = 9.
    writer.writeByte(units ? units->m_options[0] : 0)
        .write4Byte(kFrameVersion)
        .write4Byte(m_gameAttribute.dwClientVersion);
    SendSocketData(room_cmd::kMainGameFrame, frame_cmd::kSubGameOption, option.data(), option.size());
}

bool CClientKernel::OnGameOptionChange() {
    return m_sink == nullptr || m_sink->OnGameOptionChange();
}

// --- the game clock

bool CClientKernel::SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds) {
    if (m_sink == nullptr) return false;
    // The running clock ends before the new arguments are checked, so a call with 0 seconds or a
    // chair outside the table still cancels it, then returns false.
    if (m_clockID != 0) KillGameClock(m_clockID);
    if (chair >= m_gameAttribute.wChairCount || seconds == 0) return false;
    // The fields are set before the sink is called, so its handler already reads the new clock
    // through the getters. ID 0 marks "no clock", hence a real clock needs another ID.
    m_clockSeconds = seconds;
    m_clockID = clockID;
    m_clockChair = chair;
    m_pulse.StartTimerPulse(clockID);
    m_sink->OnEventGameClockInfo(chair, seconds, clockID);
    return true;
}

bool CClientKernel::KillGameClock(std::uint16_t clockID) {
    // ID 0 ends whichever clock runs; any other ID must match, so a late call for an old clock
    // cannot end its successor.
    if (m_clockID == 0 || (clockID != 0 && clockID != m_clockID)) return false;
    m_pulse.StopTimerPulse(m_clockID);
    // The chair is saved and the fields cleared before the sink is told: the handler then sees no
    // clock and may set a new one without it being wiped afterwards.
    const std::uint16_t chair = m_clockChair;
    m_clockID = 0;
    m_clockSeconds = 0;
    m_clockChair = kInvalidChair;
    if (chair != kInvalidChair && m_sink) m_sink->OnEventGameClockKill(chair);
    return true;
}

// Counts one pulse down and ends the clock at 0 or when the sink returns false. A clock of 3
// reports 3 when set, then 2, 1 and 0 on the pulses, and is then killed. Pulses with another ID
// are ignored.
void CClientKernel::OnNotifyTimer(std::uint16_t clockID) {
    if (clockID != m_clockID || m_clockChair == kInvalidChair || m_sink == nullptr) return;
    if (m_clockSeconds > 0) --m_clockSeconds;
    const std::uint16_t id = m_clockID;
    const bool goOn = m_sink->OnEventGameClockInfo(m_clockChair, m_clockSeconds, id);
    // The handler may have set another clock already; only this one ends.
    if ((m_clockSeconds == 0 || !goOn) && m_clockID == id) KillGameClock(id);
}

// --- user events

void CClientKernel::OnUserItemAcitve(IClientUserItem* item) {
    // Recognises the own user by the ID from the server info, which therefore has to arrive before
    // the users. The item is stored before the sink is told, so the handler can already use it.
    if (m_meUserItem == nullptr && item->GetUserID() == m_userAttribute.dwUserID) m_meUserItem = item;
    if (m_sink) m_sink->OnEventUserEnter(item, isWatching(item));
}

void CClientKernel::OnUserItemDelete(IClientUserItem* item) {
    // The sink is told first, while the own user item can still be read through the kernel.
    if (m_sink) m_sink->OnEventUserLeave(item, isWatching(item));
    if (item == m_meUserItem) m_meUserItem = nullptr;
}

void CClientKernel::OnUserFaceUpdate(IClientUserItem* item) {
    if (m_sink) m_sink->OnEventCustomFace(item, isWatching(item));
}

void CClientKernel::OnUserItemUpdate(IClientUserItem* item, const tagUserScore&) {
    if (m_sink) m_sink->OnEventUserScore(item, isWatching(item));
}

void CClientKernel::OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib&) {
    if (m_sink) m_sink->OnEventUserAttrib(item, isWatching(item));
}

void CClientKernel::OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& previous) {
    if (m_sink) m_sink->OnEventUserStatus(item, isWatching(item));
    if (m_stringSink == nullptr) return;
    // The item already carries the new status, and the old one comes in previous. A return is
    // announced only for offline to playing; from offline to any other status adds no text.
    if (item->GetUserStatus() == US_OFFLINE)
        m_stringSink->InsertSystemString(fmt::format("{} 断线了", item->GetNickName()), 0);
    else if (previous.cbUserStatus == US_OFFLINE && item->GetUserStatus() == US_PLAYING)
        m_stringSink->InsertSystemString(fmt::format("{} 断线回来了！", item->GetNickName()), 0);
}
