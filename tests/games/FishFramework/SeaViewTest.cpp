// The sea view on the built pack, without a screen: the order its nets are drawn in, and the one picture that the
// fish of small kinds share.

#include "Classes/Games/FishFramework/SeaView.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "tests/kit/KitFixture.h"

#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace fish {
namespace {

// A sea view wired to the fish store as the game wires it, over singletons that are made anew for
// each test.
class FishSea : public test::KitTest {
protected:
    FishSea() {
        // A record left by an earlier test goes first; screen and game kind are then set before
        // the sea is created.
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1366, 768};
        gameData().m_nGameKind = kGameVeveredi;
        m_sea = FishSeaView::create("veveredi_res/");
        C3DFishRender::getInstance()->setObserver(m_sea.get());
        // Hit sizes come from the sea's pictures. The callback holds this fixture, so the store
        // must not outlive it; the destructor destroys it.
        C3DFishRender::getInstance()->setKindSize([this](std::int32_t kind) { return m_sea->kindSize(kind); });
    }
    ~FishSea() override {
        // The observer is taken off first, so that the store no longer reports to a sea that is
        // being emptied. The sea itself is released after this body, with the member.
        C3DFishRender::getInstance()->setObserver(nullptr);
        m_sea->clear();
        C3DNetRender::destroyInstance();
        C3DFishRender::destroyInstance();
        C3DGameDataHelper::destroyInstance();
    }

    // Positions in drawing order: the last one lies on top.
    std::vector<engine::Vec2> netsDrawn() const {
        std::vector<engine::Vec2> at;
        for (const auto& member : m_sea->nets().members())
            at.push_back(member.at);
        return at;
    }

    engine::Ref<FishSeaView> m_sea;
};

TEST_F(FishSea, ANewNetIsDrawnOverTheOlderOnesAlsoWhenItTakesAParkedOnesPlace) {
    C3DNetRender& nets = *C3DNetRender::getInstance();
    nets.showNet({100, 100}, 0);
    // The first net is now 0.4 s old, the second starts fresh. After the next 0.4 s the first has
    // ended while the second still shows.
    nets.step(0.4f);
    nets.showNet({200, 100}, 0);
    nets.showNet({300, 100}, 8); // a kind that shows nothing
    m_sea->draw(0);
    EXPECT_EQ(netsDrawn(), (std::vector<engine::Vec2>{{100, 100}, {200, 100}}));

    // The first net ends and the next one takes its place in the pool: it is drawn last all the same.
    nets.step(0.4f);
    // Two more nets of different kinds, so one of them lands in the place set free by the first.
    nets.showNet({400, 100}, 1);
    nets.showNet({500, 100}, 0);
    m_sea->draw(0);
    EXPECT_EQ(netsDrawn(), (std::vector<engine::Vec2>{{200, 100}, {400, 100}, {500, 100}}));
    // In order these are the nets of kinds 0, 1 and 0, so the outer two share a picture and the
    // middle one has its own.
    const auto& drawn = m_sea->nets().members();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(drawn[1].picture, drawn[0].picture) << "a net shows its bullet kind's picture";
    EXPECT_EQ(drawn[2].picture, drawn[0].picture);
    EXPECT_GT(drawn[0].scale, 0);
}

/// The visible sprites under a node, each with its picture.
void sprites(const engine::Node& node, std::vector<const engine::Sprite*>& found) {
    // A hidden node hides its whole subtree, so its children are not visited.
    if (!node.isVisible()) return;
    // A sprite without a texture draws nothing and is skipped, but its children are still
    // searched.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getTexture())
        found.push_back(sprite);
    for (const auto& child : node.getChildren())
        sprites(*child, found);
}

TEST_F(FishSea, FishOfSmallKindsDrawFromOnePictureAndAreStillCalledByTheirOwn) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    // Both kinds' frames must be in the cache before fish of those kinds are added.
    for (const int kind : {34, 35})
        ASSERT_TRUE(cache.addSpriteFramesWithFile("fish_texture/FISH_" + std::to_string(kind) + ".plist"));
    C3DFishRender& store = *C3DFishRender::getInstance();
    // Taken before any fish is drawn, to compare with the sizes afterwards.
    const engine::Size own = cache.getSpriteFrameByName("FISH34_01.png")->getOriginalSize();
    // Two fish of kind 34 around one of 35: they must share a texture both within a kind and
    // across kinds.
    for (const int kind : {34, 35, 34})
        store.addFish(kind, kind, kind, {400, 300}, 90, 0, true, -1, -1);
    m_sea->draw(0);
    std::vector<const engine::Sprite*> shown;
    sprites(*m_sea, shown);
    std::vector<const engine::Sprite*> fish;
    // The sea shows other sprites too; the fish are picked out by the file name their picture
    // reports.
    for (const auto* sprite : shown)
        if (sprite->describePicture().find("fish_texture/FISH_3") != std::string::npos) fish.push_back(sprite);
    ASSERT_EQ(fish.size(), 3u);
    EXPECT_EQ(fish[0]->getTexture(), fish[1]->getTexture());
    EXPECT_EQ(fish[0]->getTexture(), fish[2]->getTexture());
    int ownAtlas = 0;
    for (const auto* sprite : fish)
        ownAtlas += sprite->describePicture().ends_with("fish_texture/FISH_34.pvr.ccz");
    // The two fish of kind 34 still report their own atlas, although the texture they draw from is
    // shared with kind 35.
    EXPECT_EQ(ownAtlas, 2);
    // The frame keeps its size and the fish its hit box.
    EXPECT_EQ(m_sea->kindSize(34), own);
    EXPECT_EQ(fish[0]->getContentSize(), own);
}

TEST_F(FishSea, AGroupsLockButtonOnItsMiddleMemberIsDrawnAndTakesTheTap) {
    gameData().m_nGameKind = kGameRavivuru;
    gameData().m_bLockMode = true;
    C3DFishRender& store = *C3DFishRender::getInstance();
    C3DFish* group = store.addFish(24, 3, 77, {0, 0}, 0, 0, true, -1, -1);
    ASSERT_NE(group, nullptr);
    // Set by hand, as no refresh runs in this test to bring the group into view.
    group->m_visible = true;
    group->setPosition({683, 384});
    // Tries a grid of points 4 apart over the screen, since the button sits on a member whose
    // place the test does not know. 77 is the group's id, so a hit on the member has to report the
    // group.
    const auto tapped = [&] {
        for (float x = 0; x < 1366; x += 4)
            for (float y = 0; y < 768; y += 4)
                if (m_sea->lockButtonAt({x, y}) == 77) return true;
        return false;
    };
    m_sea->draw(0);
    EXPECT_TRUE(tapped()) << "the button is on a member, not on the group itself";
    store.setFishLockButtonVisible(false);
    // Drawn again after the switch, so that the answer comes from the new state.
    m_sea->draw(0);
    EXPECT_FALSE(tapped());
}

} // namespace
} // namespace fish
