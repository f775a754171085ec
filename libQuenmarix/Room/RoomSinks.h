#pragma once

#include "libQuenmarix/Storage/ClientUserItem.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The lobby's receiver of room events. Every text is UTF-8.
class IServerCenterSink {
public:
    virtual ~IServerCenterSink() = default;

    /// A frame that the room client does not handle itself; false closes the connection.
    virtual bool OnEventTCPSocketReadSink(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                                          std::size_t size) = 0;
    virtual bool OnEventServerInsureMessageSink(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                                                std::size_t size) = 0;
    virtual void onGRRequestFailure(std::string_view text) = 0;
    virtual void OnGRLogonSuccess() = 0;
    virtual void OnGRLogonFailure(std::uint32_t code, std::string_view text) = 0;
    virtual void OnGRLogonFinish() = 0;
    virtual void OnGRUpdateNotify(std::uint8_t flag, std::string_view text) = 0;
    virtual bool OnGRShowInputPassdDlg(std::string_view text) = 0;
    virtual void OnGRConfigColumn() = 0;
    virtual void OnGRConfigServer() = 0;
    virtual void OnGRConfigProperty() = 0;
    virtual void OnGRConfigUserRight() = 0;
    virtual void OnGRConfigFinish() = 0;
    virtual void OnGRUserEnter(IClientUserItem* user) = 0;
    virtual void OnGRUserUpdate(IClientUserItem* user) = 0;
    virtual void OnGRUserDelete(IClientUserItem* user) = 0;
    virtual void OnGFUserInvite(std::string_view text) = 0;
    virtual void OnGFUserInviteFailure(std::string_view text) = 0;
    virtual void OnGFServerClose(std::string_view text) = 0;
    /// Starts the mini-game of the room; false when it could not.
    virtual bool OnGFStartGame() = 0;
    virtual bool OnGFCloseGameClient() = 0;
};

/// Where room chat and system lines are shown: the scrolling system-message bar.
class IChatSink {
public:
    virtual ~IChatSink() = default;

    virtual void InsertSystemChat(std::string_view text) = 0;
    virtual void InsertUserChat(std::string_view sender, std::string_view text, std::uint32_t colour) {
        (void)sender, (void)text, (void)colour;
    }
    virtual void InsertUserChat(std::string_view sender, std::string_view target, std::string_view text,
                                std::uint32_t colour) {
        (void)sender, (void)target, (void)text, (void)colour;
    }
    virtual void InsertExpression(std::string_view sender, std::uint16_t index) { (void)sender, (void)index; }
    virtual void InsertExpression(std::string_view sender, std::string_view target, std::uint16_t index) {
        (void)sender, (void)target, (void)index;
    }
    virtual void InsertWhisperChat(std::string_view sender, std::string_view text, std::uint32_t colour,
                                   bool fromSelf) {
        (void)sender, (void)text, (void)colour, (void)fromSelf;
    }
};

/// The property shop's receiver.
class IPropertySink {
public:
    virtual ~IPropertySink() = default;

    /// The room's property list, as (2, 102) carries it: a count byte and 38 bytes an entry.
    virtual void OnLoadProperty(const std::uint8_t* data, std::size_t size) = 0;
    virtual void OnPropertyBuyResult(bool success, std::string_view text, std::uint16_t propertyIndex) = 0;
};

/// Room messages meant for a text window. Nothing in the client sets one, so what goes there is not shown.
class IStringMessageSink {
public:
    virtual ~IStringMessageSink() = default;

    virtual void InsertSystemString(std::string_view text, int kind) = 0;
};

/// Match messages. Nothing in the client sets one.
class MatchMsgDelegate {
public:
    virtual ~MatchMsgDelegate() = default;

    virtual void OnMatchMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) = 0;
};
