#include "libQuenmarix/Storage/GlobalUnits.h"

#include "libQuenmarix/Storage/TextField.h"
#include "libQuenmarix/Wire/Md5.h"
#include "libQuenmarix/Wire/Utilities.h"

const CGlobalUnits::KindIds CGlobalUnits::kOfferedKinds{200, 104,  27,   20,   122,  120,  11,   6,   1003, 401, 14,
                                                        301, 2007, 2010, 2009, 2013, 2005, 2043, 614, 123,  108, 2030};
const CGlobalUnits::PlayerCounts CGlobalUnits::kOfferedPlayers{3, 100, 4, 2, 100, 100, 100, 5,   6,   2,   100,
                                                               4, 6,   6, 6, 8,   2,   2,   100, 100, 100, 1};

CGlobalUnits* CGlobalUnits::shared() {
    static CGlobalUnits instance;
    return &instance;
}

void CGlobalUnits::init(const KindIds& kindIds, const PlayerCounts& players, std::uint32_t version,
                        std::string_view name, std::uint32_t platformId) {
    m_kindIds = kindIds;
    m_playerCounts = players;
    m_machineId.clear();
    m_gameVersion = version;
    m_gameName = std::string(name);
    m_platformId = platformId;
}

void CGlobalUnits::init(std::uint16_t kindId, std::uint32_t players, std::uint32_t version, std::string_view name,
                        std::uint32_t platformId) {
    m_gameKindId = kindId;
    m_gamePlayers = players;
    m_gameVersion = version;
    m_gameName = std::string(name);
    m_platformId = platformId;
}

std::string CGlobalUnits::GetGameName() const {
    return storage::clipUtf8(m_gameName, kGameNameBytes);
}

void CGlobalUnits::SetMachineID(std::string_view machineId) {
    const std::string_view kept = storage::prefixChars(machineId.substr(0, machineId.find('\0')), kMachineIdChars);
    m_machineId = std::string(kept);
}

void CGlobalUnits::DefaultParameter() {
    m_options = {0, 1, 1, 1, 0, 0, 1, 1};
}

const char* CGlobalUnits::MD5Encrypt(std::string_view text) {
    m_digest = md5(text);
    return m_digest.c_str();
}

std::uint32_t CGlobalUnits::throttle(std::uint32_t& nextAllowed) {
    const std::uint32_t now = CoTimer::getCurrentTime();
    if (static_cast<std::int32_t>(now - nextAllowed) < 0) return now;
    nextAllowed = now + 5000;
    return nextAllowed;
}
