#pragma once

#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/TabGroup.h"
#include "libQuenmarix/Logon/PageSinks.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

#include <string>

/// One task as a row reads it from the server's bytes.
struct TaskFields {
    std::uint16_t taskId = 0;
    std::uint16_t target = 0;
    std::uint32_t timeLimit = 0;
    Score reward = 0;
    std::string title;

    static TaskFields read(const tagTaskParameter& record);
};

/// Hours, minutes and seconds of a time, as the task rows count them down.
struct TaskTime {
    int hours = 0, minutes = 0, seconds = 0;
    static TaskTime of(std::uint32_t seconds);
    /// One second less, borrowing from minutes and hours; false when it was already 0 (nothing changes).
    bool tick();
    std::string text() const;
};

/// One row of a task list: title, progress, time left, reward, and the accept and collect buttons.
class TaskItem : public engine::ui::Widget {
public:
    enum Tag : int { kAccept = 3, kCollect = 4 };
    static constexpr const char* kCountdownKey = "task_countdown";

    static engine::Ref<TaskItem> create(const tagTaskParameter& record);
    /// A new row for the same record with the state of `source`.
    static engine::Ref<TaskItem> createWithTaskItem(const TaskItem* source);
    bool init(const tagTaskParameter& record);

    void touchEvent(engine::ui::Widget* sender);
    void openSchedule();
    void closeSchedule();
    void OnTimeSub(float elapsed);

    void setProgress(std::uint16_t progress);
    void setTime(TaskTime time);
    /// States 1 and 3 finish, 2 fails; 1 leaves the collect button.
    void showState(std::uint8_t state);
    void disableAccept();

    const TaskFields& fields() const { return m_fields; }
    const TaskTime& time() const { return m_time; }
    const tagTaskParameter& record() const { return m_record; }

private:
    tagTaskParameter m_record{};
    TaskFields m_fields;
    TaskTime m_time;
    engine::Node* m_root = nullptr;
};

/// The task page: the tasks the server offers and the player's own, with their progress and time left.
class CGTaskPage : public IMissionTask {
public:
    enum Tag : int { kClose = 0, kMine = 1, kAll = 2 };

    static CGTaskPage* getInstance();
    static void destroyInstance();
    ~CGTaskPage() override;

    void show();
    void touchEvent(engine::ui::Widget* sender);
    void OnTaskRequest() override;
    void OnTaskStatus() override;
    const pages::PageScreen& screen() const { return m_screen; }
    engine::ui::ListView* allList() const { return m_all.get(); }
    engine::ui::ListView* mineList() const { return m_mine.get(); }

private:
    void choose(int tag);

    pages::PageScreen m_screen{"TaskScene.csb", pages::kTaskPageTag};
    engine::Weak<engine::ui::ListView> m_all;
    engine::Weak<engine::ui::ListView> m_mine;
    engine::Weak<engine::ui::PageView> m_pages;
    pages::TabGroup m_tabs;
};
