#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile goldenFlowerProfile();
GameProfile oxNewFourProfile();
GameProfile oxNewTwoProfile();
GameProfile oxCompareAllProfile();
GameProfile oxTableProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
        goldenFlowerProfile(),
        oxNewFourProfile(),
        oxNewTwoProfile(),
        oxCompareAllProfile(),
        oxTableProfile(),
    };
    return profiles;
}

} // namespace test
