#include "Classes/Games/BankerTable/BetQueue.h"
#include "Classes/Games/BankerTable/ChipPlace.h"
#include "Classes/Games/BankerTable/PagingWindow.h"

#include <gtest/gtest.h>

#include <vector>

using namespace BANKER;

namespace {

TEST(BankerTableStrips, PagingWindowFollowsTheNewestAndPagesWithinTheHistory) {
    PagingWindow strip(8);
    strip.addNewest(8);
    EXPECT_EQ(strip.first(), 0u);
    EXPECT_FALSE(strip.canPageBack());
    EXPECT_FALSE(strip.canPageOn()) << "a full strip and no more: no arrow";
    strip.addNewest();
    EXPECT_EQ(strip.first(), 1u) << "nine entries show the newest eight";
    EXPECT_TRUE(strip.canPageBack());
    EXPECT_FALSE(strip.canPageOn());
    EXPECT_TRUE(strip.pageBack());
    EXPECT_FALSE(strip.pageBack()) << "the oldest is the first shown";
    EXPECT_TRUE(strip.canPageOn());
    EXPECT_TRUE(strip.pageOn());
    EXPECT_FALSE(strip.pageOn()) << "the newest is the last shown";

    // Paged back, a new entry slides the strip on by one, or puts it on the newest.
    strip.pageBack();
    strip.addSliding();
    EXPECT_EQ(strip.first(), 1u);
    strip.addNewest();
    EXPECT_EQ(strip.first(), 3u);
    EXPECT_EQ(strip.shown(), 8u);

    // A ring that drops its oldest keeps the shown rows, down to the new oldest.
    strip.dropOldest();
    EXPECT_EQ(strip.count(), 10u);
    EXPECT_EQ(strip.first(), 2u);
    strip.pageBack();
    strip.pageBack();
    strip.dropOldest();
    EXPECT_EQ(strip.first(), 0u);
    EXPECT_FALSE(strip.canPageBack());
}

TEST(BankerTableStrips, AChipLandsInsideItsAreaOrAtItsMiddle) {
    struct Case {
        float origin, span, chip, unit, centre;
    };
    for (const Case& c : {Case{100, 300, 60, 0, 130}, Case{100, 300, 60, 0.999f, 369.76f}, Case{100, 60, 60, 0.7f, 130},
                          Case{100, 40, 60, 0.2f, 120}, Case{-50, 0, 60, 0.5f, -50}})
        EXPECT_NEAR(placeAlong(c.origin, c.span, c.chip, c.unit), c.centre, 0.01f)
            << c.span << " long, chip " << c.chip << ", draw " << c.unit;
    // The ox table's narrower room: 300 less 0.8 x 60 and 10 leaves 242.
    EXPECT_NEAR(placeAlong(100, 300, 60, 0.5f, 300 - 0.8f * 60 - 10), 100 + 30 + 121, 0.01f);
    EXPECT_NEAR(placeAlong(100, 50, 60, 0.5f, 50 - 0.8f * 60 - 10), 125, 0.01f) << "no room: the middle";
}

TEST(BankerTableStrips, WaitingBetsComeOneACallInArrivalOrder) {
    BetQueue queue;
    queue.push(1, 100, 900);
    queue.push(2, 200, 100);
    queue.push(3, 300, -5);
    std::vector<int> drawn;
    for (int call = 0; call < 6; ++call)
        if (const auto bet = queue.takeDue(400)) drawn.push_back(bet->area);
    // 900 waits three calls (900, 500, 100 left), the two behind it one call each.
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.takeDue(400));
}

} // namespace
