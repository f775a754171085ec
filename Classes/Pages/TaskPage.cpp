/*
 * Shows all tasks and the player's own in two lists on the pages of one view. show() registers
 * with the log-on sink and asks for the tasks; OnTaskRequest() then builds rows from the records,
 * and OnTaskStatus() looks up the row of a reported task, updates it and puts a copy in the
 * player's list. The rows must therefore exist before the status is handled. A row decodes its own
 * record, sends its own accept and collect requests and, in the player's list, can count its time
 * down.
 */
#include "Classes/Pages/TaskPage.h"

#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<CGTaskPage>& instance() {
    static std::unique_ptr<CGTaskPage> page;
    return page;
}
// The lowest byte comes first. The caller must keep at + width within the record.
std::uint64_t little(const tagTaskParameter& record, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint64_t{record[at + i]} << (8 * i);
    return value;
}
constexpr std::size_t kIdAt = 0, kTargetAt = 4, kLimitAt = 9, kRewardAt = 13, kTitleAt = 45;
constexpr const char* kFinishFlag = "imgTask/imgTask_flag_finish.png";
constexpr const char* kFailFlag = "imgTask/imgTask_flag_fail.png";
/// Remaining seconds from 2^31 - 1 on are no real time limit.
constexpr std::uint32_t kEndlessFrom = 0x7FFFFFFF;
} // namespace

TaskFields TaskFields::read(const tagTaskParameter& record) {
    TaskFields fields;
    fields.taskId = static_cast<std::uint16_t>(little(record, kIdAt, 2));
    fields.target = static_cast<std::uint16_t>(little(record, kTargetAt, 2));
    fields.timeLimit = static_cast<std::uint32_t>(little(record, kLimitAt, 4));
    fields.reward = static_cast<Score>(little(record, kRewardAt, 8));
    std::u16string units;
    // The title runs to a zero unit or to the end of the record; testing at + 1 keeps both bytes
    // of a unit inside it.
    for (std::size_t at = kTitleAt; at + 1 < record.size(); at += 2) {
        const auto unit = static_cast<char16_t>(little(record, at, 2));
        if (unit == 0) break;
        units.push_back(unit);
    }
    fields.title = CMUtf8::ucs2_utf8(units);
    return fields;
}

// 3725 seconds become 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 5 seconds.
TaskTime TaskTime::of(std::uint32_t seconds) {
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60)};
}

// Takes one second off and returns false only when nothing was left to take: the step from 0:00:01
// to 0:00:00 still returns true.
bool TaskTime::tick() {
    // Borrowing fills every smaller unit: 1:00:00 goes to 0:59:59.
    if (seconds > 0) {
        --seconds;
    } else if (minutes > 0) {
        --minutes;
        seconds = 59;
    } else if (hours > 0) {
        --hours;
        minutes = 59;
        seconds = 59;
    } else {
        return false;
    }
    return true;
}

std::string TaskTime::text() const {
    return fmt::format(" {}时 : {}分 : {}秒", hours, minutes, seconds);
}

// Null when the row's layout cannot be loaded, so callers check before use.
engine::Ref<TaskItem> TaskItem::create(const tagTaskParameter& record) {
    engine::Ref<TaskItem> item = engine::make<TaskItem>();
    if (!item->init(record)) return nullptr;
    return item;
}

// Builds a second row from the stored record, as the source stays in its own list. Only the time
// is carried over; progress is back at 0 and the buttons and flag are as new, so the caller sets
// those again.
engine::Ref<TaskItem> TaskItem::createWithTaskItem(const TaskItem* source) {
    if (!source) return nullptr;
    engine::Ref<TaskItem> item = create(source->m_record);
    if (!item) return nullptr;
    item->setTime(source->m_time);
    return item;
}

bool TaskItem::init(const tagTaskParameter& record) {
    engine::Ref<engine::Node> root = engine::ui::loadLayout("TaskItem.csb");
    if (!root) return false;
    // The record is kept whole for createWithTaskItem(), and the fields are decoded before the
    // texts below use them.
    m_record = record;
    m_fields = TaskFields::read(record);
    addChild(root);
    // A plain pointer is enough here, since the layout root is a child of this row.
    m_root = root.get();
    setAnchorPoint({0, 1});
    setContentSize(root->getContentSize());
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    for (auto [name, tag] : {std::pair{"btnAccpet", kAccept}, std::pair{"btnLingQu", kCollect}}) {
        if (auto* button = dynamic_cast<engine::ui::Widget*>(pages::findPath(m_root, name))) {
            button->setTag(tag);
            button->addTouchEventListener(touch);
        }
    }
    pages::setShownText(pages::findPath(m_root, "titile"), m_fields.title);
    pages::setShownText(pages::findPath(m_root, "txt1"), fmt::format("0 / {}", m_fields.target));
    // The full limit is shown at first; the countdown starts only through openSchedule().
    setTime(TaskTime::of(m_fields.timeLimit));
    pages::setShownText(pages::findPath(m_root, "txt3"), fmt::format("{}", m_fields.reward));
    if (engine::Node* flag = pages::findPath(m_root, "flag")) flag->setVisible(false);
    return true;
}

void TaskItem::setProgress(std::uint16_t progress) {
    pages::setShownText(pages::findPath(m_root, "txt1"), fmt::format("{} / {}", progress, m_fields.target));
}

void TaskItem::setTime(TaskTime time) {
    m_time = time;
    pages::setShownText(pages::findPath(m_root, "txt2"), m_time.text());
}

// States 1 to 3 hide the accept button: 1 shows the collect button and the finish flag, 2 the fail
// flag, 3 the finish flag without touching the collect button. Other values leave the row as it
// is.
void TaskItem::showState(std::uint8_t state) {
    if (state < 1 || state > 3) return;
    if (engine::Node* accept = pages::findPath(m_root, "btnAccpet")) accept->setVisible(false);
    if (state == 1)
        if (engine::Node* collect = pages::findPath(m_root, "btnLingQu")) collect->setVisible(true);
    if (auto* flag = dynamic_cast<engine::Sprite*>(pages::findPath(m_root, "flag"))) {
        flag->setTexture(state == 2 ? kFailFlag : kFinishFlag);
        flag->setVisible(true);
    }
}

void TaskItem::disableAccept() {
    pages::setWidgetEnabled(pages::findPath(m_root, "btnAccpet"), false);
}

void TaskItem::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    CWaitingHelper::getInstance()->show(0.4f);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CMissionLogonSink* sink = CMissionLogonSink::share();
    if (!user || !sink) return;
    // The tag set in init() tells which button was pressed. The row does not change its look here;
    // OnTaskStatus() does that.
    if (sender->getTag() == kAccept)
        sink->takeTask(m_fields.taskId, user->userId, user->passwordDigest);
    else if (sender->getTag() == kCollect)
        sink->taskReward(m_fields.taskId, user->userId, user->passwordDigest);
}

void TaskItem::openSchedule() {
    // The timer runs under a key, by which closeSchedule() can end it.
    schedule(kCountdownKey, {.interval = 1.0f}, [this](float elapsed) { OnTimeSub(elapsed); });
}

void TaskItem::closeSchedule() {
    unschedule(kCountdownKey);
}

// A call counts as one second, whatever time has elapsed. The timer ends one call after reaching
// zero: from 0:00:02 the third call finds nothing left, stops it and shows zero again.
void TaskItem::OnTimeSub(float) {
    if (!m_time.tick()) closeSchedule();
    setTime(m_time);
}

CGTaskPage* CGTaskPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGTaskPage>();
    return instance().get();
}

void CGTaskPage::destroyInstance() {
    instance().reset();
}

// The sink was given a plain pointer to this page in show(), so it is cleared here.
CGTaskPage::~CGTaskPage() {
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetTaskSink(nullptr);
}

void CGTaskPage::show() {
    engine::Node* root = m_screen.show();
    if (!root) return;
    if (engine::Node* top = m_screen.findNode("top")) top->setLocalZOrder(1000);
    if (engine::Node* bottom = m_screen.findNode("Bottom")) bottom->setLocalZOrder(999);
    m_all = m_screen.find<engine::ui::ListView>("all_lay/all_listview");
    m_mine = m_screen.find<engine::ui::ListView>("mine_lay/mine_listview");
    m_pages = m_screen.find<engine::ui::PageView>("Bottom");
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    // The tabs in the order of their tags, "my tasks" first.
    std::vector<engine::ui::Widget*> tabs;
    for (auto [name, tag] :
         {std::pair{"btnClose", kClose}, std::pair{"btn_minetask", kMine}, std::pair{"btn_alltask", kAll}}) {
        auto* button = m_screen.find(name);
        // A missing button still takes its place as null, so that the index of a tab keeps
        // matching its page.
        if (tag != kClose) tabs.push_back(button);
        if (!button) continue;
        button->setTag(tag);
        button->addTouchEventListener(touch);
    }
    m_tabs.setButtons(tabs);
    m_tabs.follow(m_pages.get());
    choose(kAll);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) {
        sink->SetTaskSink(this);
        sink->checkTaskInfo(user->userId, user->passwordDigest);
    }
}

// The tab index is tag - kMine and the page index tag - 1. TabGroup::follow() marks the tab with
// the number of the page shown, so the two must be equal, which holds when kMine is 1.
void CGTaskPage::choose(int tag) {
    m_tabs.mark(static_cast<std::size_t>(tag - kMine));
    if (engine::ui::PageView* view = m_pages.get()) view->scrollToPage(static_cast<std::size_t>(tag - 1));
}

void CGTaskPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    switch (sender->getTag()) {
    case kClose: m_screen.close(); break;
    case kMine:
    case kAll:
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        choose(sender->getTag());
        break;
    default: break;
    }
}

void CGTaskPage::OnTaskRequest() {
    engine::ui::ListView* all = m_all.get();
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !all || !user) return;
    // The list is emptied first, so that a repeated answer does not double the rows.
    all->removeAllItems();
    std::size_t index = 0;
    for (const tagTaskParameter& record : user->tasks) {
        engine::Ref<TaskItem> row = TaskItem::create(record);
        if (!row) continue;
        // Anchored before it goes in, so that the list places it by that anchor.
        row->setAnchorPoint({0.5f, 1});
        all->insertCustomItem(row.get(), index);
        // Rows appear one after another, 0.1 s apart: the third waits 0.2 s. The index grows only
        // for rows that were made, so a failed one leaves no gap.
        pages::popInAfter(row.get(), 0.1f * static_cast<float>(index));
        ++index;
    }
}

void CGTaskPage::OnTaskStatus() {
    engine::ui::ListView* all = m_all.get();
    engine::ui::ListView* mine = m_mine.get();
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !all || !mine || !user) return;
    mine->removeAllItems();
    // The reported count is capped at the array's size, so that the loop cannot read past it.
    const std::size_t count = std::min<std::size_t>(user->taskStatusCount, user->taskStatus.size());
    for (std::size_t i = 0; i < count; ++i) {
        const tagTaskStatus& status = user->taskStatus[i];
        for (const engine::Ref<engine::Node>& item : all->getItems()) {
            auto* row = dynamic_cast<TaskItem*>(item.get());
            // A status whose task has no row in the full list is dropped, which is why
            // OnTaskRequest() has to fill that list first.
            if (!row || row->fields().taskId != status.taskId) continue;
            engine::Ref<TaskItem> copy = TaskItem::createWithTaskItem(row);
            if (!copy) continue;
            mine->pushBackCustomItem(copy.get());
            row->setProgress(status.progress);
            copy->setProgress(status.progress);
            // The copy shows the time left, while the row in the full list keeps the full limit.
            // An endless time becomes 0:00:00, so a countdown on it stops at its first tick.
            copy->setTime(TaskTime::of(status.value >= kEndlessFrom ? 0 : status.value));
            // Read as signed, a byte of 0xFF is -1 and takes the same branch as 0, where the task
            // can no longer be accepted and the copy counts down. Values from 4 to 127 fall in
            // neither branch and change just the progress and time.
            const auto state = static_cast<std::int8_t>(status.status);
            if (state >= 1 && state <= 3) {
                row->showState(status.status);
                copy->showState(status.status);
            } else if (state <= 0) {
                row->disableAccept();
                copy->disableAccept();
                copy->openSchedule();
            }
        }
    }
}
