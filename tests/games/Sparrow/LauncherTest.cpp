/*
 * Registers the games into a fresh catalogue and checks that this kind has a name there but no
 * engine and no place among the startable kinds, while the driver's own lookup still hands out a
 * factory for it.
 */
#include "Classes/App/Registration.h"
#include "Classes/Games/Sparrow/Messages.h"
#include "Classes/Services/GameCatalogue.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tools/drive/DriverGames.h"

#include <gtest/gtest.h>

namespace {

TEST(SparrowLauncher, TheLauncherCreatesNothingForTheMahjongAndTheDriverAlone) {
    GameCatalogue catalogue;
    registerGames(catalogue);
    EXPECT_EQ(catalogue.nameOf(XZDDSPARROW::kKindID), "xlchsparrow") << "the lobby knows its name";
    EXPECT_EQ(catalogue.createEngine(XZDDSPARROW::kKindID), nullptr);
    const auto kinds = catalogue.startableKinds();
    EXPECT_EQ(std::ranges::count(kinds, XZDDSPARROW::kKindID), 0);

    const drive::EngineFactory* factory = drive::unlistedGame(XZDDSPARROW::kKindID);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(drive::unlistedGame(200), nullptr) << "a kind of the lobby's goes its usual way";
}

} // namespace
