#pragma once

#include "libQuenmarix/Storage/ServerListData.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// The options of one game kind, as the room client reads them.
class CParameterGame {
public:
    static constexpr std::size_t kProcessNameChars = 15;

    CParameterGame() { DefaultParameter(); }
    virtual ~CParameterGame() = default;

    void LoadParameter() {}
    void SaveParameter() {}
    void DefaultParameter();

    std::uint16_t m_wIntermitLimit = 0;
    std::uint8_t m_cbIntermitFlag = 0;
    std::uint16_t m_wFleeLimit = 5000;
    std::uint8_t m_cbFleeFlag = 0;
    std::int32_t m_lScoreUpper = 2147483647;
    std::int32_t m_lScoreLower = -2147483646;
    std::uint8_t m_cbScoreFlag = 0;
    /// The kind's name up to its first "." and at most 15 characters.
    std::string m_szProcessName;
};

/// The options of one room, set by the lobby's room view before it sends the user rule request.
class CParameterServer {
public:
    CParameterServer() { DefaultParameter(); }
    virtual ~CParameterServer() = default;

    void LoadParameter() {}
    void SaveParameter() {}
    void DefaultParameter();

    std::uint8_t m_cbTakePassword = 0;
    std::string m_szPassword; ///< at most 32 bytes; unhashed, as the room server expects it
};

/// The room client's options, with one `CParameterGame` per kind and one `CParameterServer` per room.
class CParameterGlobal {
public:
    static CParameterGlobal* shared();
    static void purge();

    CParameterGlobal() { DefaultParameter(); }
    virtual ~CParameterGlobal() = default;

    void LoadParameter() {}
    void SaveParameter() {}
    void DefaultParameter();

    CParameterGame* GetParameterGame(const tagGameKind& kind);
    CParameterServer* GetParameterServer(const tagGameServer& server);

    std::uint8_t m_cbInviteMode = 0;
    /// 0 all, 1 drop disliked users, 2 friends only.
    std::uint8_t m_cbMessageMode = 0;
    std::uint8_t m_bLimitDetest = 0;
    std::uint8_t m_cbRuleFlags = 0;
    std::uint8_t m_bNotifyUserInOut = 0;
    std::uint8_t m_bNotifyFriendCome = 1;

private:
    std::map<std::uint16_t, std::unique_ptr<CParameterGame>> m_games;
    std::map<std::uint16_t, std::unique_ptr<CParameterServer>> m_servers;
};

/// The password of the room being entered; empty until the lobby sets it.
class CGameSeverRoom {
public:
    static std::string& getInstance();
};

/// The password of the locked table the player sits at.
class CTablePassword {
public:
    static std::string& getInstance();
};
