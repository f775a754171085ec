// Without deployment settings the driver runs the stand-in's servers itself and points the client at them.

#include "engine/core/Deployment.h"
#include "tests/scenarios/support/ScenarioFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

TEST_F(ScenarioTest, WithoutSettingsTheClientIsPointedAtTheDriversOwnServers) {
    start({});
    const engine::Value& settings = engine::deployment();
    ASSERT_EQ(settings["logon_host"].asString(), "127.0.0.1");
    const int port = settings["logon_port"].asInt();
    ASSERT_GT(port, 0);

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The servers take the connection as they are polled, frame by frame.
    EXPECT_EQ(run("step 0.1"), std::vector<std::string>{"ok"});
    ::close(socket);
}

} // namespace
} // namespace test
