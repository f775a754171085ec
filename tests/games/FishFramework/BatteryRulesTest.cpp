#include "Classes/Games/FishFramework/BatteryRules.h"
#include "Classes/Games/FishFramework/Text.h"

#include <gtest/gtest.h>

using namespace fish;

namespace {

TEST(FishBatteries, GunsNeverPointIntoTheirOwnSide) {
    EXPECT_EQ(limitedGunRotation(1, 30), 270); // top row: 30 + 180 = 210
    EXPECT_EQ(limitedGunRotation(1, -30), 90); // 150 would point into the top edge
    EXPECT_EQ(limitedGunRotation(5, 45), 45);
    EXPECT_EQ(limitedGunRotation(5, -120), -90);
    EXPECT_EQ(limitedGunRotation(3, 10), 90);
}

TEST(FishBatteries, TraceGamesStepMultiplesByTheirPlaceValue) {
    struct Step {
        std::int32_t from;
        bool up;
        std::int32_t to;
    };
    for (const Step& s :
         {Step{9, true, 10}, Step{90, true, 100}, Step{900, true, 1000}, Step{10, false, 9}, Step{100, false, 90},
          Step{1000, false, 900}, Step{9900, true, 1}, Step{1, false, 9900}, Step{9500, true, 9900}})
        EXPECT_EQ(steppedMultiple(s.from, s.up, 1, 9900), s.to) << s.from << (s.up ? " up" : " down");
    EXPECT_EQ(cannonStyleOf(99), 0);
    EXPECT_EQ(cannonStyleOf(100), 1);
    EXPECT_EQ(cannonStyleOf(4999), 2);
    EXPECT_EQ(cannonStyleOf(5000), 3);
}

TEST(FishWinBars, SlicesAreBoundedAndNeverDivideByNothing) {
    EXPECT_EQ(winBarSlices(500, 10, 100), 50);
    EXPECT_EQ(winBarSlices(500, 0, 100), 0);
    EXPECT_EQ(winBarSlices(500, -5, 100), 0);
    EXPECT_EQ(winBarSlices(std::int64_t(1) << 60, 1, 40), 40);
}

TEST(FishWinBars, BarsAlternateStackAndSlideDown) {
    WinBarStack stack;
    EXPECT_EQ(stack.add(10, 1), 0u);
    EXPECT_EQ(stack.add(20, 2), 1u);
    EXPECT_EQ(stack.add(30, 3), 2u);
    EXPECT_TRUE(stack.slots()[0]->red);
    EXPECT_FALSE(stack.slots()[1]->red);
    EXPECT_TRUE(stack.slots()[2]->red);
    // A fourth drops the oldest first and goes to the last slot.
    EXPECT_EQ(stack.add(40, 4), 2u);
    EXPECT_EQ(stack.slots()[0]->score, 20);
    EXPECT_EQ(stack.slots()[1]->score, 30);
    EXPECT_EQ(stack.slots()[2]->score, 40);

    WinBarStack alone;
    alone.add(5, 1);
    alone.step(2.9f);
    EXPECT_TRUE(alone.slots()[0]);
    alone.step(0.2f);
    EXPECT_FALSE(alone.slots()[0]);
}

TEST(FishWinBars, AMovedBarsFirstRemovalStillFiresOnTheSlotItNamed) {
    const auto score = [](const WinBarStack& stack, std::size_t slot) {
        return stack.slots()[slot] ? stack.slots()[slot]->score : 0;
    };
    WinBarStack stack;
    stack.add(10, 1);
    stack.step(1);
    stack.add(20, 1);
    stack.step(2);
    // The first goes at 3 s; the second slides to slot 0 with a fresh 3 s there.
    EXPECT_EQ(score(stack, 0), 20);
    stack.step(0.5f);
    stack.add(30, 1);
    EXPECT_EQ(score(stack, 1), 30);
    // At 4 s the removal that the second bar armed for slot 1 fires, and takes the bar now standing there.
    stack.step(0.5f);
    EXPECT_EQ(score(stack, 0), 20);
    EXPECT_EQ(score(stack, 1), 0);
    stack.step(1.9f);
    EXPECT_EQ(score(stack, 0), 20);
    stack.step(0.2f);
    EXPECT_EQ(score(stack, 0), 0);

    // A bar that is pushed out takes its removals with it: its old slot's bar stays.
    WinBarStack pushed;
    pushed.add(10, 1);
    pushed.step(1);
    pushed.add(20, 1);
    pushed.step(2.1f); // 20 now in slot 0, its old removal for slot 1 due at 4 s
    pushed.add(30, 1);
    pushed.add(40, 1);
    pushed.add(50, 1); // the fourth drops 20
    EXPECT_EQ(score(pushed, 0), 30);
    EXPECT_EQ(score(pushed, 1), 40);
    pushed.step(1);
    EXPECT_EQ(score(pushed, 1), 40);
    EXPECT_EQ(score(pushed, 2), 50);
}

TEST(FishIdle, TheWarningComesAfterAMinuteAndTheKickAfterTwo) {
    IdleWatch idle;
    for (int i = 0; i < 59; ++i)
        idle.tick(false);
    EXPECT_FALSE(idle.warning());
    idle.tick(false);
    EXPECT_TRUE(idle.warning());
    EXPECT_EQ(idle.left(), 60);
    for (int i = 0; i < 100; ++i)
        idle.tick(true); // the scene change holds the countdown
    EXPECT_EQ(idle.left(), 60);
    idle.restart();
    EXPECT_FALSE(idle.warning());
    for (int i = 0; i < 120; ++i)
        idle.tick(false);
    EXPECT_TRUE(idle.expired());
}

TEST(FishExchangeHold, ATapExchangesOnceAndAHoldRepeatsWithEveryEleventhAll) {
    ExchangeHold hold;
    hold.press(ExchangeHold::Button::Increase);
    const auto tap = hold.lift(ExchangeHold::Button::Increase);
    ASSERT_TRUE(tap);
    EXPECT_TRUE(tap->increase);
    EXPECT_FALSE(tap->all);

    hold.press(ExchangeHold::Button::Increase);
    int alls = 0, exchanges = 0;
    for (int tick = 0; tick < 22; ++tick)
        if (const auto e = hold.tick(100, 0)) {
            ++exchanges;
            alls += e->all;
        }
    EXPECT_EQ(exchanges, 22);
    EXPECT_EQ(alls, 2);
    // With no coins the hold repeats nothing, and the lift still exchanges once.
    hold.press(ExchangeHold::Button::Increase);
    EXPECT_FALSE(hold.tick(0, 50));
    EXPECT_TRUE(hold.lift(ExchangeHold::Button::Increase));
    EXPECT_FALSE(hold.tick(100, 50)); // released: the repeat idles
}

TEST(FishNames, NicknamesAreCutOnACharacter) {
    EXPECT_EQ(shortName("abcdefghijkl"), "abcdefghijkl");
    EXPECT_EQ(shortName("abcdefghijklm"), "abcdefghijkl...");
    // Four three-byte characters and one more: the cut at byte 12 keeps four whole ones.
    EXPECT_EQ(shortName("鱼鱼鱼鱼鱼"), "鱼鱼鱼鱼...");
    EXPECT_EQ(shortName("ab鱼鱼鱼鱼"), "ab鱼鱼鱼...");
    EXPECT_EQ(cutUtf8("ab鱼", 3), "ab");
}

} // namespace

namespace {

TEST(FishBackground, ASceneChangeShowsAnotherOfTheThreeBackgrounds) {
    struct Case {
        int scene, current, shown;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{5, 2, 0}, Case{4, 0, 1}, Case{-1, 0, 2}, Case{-3, 0, 1}, Case{-4, 1, 2}})
        EXPECT_EQ(nextBackgroundIndex(c.scene, c.current), c.shown) << c.scene << " over " << c.current;
}

} // namespace
