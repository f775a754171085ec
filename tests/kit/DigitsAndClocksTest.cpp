/*
 * Checks the bitmap digits and the two clocks that use such art. The digits are cut from one strip
 * and laid out around the node's origin by alignment. MClock shows whatever number it is handed
 * and shakes when that is low, while TurnClock counts down by itself and tells its delegate when
 * the time is up. The tests compare running actions and pictures as well as state, since a shake
 * that is started twice or never stopped shows there.
 */
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/MClock.h"
#include "Classes/Kit/PKCard.h"
#include "Classes/Kit/TurnClock.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace {

using test::KitTest;

class DigitsTest : public KitTest {};

TEST_F(DigitsTest, GlyphsAreCutAndLaidOutByAlignment) {
    const auto font = MBitmapFont::create("rule_aux_clock_num.png", "0123456789", 1);
    m_scene->addChild(font);
    // Positions and cuts are compared in glyph widths, so the test does not depend on the size of
    // the picture.
    const float w = font->glyphWidth();
    ASSERT_GT(w, 0);
    font->setAlignment(BitmapFontAlignment::Centre);
    // Three glyphs centred stand at -w, 0 and w. Each is cut at its index in the character set:
    // '3' at 3 * w, '0' at 0.
    font->setString("305");
    ASSERT_EQ(font->glyphs().size(), 3u);
    EXPECT_FLOAT_EQ(font->glyphs()[0]->getPositionX(), -w);
    EXPECT_FLOAT_EQ(font->glyphs()[1]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(font->glyphs()[2]->getPositionX(), w);
    EXPECT_FLOAT_EQ(font->glyphs()[0]->getTextureRect().x, 3 * w);
    EXPECT_FLOAT_EQ(font->glyphs()[1]->getTextureRect().x, 0);
    EXPECT_FLOAT_EQ(font->getContentSize().width, 3 * w);

    // Changing the alignment lays out the present string again: right puts the last glyph at 0,
    // left the first.
    font->setAlignment(BitmapFontAlignment::Right);
    EXPECT_FLOAT_EQ(font->glyphs()[2]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(font->glyphs()[0]->getPositionX(), -2 * w);
    font->setAlignment(BitmapFontAlignment::Left);
    EXPECT_FLOAT_EQ(font->glyphs()[1]->getPositionX(), w);

    // The pool only grows.
    font->setString("12345");
    // A shorter string hides the four glyphs left over instead of removing them.
    font->setString("7");
    ASSERT_EQ(font->glyphs().size(), 5u);
    EXPECT_TRUE(font->glyphs()[0]->isVisible());
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(font->glyphs()[i]->isVisible());
    // A character outside the set keeps the glyph its place showed.
    font->setString("x");
    EXPECT_FLOAT_EQ(font->glyphs()[0]->getTextureRect().x, 7 * w);
    font->setString("");
    EXPECT_FALSE(font->glyphs()[0]->isVisible());
    EXPECT_FLOAT_EQ(font->getContentSize().width, 0);
}

TEST_F(DigitsTest, ClockShakesFromFiveSecondsDown) {
    const auto clock = MClock::create();
    ASSERT_NE(clock, nullptr);
    m_scene->addChild(clock);
    clock->setPosition(100, 100);
    EXPECT_EQ(picture(clock->face()), "rule_aux_clock.png");
    clock->drawClock(6);
    EXPECT_FALSE(clock->isShaking());
    clock->drawClock(5);
    // Drawing the same second twice must not stack a second shake, hence one running action.
    clock->drawClock(5);
    EXPECT_TRUE(clock->isShaking());
    EXPECT_EQ(clock->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(picture(clock->face()), "rule_aux_clock_shake.png");
    clock->drawClock(0);
    // Zero and numbers below it count as low too, so the clock shakes on.
    clock->drawClock(-1);
    EXPECT_TRUE(clock->isShaking());
    run(0.1f);
    EXPECT_NE(clock->getPositionX(), 100);
    // A number above five ends the shake and brings the calm face back, so one clock can serve
    // turn after turn.
    clock->drawClock(6);
    EXPECT_FALSE(clock->isShaking());
    EXPECT_EQ(clock->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(picture(clock->face()), "rule_aux_clock.png");
    EXPECT_TRUE(engine::files().missing().empty());
}

TEST_F(DigitsTest, ClockOfFramesUsesFramesForBothFaces) {
    // The card atlas has to be loaded first, as the faces below are named as frames and not as
    // files.
    CPKCard::loadCardTextrue();
    const auto clock = MClock::create("card_back_normal.png", "card_back_gray.png", {}, TextureType::Frame);
    m_scene->addChild(clock);
    clock->drawClock(3);
    EXPECT_EQ(picture(clock->face()), "card_back_gray.png");
    clock->stopClock();
    EXPECT_EQ(picture(clock->face()), "card_back_normal.png");
    EXPECT_TRUE(engine::files().missing().empty());
}

class TurnClockTest : public KitTest, public TurnClockDelegate {
protected:
    // Keeps the three values together, so one comparison checks the kind, the seconds and the
    // seat.
    void onClockEvent(int kind, int seconds, int seat) override { m_events.push_back({kind, seconds, seat}); }

    engine::Ref<TurnClock> clock(int seconds) {
        TurnClockLook look{"rule_aux_clock.png", "rule_aux_clock_shake.png", "rule_aux_clock_num.png",
                           "BaseSound/tick.mp3"};
        // Kind 7 and seat 2 mean nothing to the clock; they come back unchanged in the event.
        auto result = TurnClock::create(look, 7, seconds, 2, this);
        m_scene->addChild(result);
        return result;
    }

    std::vector<std::array<int, 3>> m_events;
};

TEST_F(TurnClockTest, CountsDownShakesAtTwoAndExpiresOnce) {
    const auto c = clock(3);
    // The face stays hidden until the first tick.
    EXPECT_FALSE(c->face()->isVisible());
    // Just past the first tick: 3 has become 2, which is already low enough to shake.
    run(1.01f);
    EXPECT_EQ(c->secondsLeft(), 2);
    EXPECT_TRUE(c->face()->isVisible());
    EXPECT_EQ(picture(c->face()), "rule_aux_clock_shake.png");
    EXPECT_EQ(c->getNumberOfRunningActions(), 1u);
    run(2);
    EXPECT_TRUE(c->hasExpired());
    EXPECT_EQ(c->getNumberOfRunningActions(), 0u);
    // The clock has expired at 3 s, but the delegate is told a moment later, within the next half
    // second.
    EXPECT_TRUE(m_events.empty());
    run(0.5f);
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0], (std::array{7, 0, 2}));
    EXPECT_EQ(c->getChildrenCount(), 0u);
    // Once expired the clock stays silent, or a turn could time out twice.
    run(3);
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(TurnClockTest, AClockOfNoSecondsExpiresAtItsFirstTick) {
    const auto c = clock(0);
    // The first tick comes after one second: at 0.9 s nothing has happened, at 1.1 s the clock has
    // expired without counting below zero.
    run(0.9f);
    EXPECT_FALSE(c->hasExpired());
    run(0.2f);
    EXPECT_TRUE(c->hasExpired());
    run(0.5f);
    EXPECT_EQ(m_events.size(), 1u);
}

} // namespace
