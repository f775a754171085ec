#pragma once

#include "libQuenmarix/Wire/Frame.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <thread>

/// Why a connection closed, as its shut event reports it.
enum ShutReason : std::uint8_t {
    /// Closed by either end, by a failed send, or because the receiver refused a frame.
    kShutNormal = 0,
    /// Used by the log-on client for a connect that failed; the transport itself never reports it.
    kShutConnectFailed = 1,
    /// The peer broke the framing: wrong cipher kind, a frame above 16,384 bytes, or too many bytes held.
    kShutFrameError = 4,
};

enum SocketStatus : std::uint8_t {
    kSocketIdle = 0,
    kSocketConnected = 2,
};

/// The receiver of one connection's events. Every call comes on the main thread: the link event inside `Connect`,
/// reads and the shut event during `CMSocketEngine::HeartBeat` (or inside the call that closes the connection).
/// A receiver may close, reconnect or release its socket from any of these calls.
class ITCPSocketSink {
public:
    /// The connection is up and the keep-alive has gone out. `socketId` is the low 16 bits of the descriptor.
    virtual void OnEventTCPSocketLink(std::uint16_t socketId, int error) = 0;
    /// The connection is closed. Comes once for every successful connect, and only then.
    virtual void OnEventTCPSocketShut(std::uint16_t socketId, std::uint8_t reason) = 0;
    /// One complete frame, in arrival order; `data` is valid during the call only. Returning false closes the
    /// connection with reason 0, and no later frame of it is delivered.
    virtual bool OnEventTCPSocketRead(std::uint16_t socketId, TCP_Command command,
                                      std::span<const std::uint8_t> data) = 0;

protected:
    virtual ~ITCPSocketSink() = default;
};

/// One client connection. Made and owned by `CMSocketEngine`; main thread only.
class ITCPSocket {
public:
    /// Sets the receiver (null: none; received frames are then dropped and a close reports nothing). Returns 1.
    virtual int SetTCPSocketSink(ITCPSocketSink* sink) = 0;
    /// `kSocketIdle` or `kSocketConnected`.
    virtual std::uint8_t GetSocketStatus() const = 0;
    /// Closes the connection if there is one, and reports it to the receiver with the stored reason, which then goes
    /// back to 0. Returns 1.
    virtual int CloseSocket() = 0;
    /// Stores the reason, then closes.
    virtual int CloseSocket(std::uint8_t reason) = 0;
    /// Looks the host up (a name or a dotted IPv4 address) and connects, blocking the main thread: at most about 2 s
    /// to connect, after which every send may take up to 75 s. Returns 0 once connected, and the receiver has then
    /// already had its link event and the server its keep-alive. Returns 1 on any failure, with no event and nothing
    /// left open, and 1 when already connected (after a second link event). Without a receiver it fails.
    virtual int Connect(std::string_view host, std::uint16_t port) = 0;
    /// Sends one frame and returns its size (8 + payload), or 0 when not connected or the payload exceeds 16,376
    /// bytes (then nothing is sent). A send that fails or times out closes the connection and returns 0.
    virtual std::uint16_t SendData(std::uint16_t main, std::uint16_t sub) = 0;
    virtual std::uint16_t SendData(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) = 0;

protected:
    virtual ~ITCPSocket() = default;
};

class CSocketDataQueue;

class CTCPSocket final : public ITCPSocket {
public:
    explicit CTCPSocket(const SubstitutionTables& tables);
    /// Closes without telling the receiver.
    ~CTCPSocket() override;
    CTCPSocket(const CTCPSocket&) = delete;
    CTCPSocket& operator=(const CTCPSocket&) = delete;

    int SetTCPSocketSink(ITCPSocketSink* sink) override;
    std::uint8_t GetSocketStatus() const override { return m_status; }
    int CloseSocket() override;
    int CloseSocket(std::uint8_t reason) override;
    int Connect(std::string_view host, std::uint16_t port) override;
    std::uint16_t SendData(std::uint16_t main, std::uint16_t sub) override { return SendData(main, sub, {}); }
    std::uint16_t SendData(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) override;

    /// Main thread: bytes that this connection's receive thread read. Cuts them into frames and delivers them.
    /// 0 when they were dropped (no receiver) or overflowed the buffer, 1 otherwise.
    int OnSocketNotifyRead(std::span<const std::uint8_t> data);
    /// Main thread: the receive thread's read failed with `code`. Logs it; the closed event follows. Returns 1.
    int OnSocketNotifyErr(int code);

    bool IsAlive() const { return m_descriptor >= 0 && m_status == kSocketConnected; }
    int GetSocket() const { return m_descriptor; }
    /// The key of this connection in the socket registry while connected, else -1.
    int registryId() const { return m_registryId; }

private:
    std::uint16_t socketId() const { return static_cast<std::uint16_t>(m_descriptor & 0xFFFF); }
    /// Frames and writes, with no closing on failure.
    bool writeFrame(TCP_Command command, std::span<const std::uint8_t> payload);
    bool writeAll(std::span<const std::uint8_t> bytes);
    /// Undoes a connect that got as far as registering.
    void abandonConnect();
    void closeFrameError(FrameError error, unsigned value);

    const SubstitutionTables& m_tables;
    ITCPSocketSink* m_sink = nullptr;
    int m_registryId = -1;
    int m_descriptor = -1;
    std::uint8_t m_closeReason = kShutNormal;
    std::uint8_t m_status = kSocketIdle;
    /// Counts closes, so that a delivery loop notices when a receiver closed or reconnected its socket.
    std::uint32_t m_generation = 0;
    FrameAssembler m_assembler;
    std::array<std::uint8_t, kMaxFrameSize> m_sendBuffer{};
    /// Reads the descriptor. A close shuts the descriptor down, joins the thread, and only then closes the
    /// descriptor, so that its number cannot be reused while the thread still reads it.
    std::thread m_receiver;
};
