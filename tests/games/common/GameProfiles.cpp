#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile goldenFlowerProfile();
GameProfile oxNewFourProfile();
GameProfile oxNewTwoProfile();
GameProfile oxCompareAllProfile();
GameProfile oxTableProfile();
GameProfile paiGowProfile();
GameProfile veverediProfile();
GameProfile derovezoProfile();
GameProfile duzorediProfile();
GameProfile slotMachineProfile();
GameProfile goBangProfile();
GameProfile fowlsBeastsProfile();
GameProfile bumperCarProfile();

const std::vector<GameProfile>& gameProfiles() {
    static const std::vector<GameProfile> profiles{
        landlordProfile(), goldenFlowerProfile(), oxNewFourProfile(),   oxNewTwoProfile(),  oxCompareAllProfile(),
        oxTableProfile(),  veverediProfile(),     derovezoProfile(),    duzorediProfile(),  slotMachineProfile(),
        goBangProfile(),   paiGowProfile(),       fowlsBeastsProfile(), bumperCarProfile(),
    };
    return profiles;
}

} // namespace test
