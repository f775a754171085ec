// The log-on server's address, kept apart from the facade: finding it reads resources and settings.
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Logon/LogonAddress.h"

namespace {

logon::ServerAddress& logonAddress() {
    static logon::ServerAddress address{logon::kDefaultLogonHost, logon::kDefaultLogonPort};
    return address;
}

} // namespace

const std::string& getIP() {
    return logonAddress().host;
}
std::uint16_t getPort() {
    return logonAddress().port;
}
std::uint32_t getGameVersion() {
    return CGPlazaCenter::kGameVersion;
}
void setLoginInfo() {
    logonAddress() = logon::loadLogonAddress();
}
