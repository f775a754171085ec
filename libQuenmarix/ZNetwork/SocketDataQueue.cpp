#include "libQuenmarix/ZNetwork/SocketDataQueue.h"

#include "engine/core/Log.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include <memory>

CSocketDataQueue& CSocketDataQueue::GetInstance() {
    // Never destroyed: a receive thread may still push while the process exits.
    static CSocketDataQueue* const instance = new CSocketDataQueue();
    return *instance;
}

CTCPSocket* CSocketDataQueue::find(std::int32_t registryId) const {
    const auto found = m_registry.find(registryId);
    return found == m_registry.end() ? nullptr : found->second;
}

void CSocketDataQueue::push(std::int32_t registryId, SocketEventKind kind, std::span<const std::uint8_t> data,
                            std::int32_t code) {
    {
        const std::scoped_lock lock(m_mutex);
        if (!find(registryId)) return;
        m_items.push_back({registryId, kind, std::vector<std::uint8_t>(data.begin(), data.end()), code});
        m_queuedBytes += data.size();
        m_receivedBytes += data.size();
    }
    m_queued.notify_all();
}

void CSocketDataQueue::post() {
    while (true) {
        tagSocketDataItem item;
        CTCPSocket* socket = nullptr;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_items.empty()) return;
            item = std::move(m_items.front());
            m_items.pop_front();
            m_queuedBytes -= item.data.size();
            socket = find(item.registryId);
        }
        if (!socket) return;
        switch (item.kind) {
        case SocketEventKind::Closed: socket->CloseSocket(kShutNormal); break;
        case SocketEventKind::Error: socket->OnSocketNotifyErr(item.code); break;
        case SocketEventKind::Data: socket->OnSocketNotifyRead(item.data); break;
        }
    }
}

void CSocketDataQueue::resetData() {
    std::deque<tagSocketDataItem> taken;
    {
        const std::scoped_lock lock(m_mutex);
        taken.swap(m_items);
        m_queuedBytes = 0;
    }
    for (const tagSocketDataItem& item : taken) {
        CTCPSocket* socket = nullptr;
        {
            const std::scoped_lock lock(m_mutex);
            socket = find(item.registryId);
        }
        if (socket) socket->CloseSocket();
    }
}

void CSocketDataQueue::resetAllSocket() {
    engine::log::warning("dropping every queued socket event after a broken frame");
    resetData();
}

void CSocketDataQueue::discardAll() {
    const std::scoped_lock lock(m_mutex);
    m_items.clear();
    m_queuedBytes = 0;
}

std::int32_t CSocketDataQueue::registerSocket(CTCPSocket* socket) {
    const std::scoped_lock lock(m_mutex);
    const std::int32_t id = m_nextId++;
    m_registry[id] = socket;
    return id;
}

void CSocketDataQueue::unregisterSocket(std::int32_t registryId) {
    const std::scoped_lock lock(m_mutex);
    m_registry.erase(registryId);
}

bool CSocketDataQueue::waitForEvents(std::size_t events, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_queued.wait_for(lock, timeout, [&] { return m_items.size() >= events; });
}

bool CSocketDataQueue::waitForBytes(std::size_t bytes, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_queued.wait_for(lock, timeout, [&] { return m_queuedBytes >= bytes; });
}

std::size_t CSocketDataQueue::queuedEvents() const {
    const std::scoped_lock lock(m_mutex);
    return m_items.size();
}

std::uint64_t CSocketDataQueue::receivedBytes() const {
    const std::scoped_lock lock(m_mutex);
    return m_receivedBytes;
}

bool CSocketDataQueue::waitForReceived(std::uint64_t total, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_queued.wait_for(lock, timeout, [&] { return m_receivedBytes >= total; });
}
