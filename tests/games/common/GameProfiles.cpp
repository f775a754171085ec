/*
 * Gathers the profiles of the single games into the one list over which parameterised tests such
 * as TableVisit run. The makers are declared here by hand instead of through headers, so each
 * needs one definition with exactly this signature, or the test program does not link.
 */
#include "tests/games/common/GameProfile.h"

namespace test {

GameProfile landlordProfile();
GameProfile goldenFlowerProfile();
GameProfile oxNewFourProfile();
GameProfile oxNewTwoProfile();
GameProfile oxCompareAllProfile();
GameProfile oxTableProfile();
GameProfile paiGowProfile();
GameProfile baccaratProfile();
GameProfile twoEightBarProfile();
GameProfile veverediProfile();
GameProfile derovezoProfile();
GameProfile duzorediProfile();
GameProfile ravivuruProfile();
GameProfile zadaduziProfile();
GameProfile slotMachineProfile();
GameProfile goBangProfile();
GameProfile suitTableProfile();
GameProfile forestProfile();
GameProfile sparrowProfile();
GameProfile fowlsBeastsProfile();
GameProfile bumperCarProfile();

const std::vector<GameProfile>& gameProfiles() {
    // Built on the first call, so the list is ready even when a test suite is instantiated during
    // static initialisation, before main runs.
    static const std::vector<GameProfile> profiles{
        landlordProfile(),    goldenFlowerProfile(), oxNewFourProfile(), oxNewTwoProfile(),    oxCompareAllProfile(),
        oxTableProfile(),     veverediProfile(),     derovezoProfile(),  duzorediProfile(),    slotMachineProfile(),
        goBangProfile(),      paiGowProfile(),       baccaratProfile(),  suitTableProfile(),   ravivuruProfile(),
        zadaduziProfile(),    forestProfile(),       sparrowProfile(),   fowlsBeastsProfile(), bumperCarProfile(),
        twoEightBarProfile(),
    };
    return profiles;
}

} // namespace test
