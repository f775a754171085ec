#pragma once

#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The application-wide receiver of the log-on connection (`CMissionLogonSink`). Every operation returns a success
/// flag; for `OnTCPSocketRead`, false closes the connection.
class IMissionLogonSink {
public:
    virtual bool OnLogonSuccess() = 0;
    virtual bool OnLogonFailure(std::string_view text) = 0;
    virtual bool OnLogonFinish() = 0;
    virtual bool OnUpdateNotify(std::uint8_t flag, std::string_view text) = 0;
    virtual bool OnListFinish() = 0;
    virtual bool OnNotifyMsg(std::string_view text, bool show) = 0;
    virtual bool OnTCPSocketRead(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) = 0;
    virtual bool OnTCPSocketShut(std::uint8_t reason, bool flag) = 0;
    virtual bool OnTCPSocketLink(std::uint16_t socketId, int error) = 0;

protected:
    virtual ~IMissionLogonSink() = default;
};

/// The client of the log-on server. It works connect-per-request: a body is prepared, the connection opened, the
/// body sent on the link event, and the connection closed by the reply that ends the conversation. It sends the
/// log-on requests itself, reads the log-on, room-list and property replies into `CGlobalUserInfo` and
/// `CServerListData`, and hands everything else to its receiver. Main thread only.
class CMissionLogon : public ITCPSocketSink {
public:
    enum class Kind : std::uint8_t { None = 0, Account = 1, MultiKind = 2, WeChat = 3, GameId = 4 };
    static constexpr std::size_t kBufferSize = 2048;

    CMissionLogon();
    ~CMissionLogon() override;
    CMissionLogon(const CMissionLogon&) = delete;
    CMissionLogon& operator=(const CMissionLogon&) = delete;

    static CMissionLogon* GetInstance() { return m_pMissionLogon; }

    /// Stores the address; on first use makes the connection. 1 when a connection object exists.
    int SetIPAddr(std::string_view host, std::uint16_t port);
    void SetMissionSink(IMissionLogonSink* sink) { m_sink = sink; }
    void SetMissionType(Kind kind) { m_kind = kind; }
    Kind GetMissionType() const { return m_kind; }
    ITCPSocket* getTCPSocket() const { return m_socket; }
    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_port; }

    /// Connects for a request of the receiver's (pending kind 0). 1 when the request went out: the connect
    /// succeeded, or the connection was still open and the link event came again. A failed connect is reported to
    /// the receiver as a shut with reason 1 when `reportFailure` is set.
    int activeConnect(bool reportFailure = true);
    /// Closes the connection; always 1.
    int conclueMission();

    int LoginAccount(std::string_view account, std::string_view password);
    int LoginAccount_Mut(std::string_view account, std::string_view password);
    int LoginAccount_WeChat(std::string_view openId, std::string_view unionId, std::uint16_t faceId,
                            std::uint8_t gender, std::string_view nickName);
    int LoginGameID(std::uint32_t gameId, std::string_view password);
    /// Sends (100, 6) on the open connection; 0 without one.
    int sendOnLineCheck();

    /// Room on-line counts: a WORD count, then {WORD server ID, DWORD count} pairs. No reply leads here yet.
    bool OnSocketServerOnline(std::span<const std::uint8_t> data);

    /// The digest of the last log-on or registration password; the success reply copies it into the user record.
    void setKeptDigest(std::string digest) { m_keptDigest = std::move(digest); }

    void OnEventTCPSocketLink(std::uint16_t socketId, int error) override;
    void OnEventTCPSocketShut(std::uint16_t socketId, std::uint8_t reason) override;
    bool OnEventTCPSocketRead(std::uint16_t socketId, TCP_Command command, std::span<const std::uint8_t> data) override;

private:
    int prepareAndConnect(Kind kind, std::span<const std::uint8_t> body);
    int connect(bool reportFailure);
    bool sendPrepared(std::uint16_t sub);

    bool OnSocketMainLogon(std::uint16_t sub, std::span<const std::uint8_t> data);
    bool OnSocketSubLogonSuccess(std::span<const std::uint8_t> data);
    bool OnSocketSubLogonFailure(std::span<const std::uint8_t> data);
    bool OnSocketSubUpdateNotify(std::span<const std::uint8_t> data);
    bool OnSocketMainServerList(std::uint16_t sub, std::span<const std::uint8_t> data);
    bool OnSocketListServer(std::span<const std::uint8_t> data);
    bool OnSocketSubConfigProperty(std::span<const std::uint8_t> data);

    static inline CMissionLogon* m_pMissionLogon = nullptr;

    Kind m_kind = Kind::None;
    std::array<std::uint8_t, kBufferSize> m_buffer{};
    std::uint16_t m_length = 0;
    std::string m_keptDigest;
    std::string m_host;
    std::uint16_t m_port = 0;
    ITCPSocket* m_socket = nullptr;
    IMissionLogonSink* m_sink = nullptr;
};
