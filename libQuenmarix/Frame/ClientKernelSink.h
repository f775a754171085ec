#pragma once

#include "libQuenmarix/Frame/ClientKernel.h"
#include "libQuenmarix/Frame/IClientKernelSink.h"

#include <memory>

class CGameFrameEngine;
class CGameFrameView;

/// Binds one client kernel, which it owns, to the current game engine and view. Relayed room messages reach the game
/// only between `StartGameClient` and `CloseGameClient`.
class ClientKernelSink final : public IClientKernelSink {
public:
    ClientKernelSink();
    ~ClientKernelSink() override;
    ClientKernelSink(const ClientKernelSink&) = delete;
    ClientKernelSink& operator=(const ClientKernelSink&) = delete;

    IClientKernel* GetClientKernel() override { return m_kernel.get(); }
    CClientKernel* kernel() const { return m_kernel.get(); }
    bool isStarted() const { return m_started; }

    /// Binds the current engine and view, initialises the engine, starts the view and tells the room the game is
    /// ready; false at the first step that fails.
    bool CreateGameFrameService();
    bool StartGameClient();
    bool ResetGameFrameService();

    bool ResetGameClient() override;
    bool CloseGameClient() override;
    bool OnNotifyMsg(std::uint16_t type, std::string_view text) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserScore(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnEventUserAttrib(IClientUserItem* user, bool watching) override;
    void OnEventCustomFace(IClientUserItem* user, bool watching) override;
    bool OnEventSocket(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventProcess(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventLookonMode(const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    bool OnEventGameClockKill(std::uint16_t chair) override;
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) override;
    bool OnGameOptionChange() override;

private:
    /// The bound view while it is still the current one: a view that is a node may be gone after the game closed.
    CGameFrameView* view() const;
    std::uint16_t viewSeat(std::uint16_t chair) const { return m_kernel->SwitchViewChairID(chair); }

    std::unique_ptr<CClientKernel> m_kernel;
    CGameFrameView* m_view = nullptr;
    CGameFrameEngine* m_engine = nullptr;
    bool m_started = false;
};
