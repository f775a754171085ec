// The lottery wheel, the welfare page, the two sign-in pages and the task page, and their mended faults.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/ActivityPage.h"
#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/SigninPages.h"
#include "Classes/Pages/TaskPage.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/Logon/LogonCommands.h"

#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace pagesb_test {
namespace {

using namespace logon;
using DailyPages = PagesbTest;

// Follows one draw from the tap to the refreshed balance, with the random source fixed so that the
// final angle is known.
TEST_F(DailyPages, ASpinTurnsAtLeastFourTimesShowsThePrizeAndReadsTheBalancesAgain) {
    CGActivityPage::setRandomSource([] { return 1u << 30; }); // half a turn past the four
    CGActivityPage::getInstance()->show();
    settle();
    step(1.0f);
    EXPECT_EQ(textOf("ActivityScene/Text_times"), "3");
    EXPECT_EQ(textOf("ActivityScene/Text_gametime"), std::to_string(m_user.lotteryPlaySeconds / 60) + "分钟");
    EXPECT_EQ(textOf("ActivityScene/txt7"), "1W");

    // Read before the tap, so that the payout can be checked as a difference.
    const Score gold = account().gold;
    tap("ActivityScene/btnLottery");
    settle();
    auto* wheel = dynamic_cast<engine::ui::Widget*>(find("ActivityScene/btnLottery"));
    // The reply has arrived but no frame has run since, so the wheel is still in its spin and must
    // refuse a second touch.
    EXPECT_FALSE(wheel->isTouchEnabled());
    // Long enough for the spin to end; the settle() after it carries the balance query that
    // follows the prize.
    step(4.2f);
    settle();
    EXPECT_TRUE(wheel->isTouchEnabled());
    // Four full turns make 1440 degrees, and the fixed source adds 180.
    EXPECT_NEAR(wheel->getRotation(), 1440 + 180, 0.5);
    EXPECT_EQ(textOf("HintScene/coin"), std::to_string(m_user.lotteryPrize));
    EXPECT_EQ(account().gold, gold + m_user.lotteryPrize);
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubQueryBankInfo), 1u);
    // The one bank query has brought the new balance into the user's record.
    EXPECT_EQ(m_user.gold, account().gold);
    EXPECT_EQ(textOf("ActivityScene/Text_times"), "2");
    // The source is static and would otherwise carry over into later tests.
    CGActivityPage::setRandomSource({});
}

// The pop-up covers the wheel, so one touch at the wheel's middle could both close the one and
// spin the other.
TEST_F(DailyPages, TheTouchThatClosesThePrizeDoesNotReachTheWheel) {
    CGActivityPage::getInstance()->show();
    settle();
    step(1.0f);
    tap("ActivityScene/btnLottery");
    settle();
    step(4.2f);
    settle();
    ASSERT_TRUE(shown(pages::kHintPageTag));
    // Kept to show that the second tap starts no new turn.
    const float rotation = find("ActivityScene/btnLottery")->getRotation();

    tap("ActivityScene/btnLottery"); // right through the middle of the pop-up
    settle();
    // Gives the pop-up time to go, and a wrongly started spin time to show in the angle.
    step(0.5f);
    EXPECT_FALSE(shown(pages::kHintPageTag));
    // Still the first draw's request: the pop-up took the touch.
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubLottery), 1u);
    EXPECT_EQ(find("ActivityScene/btnLottery")->getRotation(), rotation);
    EXPECT_EQ(textOf("ActivityScene/Text_times"), "2");

    // Once it has gone, the wheel takes touches again.
    tap("ActivityScene/btnLottery");
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubLottery), 2u);
}

TEST_F(DailyPages, NoDrawsLeftRefusesWithoutARequest) {
    CGActivityPage::getInstance()->show();
    settle();
    step(1.0f);
    // Read as a signed 32-bit number, 0xFFFFFFFF is -1, so a test for zero alone would let it
    // through.
    for (std::uint32_t left : {0u, 0xFFFFFFFFu}) { // none, and a negative count
        m_user.lotteryDrawsLeft = left;
        tap("ActivityScene/btnLottery");
        EXPECT_EQ(shownDialog(), "抽奖次数已用完!");
        // Taken away in each round, so the second round can't pass on the first one's text.
        CDialogHelper::getInstance()->hide();
    }
    // Gives a stray request time to reach the server before the count is read.
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubLottery), 0u);
}

TEST_F(DailyPages, TheWelfareClockAndItsLimit) {
    // Two digits each for hours, minutes and seconds, the tens first.
    struct Case {
        std::uint32_t seconds;
        std::array<int, 6> digits;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 360000 are 100 hours, which put 10 in the
    // first place: the hours neither wrap nor stop at 99.
    for (const Case& c : {Case{3725, {0, 1, 0, 2, 0, 5}}, Case{0, {0, 0, 0, 0, 0, 0}}, Case{59, {0, 0, 0, 0, 5, 9}},
                          Case{360000, {10, 0, 0, 0, 0, 0}}})
        EXPECT_EQ(CGBenefitPage::clockDigits(c.seconds), c.digits) << c.seconds;

    CGBenefitPage::getInstance()->show();
    settle();
    // Set after the reply has settled, which would otherwise write over these values.
    m_user.welfareSecondsToNext = 3725;
    m_user.welfareLimit = 250000;
    // Just over a second, so that one tick of the page's clock falls within the step.
    step(1.05f);
    EXPECT_EQ(textOf("BenefitScene/AtlasLabel_time_5"), "5");
    step(1.0f);
    // The tick before still showed the 5 of 3725; this one shows 3724.
    EXPECT_EQ(textOf("BenefitScene/AtlasLabel_time_5"), "4");
    EXPECT_EQ(textOf("BenefitScene/AtlasLabel_time_3"), "2");
    // 250000 divided by 10000 is 25, followed by the sign for ten thousand.
    EXPECT_EQ(textOf("BenefitScene/Text_limit"), "25万");
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(find("BenefitScene/Button_ok"))->isEnabled());
    // Claims left 0 keep the button dead at 0 seconds.
    m_user.welfareSecondsToNext = 0;
    m_user.welfareClaimsLeft = 0;
    step(1.05f);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(find("BenefitScene/Button_ok"))->isEnabled());
    // Removed by other means, the page stops its tick.
    engine::director().runningScene()->removeChildByTag(pages::kBenefitPageTag);
    // A clock still running would take this from 10 to 8 in the two seconds that follow.
    m_user.welfareSecondsToNext = 10;
    step(2.1f);
    EXPECT_EQ(m_user.welfareSecondsToNext, 10u);
}

TEST_F(DailyPages, ClaimingReliefByTouchPaysTheStandInsAmount) {
    // Emptied before the page opens, so that a 0 in the user's record proves the balance was
    // fetched.
    account().gold = 0;
    CGBenefitPage::getInstance()->show();
    settle();
    step(1.05f);
    EXPECT_EQ(m_user.gold, 0); // the page asked for the balances when the welfare information came
    ASSERT_TRUE(dynamic_cast<engine::ui::Widget*>(find("BenefitScene/Button_ok"))->isEnabled());
    tap("BenefitScene/Button_ok");
    settle();
    EXPECT_EQ(m_user.welfareClaimResult, 0u);
    EXPECT_EQ(textOf("HintScene/coin"), std::to_string(m_user.welfareRelief));
    EXPECT_GT(account().gold, 0);
    EXPECT_EQ(m_user.gold, account().gold);
    EXPECT_EQ(textOf("BenefitScene/Text_times"), std::to_string(m_user.welfareClaimsLeft));
}

TEST_F(DailyPages, SigningInShowsTheGainFlagsTheDayAndDisablesTheButton) {
    CGSigninPage::getInstance()->show();
    settle();
    step(1.0f);
    EXPECT_EQ(textOf("SigninScene/Panel_1/gold"), "1000");
    const Score gold = account().gold;
    tap("SigninScene/Button_signin");
    settle();
    // The gain in the pop-up is held against the change in the account, so the test needs no fixed
    // amount here.
    EXPECT_EQ(account().gold - gold, std::stoll(textOf("HintScene/coin")));
    EXPECT_EQ(m_user.gold, account().gold);
    EXPECT_TRUE(find("SigninScene/Panel_1/flag")->isVisible());
    // The neighbouring day stays unmarked, which rules out a page that flags every panel.
    EXPECT_FALSE(find("SigninScene/Panel_2/flag")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(find("SigninScene/Button_signin"))->isEnabled());
}

TEST_F(DailyPages, BigSevenDayRewardsShowInTenThousands) {
    CGSigninPage::getInstance()->show();
    settle();
    m_user.checkInRewards[0] = 5000;
    m_user.checkInRewards[1] = 200000;
    // Called directly, so the page redraws from the altered rewards without a new query that would
    // replace them.
    CGSigninPage::getInstance()->OnQueryCheckSuccess();
    EXPECT_EQ(textOf("SigninScene/Panel_1/gold"), "5000");
    // 200000 shows as 20, in units of ten thousand, while 5000 stays as it is.
    EXPECT_EQ(textOf("SigninScene/Panel_2/gold"), "20");
    // The unit is a child added to the panel, so a shortened reward leaves its panel with more
    // children than a plain one.
    EXPECT_GT(find("SigninScene/Panel_2")->getChildrenCount(), find("SigninScene/Panel_1")->getChildrenCount());
}

TEST_F(DailyPages, TheMonthlyCalendar) {
    // The weekday runs from 1 for Monday to 7 for Sunday.
    struct Week {
        int year, month, day, weekday;
    };
    for (const Week& w :
         {Week{1990, 1, 1, 1}, Week{2023, 10, 1, 7}, Week{2022, 10, 1, 6}, Week{2026, 12, 29, 2}, Week{2000, 3, 1, 3}})
        EXPECT_EQ(CGSigninPCPage::GetDayOfWeek(w.year, w.month, w.day), w.weekday) << w.year << "-" << w.month;
    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by both and is one.
    EXPECT_EQ(CGSigninPCPage::GetDaysOfCurrentMonth(1900, 2), 28);
    EXPECT_EQ(CGSigninPCPage::GetDaysOfCurrentMonth(2000, 2), 29);
    EXPECT_EQ(CGSigninPCPage::GetDaysOfCurrentMonth(2024, 4), 30);
    // A month past 12 gives a result that tests false instead of a number of days.
    EXPECT_FALSE(CGSigninPCPage::GetDaysOfCurrentMonth(2024, 13));
    EXPECT_EQ(CGSigninPCPage::GetValueFromString("3-5-12"), (std::vector<int>{3, 5, 12}));
    // A zero is no day of the month and is left out of the list.
    EXPECT_EQ(CGSigninPCPage::GetValueFromString("3-5-0"), (std::vector<int>{3, 5}));
    EXPECT_TRUE(CGSigninPCPage::GetValueFromString("").empty());

    // October 2023 starts on a Sunday, October 2022 on a Saturday.
    for (auto [month, first] : {std::pair{2023, 0}, std::pair{2022, 6}}) {
        // The binding called month holds the year; Date takes year, month and day in that order.
        CGSigninPCPage::setToday(CGSigninPCPage::Date{month, 10, 15});
        CGSigninPCPage::getInstance()->show();
        const auto& cells = CGSigninPCPage::getInstance()->cells();
        // Six rows of seven. A month of 31 days starting on a Saturday reaches cell 37, so five
        // rows would not hold it.
        ASSERT_EQ(cells.size(), 42u);
        // Columns start with Sunday, so the first day falls in cell 0 for 2023 and in cell 6 for
        // 2022.
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(cells[static_cast<std::size_t>(first)])->getString(), "1");
        // The cell right after the 31st, index 31 or 37, has no day to show.
        EXPECT_FALSE(cells[static_cast<std::size_t>(first + 31)]->isVisible());
        EXPECT_EQ(textOf("SigninPCScene/UpText_Red"), "10月签到");
        // Lets the query sent by show() finish before the next round changes the date.
        settle();
    }
    CGSigninPCPage::setToday(std::nullopt);
}

TEST_F(DailyPages, TheMonthlyPageMarksTheSignedDaysAndSignsIn) {
    // The date is fixed so that the month drawn doesn't depend on the day the test runs.
    CGSigninPCPage::setToday(CGSigninPCPage::Date{2026, 12, 29});
    CGSigninPCPage::getInstance()->show();
    settle();
    // Counts the marks by their tag; each comparison adds 0 or 1.
    const auto signedMarks = [this] {
        int marks = 0;
        for (const auto& child : find("SigninPCScene/PanelCalenda")->getChildren())
            marks += child->getTag() == CGSigninPCPage::kSignedMarkTag;
        return marks;
    };
    // The stand-in signs in on its own day, shows the gain and answers the query that follows with that day marked.
    EXPECT_EQ(signedMarks(), 0);
    tap("SigninPCScene/ButtonSignin");
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubCheckInPc), 1u);
    // One query came from opening the page and one followed the sign-in.
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubCheckInPcQuery), 2u);
    EXPECT_EQ(textOf("HintScene/coin"), std::to_string(m_logonServer->data().checkInRewards[0]));
    EXPECT_EQ(signedMarks(), 1);
    // The redrawn month brings the balances after it.
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubQueryBankInfo), 1u);
    EXPECT_EQ(m_user.gold, account().gold);
    CDialogHelper::getInstance()->hide();

    // A granted sign-in shows the gain over the record's gold, which it leaves alone, and asks for the month again.
    std::array<std::uint8_t, 265>& result = m_user.checkInPcQuery;
    // Cleared first, so that nothing from the real reply is left in the bytes not set below.
    result.fill(0);
    result[0] = 1;
    // The reply carries a whole balance and no gain, so the page has to subtract the gold it
    // knows: 1500 above it must show as 1500.
    const Score after = m_user.gold + 1500;
    // Bytes 1 to 8 hold the balance with the lowest byte first.
    for (int i = 0; i < 8; ++i)
        result[1 + i] = static_cast<std::uint8_t>(after >> (8 * i));
    const Score gold = m_user.gold;
    CGSigninPCPage::getInstance()->OnQueryCheckSuccess();
    EXPECT_EQ(textOf("HintScene/coin"), "1500");
    EXPECT_EQ(m_user.gold, gold);
    settle();
    // The third query is the one this reply set off, after the two counted above.
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubCheckInPcQuery), 3u);
    CDialogHelper::getInstance()->hide();

    // A month record listing days 3, 5 and 12.
    std::array<std::uint8_t, 369>& record = m_user.checkInPcRecord;
    record.fill(0);
    record[0] = 3;
    const std::u16string days = u"3-5-12";
    // The text starts at byte 59 with two bytes a character, the low one first. These characters
    // are ASCII, so the high bytes keep the 0 from fill().
    for (std::size_t i = 0; i < days.size(); ++i)
        record[59 + 2 * i] = static_cast<std::uint8_t>(days[i]);
    record[363] = 3;
    record[365] = 7;
    // Marks from earlier replies may still stand, so only the ones this record adds are counted.
    const int before = signedMarks();
    CGSigninPCPage::getInstance()->OnDoCheckSuccess();
    EXPECT_EQ(signedMarks() - before, 3);
    // This line and the three after it pair a reward that is marked with its neighbour that isn't,
    // so marking all of them would fail.
    EXPECT_TRUE(find("SigninPCScene/SigninTotal1/SiginTotalGet")->isVisible());
    EXPECT_FALSE(find("SigninPCScene/SigninTotal2/SiginTotalGet")->isVisible());
    EXPECT_TRUE(find("SigninPCScene/SigninContinu3/signed")->isVisible());
    EXPECT_FALSE(find("SigninPCScene/SigninContinu4/signed")->isVisible());
    CGSigninPCPage::setToday(std::nullopt);
}

// Compares texts, so both the borrowing and the written form are checked.
TEST_F(DailyPages, TheTaskCountdownBorrowsWholeUnits) {
    struct Case {
        std::uint32_t from;
        TaskTime after;
    };
    // 3600 is 1:0:0, so a second can only come from the hour, which leaves 0:59:59. 3661 has a
    // second of its own and leaves 1:1:0.
    for (const Case& c : {Case{3600, {0, 59, 59}}, Case{3661, {1, 1, 0}}, Case{60, {0, 0, 59}}, Case{7200, {1, 59, 59}},
                          Case{1, {0, 0, 0}}}) {
        TaskTime time = TaskTime::of(c.from);
        EXPECT_TRUE(time.tick());
        EXPECT_EQ(time.text(), c.after.text()) << c.from;
    }
    TaskTime zero = TaskTime::of(0);
    // tick() returns false only when there was nothing left to take; the step from 1 to 0 above
    // still returned true.
    EXPECT_FALSE(zero.tick());
    EXPECT_EQ(TaskTime::of(3661).text(), " 1时 : 1分 : 1秒");
}

// Goes through a task's whole course by touch: taken from the full list, moved to the user's own
// list, then collected.
TEST_F(DailyPages, TakingAndCollectingATaskByTouch) {
    CGTaskPage::getInstance()->show();
    settle();
    step(1.0f);
    engine::ui::ListView* all = CGTaskPage::getInstance()->allList();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->getItemCount(), m_user.tasks.size());
    auto* first = dynamic_cast<TaskItem*>(all->getItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fields().taskId, 1);
    // The button of the list now open is disabled, which shows that the page starts on all tasks.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(find("TaskScene/btn_alltask"))->isEnabled());

    // Looks below one row, since the rows share their button names. A failed assertion leaves only
    // this lambda, not the test.
    auto tapIn = [this](engine::Node* row, const char* name) {
        auto* button = pages::findPath(row, name);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        tapAt(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    tapIn(first, "btnAccpet");
    settle();
    EXPECT_EQ(lastDialog(), "领取任务成功");
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubTakeTask), 1u);
    const Score gold = account().gold;
    // Confirming the success asks for the list again, and the page hears of the taken task's state.
    tap("DialogScene/Button_ok");
    settle();
    step(1.0f);
    // The list is asked for after the refresh, so the row read below reflects the new state.
    engine::ui::ListView* mine = CGTaskPage::getInstance()->mineList();
    // "My tasks" holds the taken one alone, waiting to be collected.
    ASSERT_EQ(mine->getItemCount(), 1u);
    EXPECT_TRUE(pages::findPath(mine->getItem(0), "btnLingQu")->isVisible());
    EXPECT_FALSE(pages::findPath(mine->getItem(0), "btnAccpet")->isVisible());
    // The user's own list has to be the open one before its row can be touched.
    tap("TaskScene/btn_minetask");
    step(1.0f);
    tapIn(mine->getItem(0), "btnLingQu");
    settle();
    EXPECT_EQ(lastDialog(), "领取奖励成功");
    EXPECT_GT(account().gold, gold);
    EXPECT_EQ(m_user.gold, account().gold);
}

TEST_F(DailyPages, TaskStatesShowTheirButtonsAndFlags) {
    CGTaskPage::getInstance()->show();
    settle();
    engine::ui::ListView* all = CGTaskPage::getInstance()->allList();
    // The statuses below speak of tasks 1 to 3, which must be on offer for their rows to appear.
    ASSERT_GE(all->getItemCount(), 3u);
    m_user.taskStatusCount = 4;
    // The first value is the task's number and the last its seconds left, so of the four only task
    // 1 counts down.
    m_user.taskStatus[0] = {1, 0, 0, 3600};
    m_user.taskStatus[1] = {2, 2, 2, 0};
    m_user.taskStatus[2] = {3, 1, 4, 0};
    m_user.taskStatus[3] = {999, 1, 1, 0}; // not offered: adds nothing
    // Rebuilds the user's list from the record set above: four statuses, three rows.
    CGTaskPage::getInstance()->OnTaskStatus();
    engine::ui::ListView* mine = CGTaskPage::getInstance()->mineList();
    ASSERT_EQ(mine->getItemCount(), 3u);
    auto* running = dynamic_cast<TaskItem*>(mine->getItem(0));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(pages::findPath(running, "btnAccpet"))->isEnabled());
    EXPECT_FALSE(pages::findPath(mine->getItem(1), "btnAccpet")->isVisible());
    EXPECT_FALSE(pages::findPath(mine->getItem(1), "btnLingQu")->isVisible());
    EXPECT_TRUE(pages::findPath(mine->getItem(1), "flag")->isVisible());
    EXPECT_TRUE(pages::findPath(mine->getItem(2), "btnAccpet")->isVisible());
    // One tick takes 3600 to 3599 seconds, which is 59 minutes and 59 seconds.
    step(1.05f);
    EXPECT_EQ(running->time().text(), " 0时 : 59分 : 59秒");
}

} // namespace
} // namespace pagesb_test

namespace pagesb_test {
namespace {

// The page objects are singletons that outlive what they show, so a late reply still reaches them
// and must not open a pop-up, a dialog or the page itself.
TEST_F(DailyPages, RepliesAfterThePageHasClosedChangeNothingOnScreen) {
    // How to open and close one page, and the replies that could still come in for it afterwards.
    struct Page {
        const char* name;
        int tag;
        std::function<void()> open, close, reply;
    };
    const std::vector<Page> pages{
        {"lottery", pages::kActivityPageTag, [] { CGActivityPage::getInstance()->show(); },
         [this] { tap("ActivityScene/btnClose"); },
         [] {
             CGActivityPage::getInstance()->OnLotteryRequest();
             CGActivityPage::getInstance()->OnLotterySuccess();
         }},
        {"welfare", pages::kBenefitPageTag, [] { CGBenefitPage::getInstance()->show(); },
         [this] { tap("BenefitScene/Button_close"); }, [] { CGBenefitPage::getInstance()->OnQueryWelfareSuccess(); }},
        {"sign-in", pages::kSigninPageTag, [] { CGSigninPage::getInstance()->show(); },
         [this] { tap("SigninScene/Button_close"); }, [] { CGSigninPage::getInstance()->OnQueryCheckSuccess(); }},
        {"month", pages::kSigninMonthPageTag, [] { CGSigninPCPage::getInstance()->show(); },
         [this] { tap("SigninPCScene/ButtonClose"); },
         [] {
             CGSigninPCPage::getInstance()->OnDoCheckSuccess();
             CGSigninPCPage::getInstance()->OnQueryCheckSuccess();
         }},
        {"tasks", pages::kTaskPageTag, [] { CGTaskPage::getInstance()->show(); }, [this] { tap("TaskScene/btnClose"); },
         [] {
             CGTaskPage::getInstance()->OnTaskRequest();
             CGTaskPage::getInstance()->OnTaskStatus();
         }},
    };
    for (const Page& page : pages) {
        page.open();
        settle();
        step(1.5f);
        // Clears a dialog that came up while the page was open, so that a later one can only stem
        // from the late reply.
        CDialogHelper::getInstance()->hide();
        ASSERT_TRUE(shown(page.tag)) << page.name;
        page.close();
        // Closing may take a few frames, so the page is looked for only after them.
        step(0.3f);
        EXPECT_FALSE(shown(page.tag)) << page.name;
        page.reply();
        // Longer than a second, so that a one-second clock started by the reply would run at least
        // once.
        step(1.1f);
        settle();
        EXPECT_FALSE(shown(page.tag)) << page.name;
        EXPECT_FALSE(shown(pages::kHintPageTag)) << page.name;
        EXPECT_EQ(shownDialog(), "") << page.name;
    }
}

} // namespace
} // namespace pagesb_test
