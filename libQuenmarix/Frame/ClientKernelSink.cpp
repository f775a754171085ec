/*
 * Passes the events of the kernel it owns on to the bound game engine and view.
 * CreateGameFrameService takes both from their current-instance statics; before that, events find
 * neither. Where an event concerns a seat, the kernel turns the chair into a view seat, the view
 * is updated first, and the engine is called after it. The started flag gates relayed socket
 * messages alone: user, clock, look-on and scene events pass whatever its state.
 */
#include "libQuenmarix/Frame/ClientKernelSink.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"

ClientKernelSink::ClientKernelSink() : m_kernel(std::make_unique<CClientKernel>()) {
    m_kernel->SetClientKernelSink(this);
}

// The body runs before the members are destroyed, so the kernel is still alive here and can drop
// its pointer to this sink before its own destructor runs.
ClientKernelSink::~ClientKernelSink() {
    m_kernel->SetClientKernelSink(nullptr);
}

CGameFrameView* ClientKernelSink::view() const {
    // Only the pointer values are compared, so a destroyed view is not touched. If view A was
    // bound and B has since become current, the result is null: A hears nothing more, and B hears
    // nothing until it is bound.
    return m_view != nullptr && m_view == CGameFrameView::m_pGameFrameView ? m_view : nullptr;
}

bool ClientKernelSink::CreateGameFrameService() {
    // The view is read before the engine is initialised, so one constructed inside
    // OnInitGameEngine is not bound by this call.
    m_view = CGameFrameView::m_pGameFrameView;
    m_engine = CGameFrameEngine::m_pGameFrameEngine;
    if (m_engine == nullptr || !m_engine->CreateGameFrameEngine(m_kernel.get())) return false;
    if (m_view == nullptr || !StartGameClient()) return false;
    // This comes last because the room may answer once it knows the game is ready; by now the
    // engine is initialised, the view is built and the message gate is open.
    return m_kernel->CreateConnect();
}

bool ClientKernelSink::StartGameClient() {
    engine::log::info("StartGameClient");
    // Raised before the view is built, so a message relayed while CreateGameViewWnd runs already
    // gets through.
    m_started = true;
    return m_view != nullptr && m_view->CreateGameViewWnd();
}

bool ClientKernelSink::CloseGameClient() {
    engine::log::info("CloseGameClient");
    // Only the gate closes; the engine and view stay bound until ResetGameFrameService.
    m_started = false;
    return true;
}

bool ClientKernelSink::ResetGameClient() {
    engine::log::info("ResetGameClient");
    return m_engine && m_engine->OnResetGameEngine();
}

bool ClientKernelSink::ResetGameFrameService() {
    engine::log::info("ResetGameFrameService");
    m_engine = nullptr;
    m_view = nullptr;
    return true;
}

bool ClientKernelSink::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    if (CGameFrameView* current = view()) current->OnNotifyMsg(type, text);
    return true;
}

void ClientKernelSink::OnEventUserEnter(IClientUserItem* user, bool watching) {
    engine::log::debug("OnEventUserEnter");
    // A watcher takes no place in the view's seat table. For a player the seat is filled before
    // the engine is told, so the engine's handler can already find the user there.
    if (!watching)
        if (CGameFrameView* current = view()) current->SetClientUserItem(viewSeat(user->GetChairID()), user);
    if (m_engine) m_engine->OnEventUserEnter(user, watching);
}

void ClientKernelSink::OnEventUserLeave(IClientUserItem* user, bool watching) {
    engine::log::debug("OnEventUserLeave");
    // The seat is emptied first, so the engine's handler must use the user it is handed, not look
    // it up in the view. The user must still carry the chair it is leaving.
    if (!watching)
        if (CGameFrameView* current = view()) current->SetClientUserItem(viewSeat(user->GetChairID()), nullptr);
    if (m_engine) m_engine->OnEventUserLeave(user, watching);
}

void ClientKernelSink::OnEventUserScore(IClientUserItem* user, bool watching) {
    if (m_engine) m_engine->OnEventUserScore(user, watching);
}

void ClientKernelSink::OnEventUserStatus(IClientUserItem* user, bool watching) {
    if (m_engine) m_engine->OnEventUserStatus(user, watching);
}

void ClientKernelSink::OnEventUserAttrib(IClientUserItem*, bool) {
    engine::log::debug("OnEventUserAttrib");
}
void ClientKernelSink::OnEventCustomFace(IClientUserItem*, bool) {
    engine::log::debug("OnEventCustomFace");
}

bool ClientKernelSink::OnEventSocket(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                                     std::size_t size) {
    // Before the start and after the close every relayed message is swallowed.
    if (!m_started) return true;
    // The engine's own answer is returned, and a missing engine counts as not taken.
    if (main == room_cmd::kMainGame) return m_engine && m_engine->OnEventGameMessage(sub, data, size);
    // Reported as taken, though the engine's OnEventInsureMessage is not called.
    if (main == room_cmd::kMainInsure) return true;
    if (main != room_cmd::kMainGameFrame) return false;
    switch (sub) {
    case frame_cmd::kSubSystemMessage: {
        room_records::SystemMessage message;
        // A null pointer is read as an empty message whatever size came with it. A record that
        // cannot be read is reported as not taken.
        if (!room_records::readSystemMessage({data, data ? size : 0}, message)) return false;
        return OnNotifyMsg(message.type, message.text);
    }
    case frame_cmd::kSubMatchInfo:
    case frame_cmd::kSubMatchWaitTip:
    case frame_cmd::kSubMatchResult:
        // Match screens are not part of this client; the messages are taken and not shown.
        engine::log::debug("match message {}", sub);
        return true;
    default: return false;
    }
}

bool ClientKernelSink::OnEventProcess(std::uint16_t, std::uint16_t, const std::uint8_t*, std::size_t) {
    engine::log::debug("OnEventProcess");
    return false;
}

bool ClientKernelSink::OnEventLookonMode(const std::uint8_t* data, std::size_t size) {
    engine::log::debug("OnEventLookonMode");
    return m_engine && m_engine->OnEventLookonMode(data, size);
}

bool ClientKernelSink::OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                           std::size_t size) {
    engine::log::debug("OnEventSceneMessage");
    return m_engine && m_engine->OnEventSceneMessage(gameStatus, watching, data, size);
}

bool ClientKernelSink::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) {
    if (m_engine == nullptr) return false;
    // The view keeps 16-bit clocks, so the seconds must not exceed 65535. The engine gets the full
    // value, and its answer decides whether the clock goes on.
    if (CGameFrameView* current = view()) current->SetUserClock(viewSeat(chair), static_cast<std::uint16_t>(seconds));
    return m_engine->OnEventGameClockInfo(chair, seconds, clockID);
}

bool ClientKernelSink::OnEventGameClockKill(std::uint16_t chair) {
    engine::log::debug("OnEventGameClockKill");
    if (m_engine == nullptr) return false;
    // The invalid chair stands for every seat and is tested before the conversion, which is meant
    // for real chairs. The engine receives the chair unconverted.
    if (CGameFrameView* current = view())
        current->SetUserClock(chair == kInvalidChair ? CGameFrameView::kAllSeats : viewSeat(chair), 0);
    return m_engine->OnEventGameClockKill(chair);
}

bool ClientKernelSink::OnGameOptionChange() {
    engine::log::debug("OnGameOptionChange");
    return true;
}
