#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile goldenFlowerProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
        goldenFlowerProfile(),
    };
    return profiles;
}

} // namespace test
