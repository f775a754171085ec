#pragma once

#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"

#include <cstdint>

/// What the room client's source files share and nobody else needs.
namespace room_detail {

/// A pending chair of this value means "any chair" and is never shown on a seat.
inline constexpr std::uint16_t kAnyChair = 100;

inline std::uint32_t ownUserID() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    return user ? user->userId : 0;
}

inline CParameterGlobal& globalParameters() {
    return *CParameterGlobal::shared();
}

} // namespace room_detail
