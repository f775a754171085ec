#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

class CTCPSocket;

enum class SocketEventKind : std::int32_t {
    Closed = 0,
    Error = 1,
    Data = 2,
};

/// One thing that a receive thread saw.
struct tagSocketDataItem {
    std::int32_t registryId = -1;
    SocketEventKind kind = SocketEventKind::Data;
    std::vector<std::uint8_t> data;
    /// The error code of an `Error` event.
    std::int32_t code = 0;
};

/// The process's one queue of socket events and its registry of connected sockets, guarded by one mutex that is
/// never held while a socket or a receiver is called. Receive threads push; the main thread drains during the
/// heart-beat. It is made before the first receive thread and never destroyed, so it outlives them all.
class CSocketDataQueue {
public:
    static CSocketDataQueue& GetInstance();

    /// Any thread. Dropped when no socket is registered under the id (it was closed meanwhile).
    void push(std::int32_t registryId, SocketEventKind kind, std::span<const std::uint8_t> data = {},
              std::int32_t code = 0);
    /// Main thread: hands every queued event to its socket, in order. An event whose socket is gone is dropped and
    /// ends the pass; the rest waits for the next one.
    void post();
    /// Main thread: takes every queued event and closes each socket that had one (with its stored reason). Ids stay
    /// unique: the counter goes on.
    void resetData();
    /// The same, after a broken frame.
    void resetAllSocket();
    /// Main thread: drops every queued event and closes nothing.
    void discardAll();

    /// Main thread: a new, never reused id for `socket`.
    std::int32_t registerSocket(CTCPSocket* socket);
    void unregisterSocket(std::int32_t registryId);

    /// For tests, benchmarks and the real-time driver: waits until at least `events` events, or events with at least
    /// `bytes` bytes of data, are queued, or until `timeout`. True when they are.
    bool waitForEvents(std::size_t events, std::chrono::milliseconds timeout);
    bool waitForBytes(std::size_t bytes, std::chrono::milliseconds timeout);
    std::size_t queuedEvents() const;
    /// Data bytes queued since the process started, whether handled yet or not. A peer in the same process that
    /// knows what it wrote can wait for them, which keeps runs on stepped time repeatable.
    std::uint64_t receivedBytes() const;
    bool waitForReceived(std::uint64_t total, std::chrono::milliseconds timeout);

private:
    CSocketDataQueue() = default;
    /// Under the mutex.
    CTCPSocket* find(std::int32_t registryId) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<tagSocketDataItem> m_items;
    std::size_t m_queuedBytes = 0;
    std::uint64_t m_receivedBytes = 0;
    std::unordered_map<std::int32_t, CTCPSocket*> m_registry;
    std::int32_t m_nextId = 0;
};
