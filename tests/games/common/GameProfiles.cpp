#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
    };
    return profiles;
}

} // namespace test
