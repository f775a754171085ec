#pragma once

#include "libQuenmarix/Storage/FixedText.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <cstdint>

/// Service status of a room connection. Room actions are allowed only in service.
enum enServiceStatus : std::uint32_t {
    ServiceStatus_Unknow = 0,   ///< none, or a closed room
    ServiceStatus_Entering = 1, ///< connecting
    ServiceStatus_Validate = 2, ///< log-on sent
    ServiceStatus_RecvInfo = 3, ///< log-on accepted
    ServiceStatus_ServiceIng = 4,
    ServiceStatus_NetworkDown = 5,
};

/// Bits of the server rule that the client looks at.
enum ServerRule : std::uint32_t {
    SR_FORFEND_ROOM_CHAT = 0x02,
    SR_ALLOW_JOIN_PLAYING = 0x10,
    SR_ANONYMOUS = 0x40,  ///< a grouping room: the server seats the players and others show anonymous
    SR_CONFIGURED = 0x80, ///< added by the client once the configuration arrived
};

/// The own user as a room or a kernel knows it.
struct tagUserAttribute {
    std::uint32_t dwUserID = 0;
    std::uint16_t wTableID = kInvalidTable;
    std::uint16_t wChairID = kInvalidChair;
    std::uint32_t dwUserRight = 0;
    std::uint32_t dwMasterRight = 0;
};

/// The room as its configuration describes it.
struct tagServerAttribute {
    std::uint16_t wTableCount = 0;
    std::uint16_t wChairCount = 0;
    std::uint16_t wKindID = 0;
    std::uint16_t wServerID = 0;
    std::uint16_t wServerType = 0;
    std::uint32_t dwServerRule = 0;
    std::uint32_t dwDisabledChair = 0;
    FixedText<32> szServerName;
};

/// User rights that refuse actions.
enum UserRight : std::uint32_t {
    UR_CANNOT_PLAY = 0x01,
    UR_CANNOT_LOOKON = 0x02,
    UR_CANNOT_ROOM_CHAT = 0x08,
};
