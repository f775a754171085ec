// Leaving a fish game from the lobby's road: the close takes the game's pictures out of the texture cache, the fish
// atlases that its loading scene brought in among them, instead of leaving them to whichever game purges next.

#include "Classes/Games/PathFish/GameTable.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WholeClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pathfish::testing {
namespace {

/// The pictures of a game that the sea, its batteries and its loading scene load.
std::vector<std::string> gamePictures(const GameTable& table) {
    const std::string folder(table.folder);
    std::vector<std::string> pictures{folder + "background/SceneBack0.jpg", folder + "battery/Batteries.png",
                                      "fishframework_effects.png"};
    if (const GameKindEntry* entry = GameCatalogue::instance().find(table.kind))
        for (const PreloadAtlas& atlas : entry->atlases)
            pictures.push_back(atlas.root == PreloadAtlas::Root::Writable
                                   ? (engine::files().writablePath() / atlas.texture).string()
                                   : atlas.texture);
    return pictures;
}

std::vector<std::string> cached(const std::vector<std::string>& pictures) {
    std::vector<std::string> found;
    for (const std::string& picture : pictures)
        if (engine::textures().find(picture)) found.push_back(picture);
    return found;
}

TEST(FishLeaving, TheCloseDropsEveryPictureOfTheGame) {
    for (const GameTable* table : {&kVeveredi, &kDerovezo, &kDuzoredi}) {
        SCOPED_TRACE(table->kind);
        test::TempDir home;
        std::shared_ptr<void> platform;
        auto opened = test::openWholeClient(home.path(), QUENMARIX_PACK_DIR, platform);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::HeadlessClient>>(opened));
        auto client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
        const auto run = [&](std::string_view line) {
            const auto reply = client->driver().execute(line);
            return reply ? reply->line() : std::string();
        };
        ASSERT_EQ(run("logon"), "ok");
        ASSERT_EQ(run(fmt::format("enter {}", table->kind)), "ok");
        EXPECT_EQ(run("step 2"), "ok");
        const std::vector<std::string> pictures = gamePictures(*table);
        ASSERT_GT(pictures.size(), 20u) << "the fish atlases are listed";
        EXPECT_EQ(cached(pictures).size(), pictures.size()) << "at sea, the game's pictures are in";

        for (const char* line : {"tap PanelButtom/Button_exit", "step 0.5", "tap Panel_exit/Button_ok", "step 1"})
            EXPECT_EQ(run(line), "ok") << line;
        EXPECT_EQ(cached(pictures), std::vector<std::string>()) << "none is left after leaving";
        client.reset();
        platform.reset();
    }
}

} // namespace
} // namespace pathfish::testing
