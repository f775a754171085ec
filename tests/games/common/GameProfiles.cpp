#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile veverediProfile();
GameProfile derovezoProfile();
GameProfile duzorediProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(),
        veverediProfile(),
        derovezoProfile(),
        duzorediProfile(),
    };
    return profiles;
}

} // namespace test
