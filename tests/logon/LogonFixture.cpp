/*
 * Runs a log-on server and a scripted server on one in-process listener object and wires the
 * client to the first, until a test redirects it to the second. Both ends advance only while
 * pumpUntil loops, so a test sends a request and then pumps for its effect. The room list is
 * shared by the whole process, so the destructor ends the conversation and purges it.
 */
#include "tests/logon/LogonFixture.h"

#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include <thread>

namespace logon_test {

LogonTest::LogonTest() {
    std::string error;
    auto data = standin::StandinData::load(standin::StandinData::defaultFile(), error);
    EXPECT_TRUE(data) << error;
    // EXPECT_TRUE records a failed load without leaving, and data is dereferenced below, so an
    // empty set takes its place.
    if (!data) data.emplace();
    standin::ensureDemoAccount(m_ledger, *data);
    m_logonServer = std::make_unique<standin::LogonServer>(m_server, m_ledger, std::move(*data));
    const std::uint16_t port = m_logonServer->listen();
    m_scriptedPort = m_server.listen(m_scripted);
    m_sink.init(&m_logon, {"127.0.0.1", port}, m_memory);
    m_sink.setLobby(&m_lobby);
}

LogonTest::~LogonTest() {
    m_logon.conclueMission();
    CServerListData::purge();
}

void LogonTest::useScripted() {
    m_logon.SetIPAddr("127.0.0.1", m_scriptedPort);
}

bool LogonTest::pumpUntil(const std::function<bool()>& done, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        m_server.poll(m_now);
        CMSocketEngine::GetInstance()->HeartBeat(0);
        // Tested after both ends have moved, once a round, so a predicate may count rounds itself.
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

bool LogonTest::connected() const {
    return m_logon.getTCPSocket() && m_logon.getTCPSocket()->GetSocketStatus() == kSocketConnected;
}

void LogonTest::settle() {
    pumpUntil([this] { return !connected(); });
    // A few more rounds, so that whatever was still in flight is delivered or dropped.
    int quiet = 0;
    // The counter passes 200 on the 201st round.
    pumpUntil([&] { return ++quiet > 200; });
}

void LogonTest::logOnDemo() {
    m_sink.setMissLogon(MissionSink_AccountLogon);
    ASSERT_EQ(m_logon.LoginAccount_Mut("demo", kDemoPassword), 1);
    ASSERT_TRUE(pumpUntil([this] { return m_lobby.lobbyEntered > 0 && !connected(); }));
}

} // namespace logon_test
