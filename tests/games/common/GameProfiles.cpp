#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile oxTableProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
        oxTableProfile(),
    };
    return profiles;
}

} // namespace test
