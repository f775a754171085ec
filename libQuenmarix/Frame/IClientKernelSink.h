#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class IClientKernel;

/// Where the client kernel sends the game's events: to the running engine and its view.
class IClientKernelSink {
public:
    virtual ~IClientKernelSink() = default;

    virtual IClientKernel* GetClientKernel() = 0;
    virtual bool ResetGameClient() = 0;
    /// No further message reaches the game.
    virtual bool CloseGameClient() = 0;
    virtual bool OnNotifyMsg(std::uint16_t type, std::string_view text) = 0;
    virtual void OnEventUserEnter(IClientUserItem* user, bool watching) = 0;
    virtual void OnEventUserLeave(IClientUserItem* user, bool watching) = 0;
    virtual void OnEventUserScore(IClientUserItem* user, bool watching) = 0;
    virtual void OnEventUserStatus(IClientUserItem* user, bool watching) = 0;
    virtual void OnEventUserAttrib(IClientUserItem* user, bool watching) = 0;
    virtual void OnEventCustomFace(IClientUserItem* user, bool watching) = 0;
    /// The first receiver of every relayed room message; true when it took the message.
    virtual bool OnEventSocket(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data, std::size_t size) = 0;
    virtual bool OnEventProcess(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data, std::size_t size) = 0;
    virtual bool OnEventLookonMode(const std::uint8_t* data, std::size_t size) = 0;
    virtual bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                     std::size_t size) = 0;
    virtual bool OnEventGameClockKill(std::uint16_t chair) = 0;
    /// False stops the clock.
    virtual bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) = 0;
    virtual bool OnGameOptionChange() = 0;
};
