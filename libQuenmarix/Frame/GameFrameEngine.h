#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class IClientKernel;
class IClientKernelSink;

/// What the frame calls on a game.
class IGameFrameEngine {
public:
    virtual ~IGameFrameEngine() = default;

    virtual bool OnInitGameEngine() = 0;
    // A game overrides only the events it acts on; the others are taken as done.
    virtual bool OnResetGameEngine() { return true; }
    virtual bool OnEventGameClockKill(std::uint16_t) { return true; }
    /// False stops the clock.
    virtual bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) { return true; }
    virtual bool OnEventLookonMode(const std::uint8_t*, std::size_t) { return true; }
    /// A game message (main 200); false ends delivery to the game.
    virtual bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) = 0;
    /// The entry snapshot; false ends delivery to the game.
    virtual bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                     std::size_t size) = 0;
    virtual bool OnEventInsureMessage(std::uint16_t, const std::uint8_t*, std::size_t) { return true; }
    virtual void OnEventUserEnter(IClientUserItem*, bool) {}
    virtual void OnEventUserLeave(IClientUserItem*, bool) {}
    virtual void OnEventUserScore(IClientUserItem*, bool) {}
    virtual void OnEventUserStatus(IClientUserItem*, bool) {}
};

/// Base of every game engine. The newest engine is the current one until it is closed or destroyed; views and
/// widgets test `m_pGameFrameEngine` before they send or close.
class CGameFrameEngine : public IGameFrameEngine {
public:
    static inline CGameFrameEngine* m_pGameFrameEngine = nullptr;

    CGameFrameEngine();
    ~CGameFrameEngine() override;
    CGameFrameEngine(const CGameFrameEngine&) = delete;
    CGameFrameEngine& operator=(const CGameFrameEngine&) = delete;

    /// The game leaves: it is stood up and hears no further message.
    virtual void OnCloseGame() = 0;
    virtual bool SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                                  std::string_view name);
    virtual bool SendUserExpression(std::uint32_t targetUserID, std::uint16_t index);

    void setClientKernel(IClientKernel* kernel) { m_pIClientKernel = kernel; }
    void setClientKernelSink(IClientKernelSink* sink) { m_pIClientKernelSink = sink; }
    IClientKernel* GetClientKernel() const { return m_pIClientKernel; }
    /// Keeps the kernel and runs the game's initialisation.
    bool CreateGameFrameEngine(IClientKernel* kernel);
    bool ResetGameFrameEngine() { return OnResetGameEngine(); }
    bool OnGameOptionChange() { return false; }
    void CloseGame();

    bool IsSingleMode() const;
    bool IsLookonMode() const;
    bool IsAllowLookon() const;
    std::uint8_t GetGameStatus() const;
    void SetGameStatus(std::uint8_t status);
    std::uint16_t GetMeChairID() const;
    IClientUserItem* GetMeUserItem() const;
    IClientUserItem* GetTableUserItem(std::uint16_t chair) const;
    IClientUserItem* SearchTableUserItem(std::uint32_t userID) const;
    std::uint16_t SwitchViewChairID(std::uint16_t chair) const;
    /// A game message (main 200) to the room's server; false when nothing was sent.
    bool SendSocketData(std::uint16_t sub);
    bool SendSocketData(std::uint16_t sub, const void* data, std::size_t size);
    bool SendUserReady(const void* data, std::size_t size);
    bool SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour);
    /// Asks the room for another table.
    bool PerformSwitchTable();
    void ActiveGameFrame();
    bool SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds);
    bool KillGameClock(std::uint16_t clockID);
    bool PerformSaveScore(Score) { return false; }
    bool PerformTakeScore(Score, std::string_view) { return false; }

protected:
    IClientKernel* m_pIClientKernel = nullptr;
    IClientKernelSink* m_pIClientKernelSink = nullptr;
};
