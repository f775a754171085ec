#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"

#include <algorithm>
#include <fstream>
#include <iterator>

CMSocketEngine::CMSocketEngine() : m_tables(SubstitutionTables::builtIn()) {
    // The queue exists before any receive thread.
    CSocketDataQueue::GetInstance();
}

CMSocketEngine::~CMSocketEngine() {
    for (const auto& socket : m_owned) {
        socket->SetTCPSocketSink(nullptr);
        socket->CloseSocket();
    }
    // After the closes: a receive thread may queue one more event until its socket is unregistered.
    CSocketDataQueue::GetInstance().discardAll();
}

CMSocketEngine* CMSocketEngine::GetInstance() {
    return &engine::singleton<CMSocketEngine>();
}

void CMSocketEngine::Release() {
    CMSocketEngine* const engine = engine::existingSingleton<CMSocketEngine>();
    if (engine && engine->m_beating) {
        engine->m_releaseWanted = true;
        return;
    }
    engine::destroySingleton<CMSocketEngine>();
}

ITCPSocket* CMSocketEngine::CreateTCPSocket() {
    CTCPSocket* socket = nullptr;
    if (!m_pool.empty()) {
        socket = m_pool.back();
        m_pool.pop_back();
    } else {
        m_owned.push_back(std::make_unique<CTCPSocket>(m_tables));
        socket = m_owned.back().get();
    }
    m_inUse.push_back(socket);
    return socket;
}

int CMSocketEngine::releaseTCPSocket(ITCPSocket* socket) {
    if (!socket) return 1;
    const auto found = std::find(m_inUse.begin(), m_inUse.end(), socket);
    if (found == m_inUse.end()) return 0;
    socket->SetTCPSocketSink(nullptr);
    m_pool.push_back(*found);
    m_inUse.erase(found);
    return 1;
}

void CMSocketEngine::HeartBeat(float) {
    if (m_beating) return; // a receiver that pumps the network from inside an event gets nothing twice
    m_beating = true;
    CSocketDataQueue::GetInstance().post();
    m_beating = false;
    if (m_releaseWanted) Release();
}

bool installSubstitutionFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto tables = file ? SubstitutionTables::parse(bytes) : std::nullopt;
    if (!tables) {
        engine::log::error("substitution table {} is not two 256-byte permutations; it is not used", path.string());
        return false;
    }
    CMSocketEngine::GetInstance()->SetSubstitutionTables(*tables);
    return true;
}
