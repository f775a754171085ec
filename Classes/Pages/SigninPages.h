#pragma once

#include "Classes/Pages/SettingPages.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/ui/Widget.h"

#include <optional>
#include <string_view>
#include <vector>

/// The seven-day sign-in: seven daily rewards, a flag on each day signed, and a button that is live once a day.
class CGSigninPage : public IMissionCheckSink {
public:
    enum Tag : int { kSignin = 0, kClose = 1 };

    static CGSigninPage* getInstance();
    static void destroyInstance();
    ~CGSigninPage() override;

    void show();
    void touchEvent(engine::ui::Widget* sender);
    void changeCheckBoxState(int unused = 0);
    void OnDoCheckSuccess() override;
    void OnQueryCheckSuccess() override { changeCheckBoxState(); }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void loadSigninLayout(engine::Node* node);

    pages::PageScreen m_screen{"SigninScene.csb", pages::kSigninPageTag};
    std::vector<engine::Ref<engine::Node>> m_flags;
    std::vector<engine::Ref<engine::Node>> m_golds;
    engine::ui::Widget* m_signin = nullptr;
};

/// The monthly sign-in calendar: signed days, continuous-sign rewards and three cumulative targets. Nothing in the
/// lobby opens it.
class CGSigninPCPage : public IMissionCheckPCSink {
public:
    enum Tag : int { kSignin = 0, kClose = 1 };
    static constexpr int kCells = 42;
    static constexpr int kSignedMarkTag = 123;

    static CGSigninPCPage* getInstance();
    static void destroyInstance();
    ~CGSigninPCPage() override;

    void show();
    void ButtonCallBack(engine::ui::Widget* sender);
    void OnDoCheckSuccess() override;
    void OnQueryCheckSuccess() override;

    /// The days of `month` in `year`; empty for a month outside 1-12.
    static std::optional<int> GetDaysOfCurrentMonth(int year, int month);
    /// 1 is Monday, 7 Sunday, counted from 1 January 1990.
    static int GetDayOfWeek(int year, int month, int day);
    /// The numbers between "-" separators; a trailing number that reads 0 is dropped.
    static std::vector<int> GetValueFromString(std::string_view text);

    /// Which calendar to draw; by default the local date when shown. Tests set their own.
    struct Date {
        int year = 0, month = 0, day = 0;
    };
    static void setToday(std::optional<Date> today);
    const pages::PageScreen& screen() const { return m_screen; }
    const std::vector<engine::ui::Widget*>& cells() const { return m_cells; }

private:
    pages::PageScreen m_screen{"SigninPCScene.csb", pages::kSigninMonthPageTag, 0};
    std::vector<engine::ui::Widget*> m_cells;
    std::vector<int> m_signedDays;
    /// A granted sign-in waits for the month record that follows it to ask for the balances.
    bool m_readBalances = false;
};
