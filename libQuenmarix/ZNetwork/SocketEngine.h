#pragma once

#include "libQuenmarix/Wire/Substitution.h"
#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include <filesystem>
#include <memory>
#include <vector>

/// The pool of connections and the network heart-beat. Main thread only.
///
///     ITCPSocket* socket = CMSocketEngine::GetInstance()->CreateTCPSocket();
///     socket->SetTCPSocketSink(this);
///     if (socket->Connect(host, port) == 0) socket->SendData(kMain, kSub, encodeRecord(request));
///     ...                                   // every frame: CMSocketEngine::GetInstance()->HeartBeat(delta)
///     socket->CloseSocket();
///     CMSocketEngine::GetInstance()->releaseTCPSocket(socket);
///
/// Connection objects are never destroyed while the engine lives: a released one goes to the pool and is handed out
/// again, so a receiver may close or release its socket from inside any of its events.
class CMSocketEngine {
public:
    CMSocketEngine();
    /// Closes every connection without telling the receivers, and drops every queued event.
    ~CMSocketEngine();
    CMSocketEngine(const CMSocketEngine&) = delete;
    CMSocketEngine& operator=(const CMSocketEngine&) = delete;

    /// The one engine, made on first use.
    static CMSocketEngine* GetInstance();
    /// Drops every queued event and destroys the engine with all its connections. Called from inside an event, it
    /// waits until the heart-beat that delivered the event has finished.
    static void Release();

    /// A connection, idle: one from the pool if there is one, else a new one.
    ITCPSocket* CreateTCPSocket();
    /// Takes the receiver away and puts the connection back in the pool; it stays connected if it was (its data is
    /// then dropped and its close reports nothing), so close it first. 1 for null or a socket in use, 0 otherwise.
    int releaseTCPSocket(ITCPSocket* socket);
    /// Delivers every queued socket event. The delta is not used: the engine's schedule calls this 60 times a second.
    void HeartBeat(float delta);

    /// The tables every connection substitutes with; the built-in ones unless a deployment replaced them.
    const SubstitutionTables& substitutionTables() const { return m_tables; }
    /// Takes effect for every connection's next frame.
    void SetSubstitutionTables(const SubstitutionTables& tables) { m_tables = tables; }

    std::size_t socketsInUse() const { return m_inUse.size(); }
    std::size_t socketsPooled() const { return m_pool.size(); }

private:
    SubstitutionTables m_tables;
    std::vector<std::unique_ptr<CTCPSocket>> m_owned;
    std::vector<CTCPSocket*> m_inUse;
    std::vector<CTCPSocket*> m_pool;
    bool m_beating = false;
    bool m_releaseWanted = false;
};

/// Installs the tables of a 512-byte file (send table, then receive table) in the engine. A file that cannot be read,
/// is not 512 bytes or holds a table that is not a permutation is refused with a log line, and the tables in use stay.
bool installSubstitutionFile(const std::filesystem::path& path);
/// The same for the file that the deployment setting `substitution_table` names; without the setting the built-in
/// tables stay. The application calls it once at start, before the first connection.
bool installConfiguredSubstitution();
