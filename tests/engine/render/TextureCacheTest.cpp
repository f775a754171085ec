/*
 * Checks that the texture cache hands out one texture per resolved file, keeps count of what it
 * holds, and reports pictures it cannot load. The fixture fills a pack with copies of one small
 * picture, so textures differ by path and not by content. Synchronous loads answer at once, while
 * asynchronous ones deliver when the job queue is drained, in request order and just as long as
 * their owner lives.
 */
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::files;
using engine::textures;

class TextureCache : public test::PackTest {
protected:
    // The picture is encoded through a scratch folder and kept as bytes, so tests can write it
    // again under new names. Half of those bytes make the damaged file: it exists but cannot be
    // decoded.
    TextureCache() {
        const test::TempDir scratch;
        engine::Image picture = test::solidImage(4, 2, {10, 20, 30, 255});
        picture.savePng(scratch.path() / "a.png");
        m_png = scratch.read("a.png");
        m_pack.write("pics/a.png", m_png);
        m_pack.write("pics/b.png", m_png);
        m_pack.write("pics/damaged.png", m_png.substr(0, m_png.size() / 2));
        m_pack.write("FlashScene/pics/a.png", m_png);
    }

    /// Runs the loader's completions, as frames would.
    static void finishLoads() {
        // Goes round again after draining, since a completion may itself have queued more work.
        while (engine::jobs().isBusy()) {
            engine::jobs().waitWhileBusy();
            engine::jobs().drain();
        }
    }

    std::string m_png;
};

TEST_F(TextureCache, SharesATextureByResolvedPath) {
    const engine::Ref<engine::Texture> first = textures().load("pics/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), engine::Size(4, 2));
    EXPECT_EQ(textures().load("pics/./a.png").get(), first.get());
    EXPECT_EQ(textures().load((m_pack.path() / "pics/a.png").string()).get(), first.get());
    EXPECT_NE(textures().load("pics/b.png").get(), first.get());
    EXPECT_EQ(textures().find("pics/a.png"), first.get());
    // Two textures of 4 by 2 pixels at 4 bytes each make 64 bytes; the three spellings of a.png
    // count once.
    EXPECT_EQ(textures().byteSize(), 2 * 4 * 2 * 4u);

    // A search path in front now resolves the same name to another file.
    files().addSearchPath("FlashScene", true);
    const engine::Ref<engine::Texture> other = textures().load("pics/a.png");
    EXPECT_NE(other.get(), first.get());
    // The two from the pack and the one from FlashScene: a new search path changes what a name
    // means but drops no texture.
    EXPECT_EQ(textures().count(), 3u);

    // A file stored where a search path points is found once the store says so, and a name not found is looked for
    // again, not remembered as missing.
    files().addSearchPath((m_pack.path() / "later").string(), true);
    EXPECT_EQ(textures().load("pics/a.png").get(), other.get());
    EXPECT_FALSE(textures().load("pics/late.png"));
    m_pack.write("later/pics/late.png", m_png);
    EXPECT_TRUE(textures().load("pics/late.png"));
    m_pack.write("later/pics/a.png", m_png);
    EXPECT_EQ(textures().load("pics/a.png").get(), other.get()) << "the resolved path is remembered";
    files().changed();
    EXPECT_NE(textures().load("pics/a.png").get(), other.get());
    // The three from before, late.png and the newest a.png; changed() forgets resolved paths, not
    // textures.
    EXPECT_EQ(textures().count(), 5u);
}

TEST_F(TextureCache, EmptyingItLeavesHeldTexturesIntact) {
    const engine::Ref<engine::Texture> held = textures().load("pics/a.png");
    // The returned reference is dropped at once, so the cache alone holds b.png and removeUnused()
    // may let it go.
    textures().load("pics/b.png");
    textures().removeUnused();
    EXPECT_EQ(textures().count(), 1u);
    EXPECT_EQ(textures().find("pics/a.png"), held.get());
    textures().clear();
    EXPECT_EQ(textures().find("pics/a.png"), nullptr);
    EXPECT_EQ(held->size(), engine::Size(4, 2));
    // `held` is still alive, so its address cannot be reused and a different pointer proves a
    // fresh load.
    EXPECT_NE(textures().load("pics/a.png").get(), held.get());
}

TEST_F(TextureCache, MissingAndDamagedPicturesAreReportedOnceAndGiveNull) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(textures().load("pics/none.png"));
        EXPECT_FALSE(textures().load("pics/damaged.png"));
    }
    // A file that exists but cannot be decoded is listed just like one that is absent.
    EXPECT_EQ(files().missing(), (std::set<std::string, std::less<>>{"pics/damaged.png", "pics/none.png"}));
    // Asking whether one is cached is no miss.
    EXPECT_EQ(textures().find("pics/other.png"), nullptr);
    EXPECT_EQ(files().missing().size(), 2u);
}

TEST_F(TextureCache, AsyncLoadsCompleteInRequestOrderCachedAndMissingToo) {
    const engine::Ref<engine::Texture> cached = textures().load("pics/b.png");
    const engine::Owner owner;
    // The raw pointers stay valid because the cache keeps the loaded textures through the test.
    std::vector<std::pair<std::string, engine::Texture*>> done;
    for (const std::string name : {"pics/a.png", "pics/b.png", "pics/none.png", "pics/damaged.png", "pics/a.png"})
        textures().loadAsync(owner, name, [&done, name](engine::Texture* t) { done.emplace_back(name, t); });
    // Even the cached b.png waits, so a caller can rely on its callback running after loadAsync
    // returns.
    EXPECT_TRUE(done.empty()) << "nothing completes inside the call";
    finishLoads();
    ASSERT_EQ(done.size(), 5u);
    const std::vector<std::string> order{"pics/a.png", "pics/b.png", "pics/none.png", "pics/damaged.png", "pics/a.png"};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(done[i].first, order[i]);
    EXPECT_NE(done[0].second, nullptr);
    EXPECT_EQ(done[0].second, done[4].second) << "the second request finds the first one's texture";
    // The cached texture was ready first, yet it is delivered second, behind a.png.
    EXPECT_EQ(done[1].second, cached.get());
    EXPECT_EQ(done[2].second, nullptr);
    EXPECT_EQ(done[3].second, nullptr);
    EXPECT_EQ(files().missing().size(), 2u);
    EXPECT_EQ(textures().find("pics/a.png"), done[0].second);
}

TEST_F(TextureCache, AsyncCompletionEndsWithItsOwner) {
    int calls = 0;
    {
        // The owner goes out of scope while the load is pending, which cancels the callback and
        // not necessarily the load.
        const engine::Owner owner;
        textures().loadAsync(owner, "pics/a.png", [&](engine::Texture*) { ++calls; });
    }
    // Draining the queue gives a leftover callback its chance to run, so a count of zero means
    // something.
    finishLoads();
    EXPECT_EQ(calls, 0);
}

} // namespace
