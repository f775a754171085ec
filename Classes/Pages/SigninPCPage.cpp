/*
 * Draws a month calendar of sign-ins and lets the player sign in for the day. show() builds the
 * grid, registers the page with the log-on sink and asks for the month record, which
 * OnDoCheckSuccess() reads out of the shared user info. The button sends a sign-in, whose result
 * arrives in OnQueryCheckSuccess(); a granted one asks for the month record again, and that second
 * answer triggers a fresh balance query. Both server answers are raw little-endian bytes, decoded
 * here by fixed offsets.
 */
#include "Classes/Pages/SigninPages.h"

#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <memory>
#include <span>
#include <utility>

namespace {
std::unique_ptr<CGSigninPCPage>& instance() {
    static std::unique_ptr<CGSigninPCPage> page;
    return page;
}
// Holds the date given to setToday(); while it is empty, show() takes the local clock's date.
std::optional<CGSigninPCPage::Date>& fixedToday() {
    static std::optional<CGSigninPCPage::Date> today;
    return today;
}

// The month record, little-endian.
constexpr std::size_t kDayCountAt = 0, kRewardsAt = 3, kDaysTextAt = 59, kFirstTotalsAt = 315, kLastTotalsAt = 339,
                      kTargetsAt = 363;
// The sign-in result.
constexpr std::size_t kResultGoldAt = 1, kResultMessageAt = 9, kTextUnits = 128;

// Bytes past the end count as zero, so a short record yields smaller numbers instead of an
// overrun. The lowest byte comes first: 0x2C 0x01 read with width 2 gives 44 + 1 * 256 = 300.
std::uint64_t readLittle(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width && at + i < bytes.size(); ++i)
        value |= std::uint64_t{bytes[at + i]} << (8 * i);
    return value;
}
Score readScore(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<Score>(readLittle(bytes, at, 8));
}
// Reads at most kTextUnits two-byte units and stops early at a zero unit, so a text that fills all
// 128 needs no terminator.
std::string readUnits(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::u16string units;
    for (std::size_t i = 0; i < kTextUnits; ++i) {
        const auto unit = static_cast<char16_t>(readLittle(bytes, at + 2 * i, 2));
        if (unit == 0) break;
        units.push_back(unit);
    }
    return CMUtf8::ucs2_utf8(units);
}
bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}
} // namespace

CGSigninPCPage* CGSigninPCPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGSigninPCPage>();
    return instance().get();
}

void CGSigninPCPage::destroyInstance() {
    instance().reset();
}

// The sink was given a plain pointer to this page, so it must be cleared before the page goes.
CGSigninPCPage::~CGSigninPCPage() {
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetCheckPCSink(nullptr);
}

void CGSigninPCPage::setToday(std::optional<Date> today) {
    fixedToday() = today;
}

std::optional<int> CGSigninPCPage::GetDaysOfCurrentMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return std::nullopt;
    if (month == 2 && isLeapYear(year)) return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
}

// Counts the days from 1 January 1990, a Monday, with that day as 1, so the year must be 1990 or
// later. For 1 January 1991 the count is 365 + 1 = 366, and (366 - 1) % 7 + 1 = 2, a Tuesday.
int CGSigninPCPage::GetDayOfWeek(int year, int month, int day) {
    long count = 0;
    for (int y = 1990; y < year; ++y)
        count += isLeapYear(y) ? 366 : 365;
    for (int m = 1; m < month; ++m)
        count += GetDaysOfCurrentMonth(year, m).value_or(0);
    count += day;
    return static_cast<int>((count - 1) % 7 + 1);
}

// A separator stores the number before it even when there is none, as 0: "5--7" gives 5, 0, 7,
// while "3-12-0" gives 3, 12. Characters other than digits and "-" are skipped.
std::vector<int> CGSigninPCPage::GetValueFromString(std::string_view text) {
    std::vector<int> values;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Once the value reaches 100000000 further digits are ignored, so it stays at
            // 999999999 at most and cannot overflow an int.
            if (value < 100000000) value = value * 10 + (c - '0');
            any = true;
        } else if (c == '-') {
            values.push_back(value);
            value = 0;
            any = false;
        }
    }
    if (any && value != 0) values.push_back(value);
    return values;
}

void CGSigninPCPage::show() {
    // The cells are plain pointers into an earlier showing, so they are dropped even when the
    // screen then fails to show.
    m_cells.clear();
    if (!m_screen.show()) return;
    const auto click = [this](engine::ui::Widget* sender) { ButtonCallBack(sender); };
    for (auto [name, tag] : {std::pair{"ButtonSignin", kSignin}, std::pair{"ButtonClose", kClose}}) {
        if (auto* button = m_screen.find(name)) {
            button->setTag(tag);
            button->addClickEventListener(click);
        }
    }
    engine::Node* calendar = m_screen.findNode("PanelCalenda");
    // Seven columns 99 apart and six rows 53 apart, filled row by row: k = 8 is column 1, row 1,
    // at (149, 237). The cells start hidden, and only those that get a day are shown below.
    for (int k = 0; k < kCells; ++k) {
        engine::Ref<engine::ui::Text> cell = engine::ui::Text::create("", "", 30);
        cell->setTextColor({255, 165, 0, 255});
        cell->setVisible(false);
        cell->setPosition({50.0f + 99.0f * static_cast<float>(k % 7), 290.0f - 53.0f * static_cast<float>(k / 7)});
        if (calendar) calendar->addChild(cell);
        m_cells.push_back(cell.get());
    }
    Date today;
    if (fixedToday()) {
        today = *fixedToday();
    } else {
        const std::tm local = engine::clock().localTime();
        // std::tm counts years from 1900 and months from 0.
        today = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    pages::setShownText(m_screen.findNode("UpText_Red"), fmt::format("{}月签到", today.month));
    const std::optional<int> days = GetDaysOfCurrentMonth(today.year, today.month);
    if (!days) {
        engine::log::error("CGSigninPCPage::show() GetDaysOfCurrentMonth() error!");
        return;
    }
    // The first column is Sunday.
    const int first = GetDayOfWeek(today.year, today.month, 1) % 7;
    // GetDayOfWeek() gives 7 for Sunday, which % 7 turns into column 0. A 31-day month that starts
    // on a Saturday has first = 6 and ends in cell 6 + 31 - 1 = 36, so six rows are enough.
    for (int day = 1; day <= *days && first + day - 1 < kCells; ++day) {
        engine::ui::Widget* cell = m_cells[static_cast<std::size_t>(first + day - 1)];
        pages::setShownText(cell, fmt::format("{}", day));
        cell->setVisible(true);
        if (day == today.day) pages::addPicture(calendar, "imgSigninPCScene/SigninPC_kuang.png", cell->getPosition());
    }
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) {
        // The page registers before it asks, so that the answer finds a receiver.
        sink->SetCheckPCSink(this);
        sink->applyQueryCheckInPCInfo(user->userId, user->passwordDigest);
    }
}

// Despite the name, this handles the month record; the result of a sign-in goes to
// OnQueryCheckSuccess(). Both show() and a granted sign-in lead here.
void CGSigninPCPage::OnDoCheckSuccess() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !user) return;
    // A sign-in has paid its reward: read the balances again, or the lobby keeps the old gold.
    if (std::exchange(m_readBalances, false))
        if (CMissionLogonSink* sink = CMissionLogonSink::share())
            sink->applyQueryBankInfo(user->userId, user->passwordDigest);
    const std::span<const std::uint8_t> record(user->checkInPcRecord);
    const auto signedDays = static_cast<int>(readLittle(record, kDayCountAt, 2));
    // The marks fill from the first: with a count of 3, marks 1 to 3 show as signed and 4 to 7 do
    // not. A count above 7 lights them all.
    for (int i = 0; i < 7; ++i) {
        engine::Node* mark = m_screen.findNode(fmt::format("SigninContinu{}", i + 1));
        if (engine::Node* flag = pages::findPath(mark, "signed")) flag->setVisible(i < signedDays);
        pages::setShownText(pages::findPath(mark, "NumLabel"),
                            fmt::format("{}", readScore(record, kRewardsAt + 8 * static_cast<std::size_t>(i))));
    }
    m_signedDays = GetValueFromString(readUnits(record, kDaysTextAt));
    engine::Node* calendar = m_screen.findNode("PanelCalenda");
    for (int day : m_signedDays) {
        // A signed day is found by the number its cell shows. Hidden cells are skipped, and a day
        // the month does not have matches no cell.
        for (engine::ui::Widget* cell : m_cells) {
            auto* text = dynamic_cast<engine::ui::Text*>(cell);
            if (text && text->isVisible() && text->getString() == fmt::format("{}", day))
                pages::addPicture(calendar, "imgSigninPCScene/SigninPC_signed.png", cell->getPosition(),
                                  kSignedMarkTag);
        }
    }
    // A pass fills one total from each of the two blocks and one target. For i = 1 that is texts 2
    // and 5, read at 315 + 8 = 323 and 339 + 8 = 347, and the target at 363 + 2 = 365.
    for (std::size_t i = 0; i < 3; ++i) {
        pages::setShownText(m_screen.findNode(fmt::format("PanelContinue/TotalNumberText{}", i + 1)),
                            fmt::format("{}", readScore(record, kFirstTotalsAt + 8 * i)));
        pages::setShownText(m_screen.findNode(fmt::format("PanelContinue/TotalNumberText{}", i + 4)),
                            fmt::format("{}", readScore(record, kLastTotalsAt + 8 * i)));
        const auto target = static_cast<int>(readLittle(record, kTargetsAt + 2 * i, 2));
        pages::setShownText(m_screen.findNode(fmt::format("SigninTotalText{}", i + 1)), fmt::format("{}", target));
        // Reaching the target exactly is enough: 5 signed days meet a target of 5.
        if (engine::Node* mark = m_screen.findNode(fmt::format("SigninTotal{}/SiginTotalGet", i + 1)))
            mark->setVisible(signedDays >= target);
    }
}

// Handles the result of the sign-in that the button sent. Its first byte decides: non-zero is a
// granted sign-in with the new gold total, zero a refusal whose text is shown to the player.
void CGSigninPCPage::OnQueryCheckSuccess() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !user) return;
    CWaitingHelper::hide();
    const std::span<const std::uint8_t> result(user->checkInPcQuery);
    if (result[0] != 0) {
        // The result holds a total, so the gain is its difference from the balance still stored:
        // 1500 against 1200 shows 300. The stored gold is not changed here; that is left to the
        // balance query after the month record.
        CGHintPage::getInstance()->show(readScore(result, kResultGoldAt) - user->gold, enHintKind::Coin);
        m_readBalances = true;
        if (CMissionLogonSink* sink = CMissionLogonSink::share()) {
            sink->SetCheckPCSink(this);
            sink->applyQueryCheckInPCInfo(user->userId, user->passwordDigest);
        }
    } else {
        CDialogHelper::getInstance()->show(readUnits(result, kResultMessageAt), {});
    }
}

void CGSigninPCPage::ButtonCallBack(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    switch (sender->getTag()) {
    case kSignin:
        CWaitingHelper::getInstance()->show(3);
        // The page does not check whether today is already signed; a refusal comes back as a
        // result with a text.
        if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
            sink->excuteCheckInPC(user->userId, user->passwordDigest);
        break;
    case kClose:
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        m_screen.close();
        break;
    default: break;
    }
}
