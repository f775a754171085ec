/*
 * Keeps the room client's options and the two passwords in objects reached through the engine's
 * singletons. Option objects are made on the first request for a kind or room ID and handed out
 * again afterwards, so a field changed through one returned pointer is seen by the next caller.
 */
#include "libQuenmarix/Storage/RoomParameters.h"

#include "libQuenmarix/Storage/TextField.h"

#include "engine/core/Singleton.h"

namespace {

// A type of its own, because the singleton is chosen by type: two plain strings would ask for the
// same one.
struct RoomPassword {
    std::string text;
};
struct TablePassword {
    std::string text;
};

} // namespace

void CParameterGame::DefaultParameter() {
    m_wIntermitLimit = 0;
    m_cbIntermitFlag = 0;
    m_wFleeLimit = 5000;
    m_cbFleeFlag = 0;
    m_lScoreUpper = 2147483647;
    m_lScoreLower = -2147483646;
    m_cbScoreFlag = 0;
}

void CParameterServer::DefaultParameter() {
    m_cbTakePassword = 0;
    m_szPassword.clear();
}

CParameterGlobal* CParameterGlobal::shared() {
    return &engine::singleton<CParameterGlobal>();
}

void CParameterGlobal::purge() {
    engine::destroySingleton<CParameterGlobal>();
}

void CParameterGlobal::DefaultParameter() {
    m_cbInviteMode = 0;
    m_cbMessageMode = 0;
    m_bLimitDetest = 0;
    m_cbRuleFlags = 0;
    m_bNotifyUserInOut = 0;
    m_bNotifyFriendCome = 1;
}

CParameterGame* CParameterGlobal::GetParameterGame(const tagGameKind& kind) {
    auto& slot = m_games[kind.kindId];
    if (!slot) {
        slot = std::make_unique<CParameterGame>();
        // Without a "." the search gives npos and the whole name stays; "abc.exe" gives "abc". The
        // name is set only when the entry is made.
        const std::string_view name = std::string_view(kind.processName).substr(0, kind.processName.find('.'));
        slot->m_szProcessName = std::string(storage::prefixChars(name, CParameterGame::kProcessNameChars));
    }
    return slot.get();
}

CParameterServer* CParameterGlobal::GetParameterServer(const tagGameServer& server) {
    auto& slot = m_servers[server.serverId];
    if (!slot) slot = std::make_unique<CParameterServer>();
    return slot.get();
}

std::string& CGameSeverRoom::getInstance() {
    return engine::singleton<RoomPassword>().text;
}

std::string& CTablePassword::getInstance() {
    return engine::singleton<TablePassword>().text;
}
