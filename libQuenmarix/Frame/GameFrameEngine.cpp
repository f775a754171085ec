/*
 * Gives a game its access to the client kernel: nearly every method forwards to the kernel and
 * falls back to a fixed answer when there is none. The constructor makes the engine current,
 * CreateGameFrameEngine supplies the kernel and starts the game, and CloseGame ends its part in
 * the room. Neither the kernel nor the sink is owned here, so both must outlive their use by the
 * engine.
 */
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include "libQuenmarix/Frame/IClientKernelSink.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomCommands.h"

CGameFrameEngine::CGameFrameEngine() {
    m_pGameFrameEngine = this;
}

CGameFrameEngine::~CGameFrameEngine() {
    // A newer engine may be current already: only this one's name is cleared.
    if (m_pGameFrameEngine == this) m_pGameFrameEngine = nullptr;
}

bool CGameFrameEngine::SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                                        std::string_view name) {
    return m_pIClientKernel && m_pIClientKernel->SetGameAttribute(kindID, chairCount, version, name);
}

bool CGameFrameEngine::SendUserExpression(std::uint32_t targetUserID, std::uint16_t index) {
    return m_pIClientKernel && m_pIClientKernel->SendUserExpression(targetUserID, index);
}

bool CGameFrameEngine::CreateGameFrameEngine(IClientKernel* kernel) {
    // Stored before the initialisation so that OnInitGameEngine can already call the kernel, for
    // example through SetGameAttribute. The game's own answer is returned.
    m_pIClientKernel = kernel;
    return OnInitGameEngine();
}

void CGameFrameEngine::CloseGame() {
    // The sink closes first, so that messages relayed while the user stands up no longer reach the
    // game. The engine stays current throughout OnCloseGame; after that, views find no engine and
    // their sends return false.
    if (m_pIClientKernelSink) m_pIClientKernelSink->CloseGameClient();
    if (m_pIClientKernel) m_pIClientKernel->StandUp();
    OnCloseGame();
    if (m_pGameFrameEngine == this) m_pGameFrameEngine = nullptr;
}

bool CGameFrameEngine::IsSingleMode() const {
    // An engine without a kernel counts as single mode and as watching, but not as allowing others
    // to look on.
    return m_pIClientKernel == nullptr || m_pIClientKernel->IsSingleMode();
}
bool CGameFrameEngine::IsLookonMode() const {
    return m_pIClientKernel == nullptr || m_pIClientKernel->IsLookonMode();
}
bool CGameFrameEngine::IsAllowLookon() const {
    return m_pIClientKernel && m_pIClientKernel->IsAllowLookon();
}
std::uint8_t CGameFrameEngine::GetGameStatus() const {
    return m_pIClientKernel ? m_pIClientKernel->GetGameStatus() : 0;
}
void CGameFrameEngine::SetGameStatus(std::uint8_t status) {
    if (m_pIClientKernel) m_pIClientKernel->SetGameStatus(status);
}
std::uint16_t CGameFrameEngine::GetMeChairID() const {
    // The fallback is 0, not the kInvalidChair that SwitchViewChairID gives, so this result alone
    // does not show that the kernel is missing.
    return m_pIClientKernel ? m_pIClientKernel->GetMeChairID() : 0;
}
IClientUserItem* CGameFrameEngine::GetMeUserItem() const {
    return m_pIClientKernel ? m_pIClientKernel->GetMeUserItem() : nullptr;
}
IClientUserItem* CGameFrameEngine::GetTableUserItem(std::uint16_t chair) const {
    return m_pIClientKernel ? m_pIClientKernel->GetTableUserItem(chair) : nullptr;
}
IClientUserItem* CGameFrameEngine::SearchTableUserItem(std::uint32_t userID) const {
    return m_pIClientKernel ? m_pIClientKernel->SearchUserByUserID(userID) : nullptr;
}
std::uint16_t CGameFrameEngine::SwitchViewChairID(std::uint16_t chair) const {
    return m_pIClientKernel ? m_pIClientKernel->SwitchViewChairID(chair) : kInvalidChair;
}
bool CGameFrameEngine::SendSocketData(std::uint16_t sub) {
    // The main command is fixed, so a game supplies only the sub command; requests of another
    // group, such as PerformSwitchTable, call the kernel directly.
    return m_pIClientKernel && m_pIClientKernel->SendSocketData(room_cmd::kMainGame, sub);
}
bool CGameFrameEngine::SendSocketData(std::uint16_t sub, const void* data, std::size_t size) {
    return m_pIClientKernel && m_pIClientKernel->SendSocketData(room_cmd::kMainGame, sub, data, size);
}
bool CGameFrameEngine::SendUserReady(const void* data, std::size_t size) {
    return m_pIClientKernel && m_pIClientKernel->SendUserReady(data, size);
}
bool CGameFrameEngine::SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t) {
    // The caller's colour is ignored: passing 0 or 1000 sends 255 either way.
    return m_pIClientKernel && m_pIClientKernel->SendUserChatMessage(targetUserID, text, 255);
}
bool CGameFrameEngine::PerformSwitchTable() {
    // The request carries no data, so it names no particular table or chair.
    return m_pIClientKernel && m_pIClientKernel->SendSocketData(room_cmd::kMainUser, room_cmd::kSubUserChairRequest);
}
void CGameFrameEngine::ActiveGameFrame() {
    if (m_pIClientKernel) m_pIClientKernel->ActiveGameFrame();
}
bool CGameFrameEngine::SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds) {
    // The order here is chair, clock, seconds, whereas OnEventGameClockInfo takes chair, seconds,
    // clock; swapped integers would still compile.
    return m_pIClientKernel && m_pIClientKernel->SetGameClock(chair, clockID, seconds);
}
bool CGameFrameEngine::KillGameClock(std::uint16_t clockID) {
    return m_pIClientKernel && m_pIClientKernel->KillGameClock(clockID);
}
