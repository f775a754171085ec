#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile oxNewFourProfile();
GameProfile oxNewTwoProfile();
GameProfile oxCompareAllProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
        oxNewFourProfile(),
        oxNewTwoProfile(),
        oxCompareAllProfile(),
    };
    return profiles;
}

} // namespace test
