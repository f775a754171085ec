#include "Classes/Services/TextJump.h"
#include "tests/services/ServicesFixture.h"

namespace test {
namespace {

class TextJumpTest : public ServicesTest {
protected:
    /// Which characters stand above their line now.
    std::vector<bool> hopping() const {
        std::vector<bool> up;
        const float base = m_jump->container()->getContentSize().height / 2;
        for (const auto& character : m_jump->characters())
            up.push_back(character->getPositionY() > base + 0.5f);
        return up;
    }

    engine::Ref<TextJump> m_jump;
};

TEST_F(TextJumpTest, CharactersHopOneAfterAnotherAndAWaveIsNotRestartedMidway) {
    m_jump = TextJump::create("正在匹配", 40, "");
    m_jump->setPosition(960, 540);
    m_scene->addChild(m_jump);
    step(kFrame);
    ASSERT_EQ(m_jump->characters().size(), 4u);
    float x = 0;
    for (const auto& character : m_jump->characters()) {
        EXPECT_FLOAT_EQ(character->getPositionX(), x);
        x += character->getContentSize().width;
    }
    // Hops start 0.1, 0.2, 0.3 and 0.4 s after layout and last 0.2 s.
    step(0.15f);
    EXPECT_EQ(hopping(), (std::vector{true, false, false, false}));
    step(0.1f);
    EXPECT_EQ(hopping(), (std::vector{true, true, false, false}));
    // Set again while the wave runs: the layout is redone, the wave goes on as it was.
    m_jump->setString("正在匹配");
    step(0.1f);
    EXPECT_EQ(hopping(), (std::vector{false, true, true, false}));
    step(0.4f);
    EXPECT_EQ(hopping(), (std::vector{false, false, false, false}));
    // The wave has ended, so the next text starts a new one.
    m_jump->setString("正在匹配");
    step(0.15f);
    EXPECT_EQ(hopping(), (std::vector{true, false, false, false}));
}

TEST_F(TextJumpTest, AShorterTextDropsTheCharactersAtTheEnd) {
    m_jump = TextJump::create("匹配中...", 40, "");
    m_scene->addChild(m_jump);
    step(kFrame);
    ASSERT_EQ(m_jump->characters().size(), 6u);
    m_jump->setString("匹配中");
    step(kFrame);
    ASSERT_EQ(m_jump->characters().size(), 3u);
    EXPECT_EQ(m_jump->container()->getChildrenCount(), 3u);
    EXPECT_EQ(m_jump->characters()[2]->getString(), "中");
}

} // namespace
} // namespace test
