#pragma once

#include "standin/core/Connection.h"
#include "standin/core/Ledger.h"
#include "standin/core/Packet.h"
#include "standin/core/Server.h"
#include "standin/core/StandinData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace standin {

/// The log-on server: version check, log-on and registration with the room list, and every user service of the
/// lobby. It answers each request on the connection it came on and leaves closing to the client, which closes once
/// it has read the reply that ends the conversation. Refusals use the protocol's failure replies.
class LogonServer : public ConnectionHandler {
public:
    LogonServer(Server& server, Ledger& ledger, StandinData data);

    std::uint16_t listen(std::uint16_t port = 0);
    std::uint16_t port() const { return m_port; }

    /// The listed rooms; a room server sets the port of the rooms it serves.
    std::vector<RoomEntry>& rooms() { return m_data.rooms; }
    /// Who is in a room now, by server ID; the list adds it to the room's own figure from the data file.
    void setPresentCount(std::function<std::uint32_t(std::uint16_t serverId)> count) { m_present = std::move(count); }
    const StandinData& data() const { return m_data; }
    /// The dynamic password issued at the user's last log-on; empty when not logged on.
    std::string dynamicPassword(std::uint32_t userId) const;
    /// Counts every request by (main, sub), for tests.
    std::size_t requests(std::uint16_t main, std::uint16_t sub) const;

    void onFrame(Connection& connection, TCP_Command command, std::span<const std::uint8_t> payload) override;

private:
    using Payload = std::span<const std::uint8_t>;

    void onLogon(Connection& connection, std::uint16_t sub, Payload payload);
    void onService(Connection& connection, std::uint16_t main, std::uint16_t sub, Payload payload);
    void onBank(Connection& connection, std::uint16_t sub, Payload payload);
    void onDaily(Connection& connection, std::uint16_t sub, Payload payload);
    void onAccount(Connection& connection, std::uint16_t sub, Payload payload);
    void onPlatform(Connection& connection, std::uint16_t sub, Payload payload);

    void logonSucceeded(Connection& connection, Account& account);
    void logonFailed(Connection& connection, std::string_view text);
    /// The signed-in user named by a request with a password digest, or null after the failure reply `sub`.
    Account* userByDigest(std::uint32_t userId, std::string_view digest);
    Account* userByDynamicPassword(std::uint32_t userId, std::string_view dynamicPassword);
    /// A user who is logged on (has a dynamic password).
    Account* signedIn(std::uint32_t userId);
    std::int64_t today() const;
    struct CivilDay {
        int year = 0, month = 0, day = 0;
    };
    CivilDay civilToday() const;
    /// A new month starts the month sign-in afresh.
    void forgetOtherMonth(Account& account) const;
    /// What the month sign-in that makes `signedDays` brings.
    Score monthReward(std::size_t signedDays) const;
    /// The month sign-in's record as the client lays it out.
    Packet monthRecord(const Account* account) const;

    Server& m_server;
    Ledger& m_ledger;
    StandinData m_data;
    std::function<std::uint32_t(std::uint16_t)> m_present;
    std::uint16_t m_port = 0;
    std::map<std::uint32_t, std::string> m_dynamicPasswords;
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> m_requests;
};

} // namespace standin
