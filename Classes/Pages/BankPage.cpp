/*
 * Runs the bank screen as one dispatcher: the hooked buttons, and the keypad through BankSink, end
 * in touchEvent, which turns a tag into a tab change, an amount step or a request to the log-on
 * sink. Requests report nothing back here; new balances appear when the two polls find the user
 * record different from the last shown values. Panels 0 to 2 share their index with enBankType,
 * the tabs, the page view, m_amounts and m_sliders, so these orders must change together. Transfer
 * records arrive through showTransRecord once the records tab has registered the page.
 */
#include "Classes/Pages/BankPage.h"

#include "Classes/Pages/AmountText.h"
#include "Classes/Pages/ExchangePages.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PageMotion.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <limits>

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

// The polls are scheduled under these keys, and the unschedule methods must pass the same ones to
// stop them.
constexpr const char* kGoldPoll = "updateGoldNumber";
constexpr const char* kCharmPoll = "updateCharm";
constexpr const char* kTransferRemark = "Transfer Test";
// One refusal per amount panel, in the order save, take, give, because buildWidgets picks it by
// panel index.
constexpr std::array<const char*, 3> kRefusals = {"抱歉！您的金币不够", "抱歉！您取出的金币超过",
                                                  "抱歉！您的银行金币不够"};

void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}

// May be null, so each use on this page tests it first; the same holds for logonSink().
CGlobalUserInfo* user() {
    return CGlobalUserInfo::GetInstance();
}
CMissionLogonSink* logonSink() {
    return CMissionLogonSink::share();
}

// Uses the digest kept in the user record, so it can run at any time without asking the player for
// a password.
void queryBankInfo() {
    if (user() && logonSink()) logonSink()->applyQueryBankInfo(user()->userId, user()->passwordDigest);
}

// The cast is dynamic, so a node of another type than T gives null, just as a failed lookup does.
// The three helpers below accept such a null.
template <class T> T* find(engine::Node* from, std::string_view path) {
    return dynamic_cast<T*>(pages::findPath(from, path));
}

void setText(engine::ui::Text* text, std::string_view value) {
    if (text) text->setString(value);
}

void empty(engine::ui::TextField* field) {
    if (field) field->setString("");
}

// A missing field reads as empty, which makes give() and exchangeCharm() stop at their prompts for
// input.
std::string text(engine::ui::TextField* field) {
    return field ? field->getString() : std::string();
}

} // namespace

// When init fails, the only reference ends here and the half-built page goes with it.
engine::Ref<CGBankPage> CGBankPage::create() {
    auto page = engine::make<CGBankPage>();
    return page->init() ? page : nullptr;
}

CGBankPage::CGBankPage() {
    initData();
}

// The flag is still set only if stopAll has not run since the registration. A page that never
// registered leaves the receiver alone.
CGBankPage::~CGBankPage() {
    if (m_recordsRegistered && logonSink()) logonSink()->SetTransRecordSink(nullptr);
}

// Runs twice: in the constructor, and again in init to take the record as it stands then. In init
// it must come before buildWidgets, which fills the amount panels it resets. Without a user the
// shown values keep what they had, zero at first.
void CGBankPage::initData() {
    for (pages::AmountPanel& amount : m_amounts)
        amount.reset();
    m_keypad = nullptr;
    if (const CGlobalUserInfo* record = user()) {
        m_shownGold = record->gold;
        m_shownBank = record->bankGold;
        m_shownCharm = record->charm;
        m_shownExchangeCount = record->charmExchangeCount;
    }
}

// The query goes out first, but the page is drawn from the record as it is now; what the reply
// changes is picked up by the polls. A failed layout returns before any poll is scheduled.
bool CGBankPage::init() {
    queryBankInfo();
    engine::Ref<engine::Node> root = engine::ui::loadLayout("BankScene.csb");
    if (!root) return false;
    addChild(root, 1, kRootTag);
    m_root = root;
    pages::slideInTop(pages::findPath(root, "top"));
    pages::slideInBottom(pages::findPath(root, "bottom"));
    engine::Node* panel = root->getChildByName("Panel");
    initData();
    buildWidgets(panel ? panel : root.get());

    // Written outright, because initData has just made the shown values equal to the record and
    // the polls rewrite gold, bank and charm only on a difference.
    setText(m_goldText, fmt::format("{}", m_shownGold));
    setText(m_bankText, fmt::format("{}", m_shownBank));
    setText(m_charmText, fmt::format("{}", m_shownCharm));
    setText(m_exchangeCountText, fmt::format("{}", m_shownExchangeCount));
    shrinkToBox(m_goldText, m_goldBox);
    shrinkToBox(m_bankText, m_bankBox);
    shrinkToBox(m_charmText, m_charmBox);
    shrinkToBox(m_exchangeCountText, m_exchangeCountBox);

    updateGoldNumber(0);
    updateCharm(0);
    // Both lambdas capture this, so the polls must end before the page does; stopAll sees to that.
    schedule(kGoldPoll, engine::Timing::every(kPollSeconds), [this](float dt) { updateGoldNumber(dt); });
    schedule(kCharmPoll, engine::Timing::every(kPollSeconds), [this](float dt) { updateCharm(dt); });
    return true;
}

void CGBankPage::buildWidgets(engine::Node* panel) {
    // Gives a widget the tag touchEvent dispatches on and returns it, null included, so that a
    // lookup can be wrapped and its result still used.
    const auto hook = [this](Widget* widget, int tag) {
        if (!widget) return widget;
        widget->setTag(tag);
        widget->addTouchEventListener([this](Widget* sender, TouchEventType type) { touchEvent(sender, type); });
        return widget;
    };
    m_pageView = find<engine::ui::PageView>(panel, "PageView");
    std::vector<Widget*> tabs;
    engine::Node* buttons = pages::findPath(m_root, "btnPanel");
    // A button that is not found still takes its place as null, so the position stays the tab
    // number: Button_1 is tab 0 and Button_5 is tab 4.
    for (int i = 0; i < 5; ++i)
        tabs.push_back(hook(find<Widget>(buttons ? buttons : panel, fmt::format("Button_{}", i + 1)), i));
    m_tabs.setButtons(tabs);
    m_tabs.mark(0);
    hook(find<Widget>(m_root, "Button_close"), kClose);

    const std::array<const char*, 3> amountButtons = {"btnSaveNum", "btnGetNum", "btnGiftNum"};
    // Functions instead of numbers, so that each call reads the current balance. Gold in hand
    // limits saving, bank gold limits taking and giving, and without a user the limit is 0.
    const std::array<Score (*)(), 3> maxima = {[] { return user() ? user()->gold : Score{0}; },
                                               [] { return user() ? user()->bankGold : Score{0}; },
                                               [] { return user() ? user()->bankGold : Score{0}; }};
    for (int p = 0; p < 3; ++p) {
        engine::Node* page = pages::findPath(panel, fmt::format("Panel_{}", p));
        // Ten tags for each panel: 6 to 15, 16 to 25 and 26 to 35, in the order reduce, increase,
        // ok, amount, six quick buttons. The last quick button of the give panel gets 26 + 3 + 6 =
        // 35, just below kExchange.
        const int base = kSaveReduce + 10 * p;
        hook(find<Widget>(page, "Button_reduce"), base);
        hook(find<Widget>(page, "Button_increase"), base + 1);
        hook(find<Widget>(page, "Button_ok"), base + 2);
        Widget* amountButton = hook(find<Widget>(page, amountButtons[static_cast<std::size_t>(p)]), base + 3);
        for (int n = 1; n <= 6; ++n) {
            auto* quick =
                dynamic_cast<engine::ui::Button*>(hook(find<Widget>(page, fmt::format("btn{}", n)), base + 3 + n));
            // Button n shows entry n - 1 of the table, while touchEvent passes n itself to
            // quick().
            if (quick) quick->setTitleText(pages::AmountPanel::scoreDescrible[static_cast<std::size_t>(n - 1)]);
        }
        auto* slider = find<engine::ui::Slider>(page, "slider");
        if (slider) {
            slider->setPercent(0);
            // These tags repeat those of the first three tabs without a clash, since sliders
            // report to sliderEvent and not to touchEvent.
            slider->setTag(p);
            slider->addEventListener(
                [this](Widget* sender, engine::ui::SliderEvent event) { sliderEvent(sender, event); });
        }
        m_sliders[static_cast<std::size_t>(p)] = slider;
        auto* amountText = find<engine::ui::Text>(amountButton, "save_coin_num");
        setText(amountText, "0");
        m_amounts[static_cast<std::size_t>(p)] = pages::AmountPanel(
            slider, amountText, maxima[static_cast<std::size_t>(p)], kRefusals[static_cast<std::size_t>(p)]);
    }
    engine::Node* takePanel = pages::findPath(panel, "Panel_1");
    engine::Node* givePanel = pages::findPath(panel, "Panel_2");
    engine::Node* charmPanel = pages::findPath(panel, "Panel_3");
    hook(find<Widget>(takePanel, "btnForget"), kForgetTake);
    hook(find<Widget>(givePanel, "btnGiftForget"), kForgetGive);
    hook(find<Widget>(charmPanel, "btn_exchange"), kExchange);
    m_takePassword = find<engine::ui::TextField>(takePanel, "input_bg_0/TextField_password");
    m_giftTarget = find<engine::ui::TextField>(givePanel, "spriteCount/TextField_account");
    m_giftPassword = find<engine::ui::TextField>(givePanel, "input_bg_0/TextField_password");
    empty(m_takePassword);
    empty(m_giftTarget);
    empty(m_giftPassword);

    m_normalPanel = pages::findPath(m_root, "normalPanel");
    m_charmPanel = pages::findPath(m_root, "charmPanel");
    m_transferPanel = pages::findPath(m_root, "transferPanel");
    m_records = find<engine::ui::ListView>(panel, "Panel_4/mListView");
    m_charmText = find<engine::ui::Text>(m_root, "myCharmBgText");
    m_exchangeCountText = find<engine::ui::Text>(m_root, "exchangeCountText");
    m_charmInput = find<engine::ui::TextField>(m_root, "excCharm_text");
    m_charmBox = pages::findPath(m_root, "myCharmBg");
    m_exchangeCountBox = pages::findPath(m_root, "exchangeCountBg");
    m_goldBox = pages::findPath(m_root, "goldText/coin");
    m_bankBox = pages::findPath(m_root, "bankGoldText/coin");
    m_charmPassword = find<engine::ui::TextField>(m_root, "bank_pwd_text");
    m_goldText = find<engine::ui::Text>(m_root, "Text_goldcoin");
    m_bankText = find<engine::ui::Text>(m_root, "Text_goldbank");
}

// Shrinks a text that is too wide: 200 in a box of 150 gets the scale 0.75. The scale goes back to
// 1 first, so a number that has become shorter returns to full size. The test for a width above 0
// keeps an empty text from becoming a divisor.
void CGBankPage::shrinkToBox(engine::ui::Text* text, engine::Node* box) const {
    if (!text || !box) return;
    text->setScale(1);
    const float width = text->getContentSize().width;
    const float boxWidth = box->getContentSize().width;
    if (width > 0 && width >= boxWidth) text->setScale(boxWidth / width);
}

// Acts on Ended alone, so the other phases of a touch do nothing. The sound and the mask come
// before the dispatch and so accompany every finished touch, whatever its tag.
void CGBankPage::touchEvent(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || !sender) return;
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    const int tag = sender->getTag();
    if (tag >= kTabSave && tag <= kTabRecords) return chooseTab(tag);
    if (tag == kClose) {
        // Must come before the removal, which may release the last reference to the page. No
        // member may be used after that, hence the return.
        stopAll();
        removeFromParent();
        return;
    }
    if (tag == kKeypadConfirm) {
        // Mode and value are read before removeKeypad, which may destroy the keypad. A mode beyond
        // give falls back to panel 0 instead of indexing past the array, and a confirm without a
        // keypad changes nothing.
        if (BankKeyBoardLayer* keypad = m_keypad.get()) {
            m_amounts[keypad->mode() <= BankType_Give ? keypad->mode() : 0].setAmount(keypad->value());
            updateAllText();
            removeKeypad();
        }
        return;
    }
    if (tag == kForgetTake || tag == kForgetGive) return GForgetpasswordPage::getInstance()->show();
    if (tag == kExchange) return exchangeCharm();
    // Undoes the numbering from buildWidgets. Tag 23 leaves 17, so panel 1 and offset 7, which is
    // quick(4) for taking; tag 28 leaves 22, so panel 2 and offset 2, which is give(). The bound
    // is 36, so the keypad's digit tags from 37 up stay out.
    if (tag >= kSaveReduce && tag < kGiveQuick + 6) {
        const int panel = (tag - kSaveReduce) / 10;
        const int offset = (tag - kSaveReduce) % 10;
        pages::AmountPanel& amount = m_amounts[static_cast<std::size_t>(panel)];
        switch (offset) {
        case 0: amount.nudge(-1); break;
        case 1: amount.nudge(+1); break;
        case 2: panel == 0 ? save() : panel == 1 ? take() : give(); break;
        case 3: openKeypad(); break;
        default: amount.quick(offset - 3); break;
        }
    }
}

// The tag only picks the panel; the panel was handed its slider in buildWidgets, so no percentage
// is passed on.
void CGBankPage::sliderEvent(Widget* sender, engine::ui::SliderEvent event) {
    if (event != engine::ui::SliderEvent::PercentChanged || !sender) return;
    const int tag = sender->getTag();
    if (tag >= 0 && tag < 3) m_amounts[static_cast<std::size_t>(tag)].slid();
}

// Tabs 0 to 2 show the normal panel, 3 the charm panel and 4 the transfer panel, so one of the
// three is visible at a time.
void CGBankPage::chooseTab(int tab) {
    if (m_pageView) m_pageView->setCurrentPageIndex(static_cast<std::size_t>(tab));
    m_tabs.mark(static_cast<std::size_t>(tab));
    for (engine::ui::Slider* slider : m_sliders)
        if (slider) slider->setEnabled(true);
    // An open keypad was set up for the mode and maximum of the tab being left, so it goes. The
    // fade-in follows because openKeypad faded the page view out.
    removeKeypad();
    runPageViewAction();
    if (m_transferPanel) m_transferPanel->setVisible(tab == kTabRecords);
    if (m_charmPanel) m_charmPanel->setVisible(tab == 3);
    if (m_normalPanel) m_normalPanel->setVisible(tab < 3);
    if (tab == kTabRecords) {
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        if (!user() || !logonSink()) return;
        // Registered before the query, so the page is in place when the records come. The flag
        // then tells stopAll and the destructor that there is a receiver to clear.
        logonSink()->SetTransRecordSink(this);
        m_recordsRegistered = true;
        // 1 January 1970 was a Thursday, which is day 4 when Sunday counts as 0.
        const TransferQueryDate epoch{.year = 1970, .month = 1, .dayOfWeek = 4, .day = 1, .hour = 8};
        logonSink()->applyQueryTransferRecord(user()->userId, 1, epoch, true, user()->gameId);
    } else {
        // Emptying the list also restarts the count, so that stripes and delays begin at row 0 on
        // the next visit.
        if (m_records) m_records->removeAllItems();
        m_rowCount = 0;
    }
}

// The page index doubles as the keypad's mode and seeds it with that panel's amount and maximum.
// On a later page, or without a page view (read as 3), it is a save keypad with 0 for both.
void CGBankPage::openKeypad() {
    const std::size_t page = m_pageView ? m_pageView->getCurrentPageIndex() : 3;
    const enBankType mode = page < 3 ? static_cast<enBankType>(page) : BankType_Save;
    const Score value = page < 3 ? m_amounts[page].amount() : 0;
    const Score maximum = page < 3 ? m_amounts[page].maximum() : 0;
    if (m_pageView) m_pageView->runAction(engine::FadeOut::create(0.1f));
    // Only one keypad at a time: the one already open would otherwise stay for good.
    removeKeypad();
    engine::Ref<BankKeyBoardLayer> keypad = BankKeyBoardLayer::create(mode, value, maximum);
    if (!keypad || !m_root) return;
    keypad->setSink(this);
    m_root->addChild(keypad, 1);
    // Only a weak handle: the node tree owns the keypad, and users of the handle must test get()
    // for null.
    m_keypad = keypad.get();
}

void CGBankPage::removeKeypad() {
    if (BankKeyBoardLayer* keypad = m_keypad.get()) keypad->removeFromParent();
    m_keypad = nullptr;
}

// Brings back the page view that openKeypad faded out; the keypad can ask for it too, through
// BankSink.
void CGBankPage::runPageViewAction() {
    pages::fadeIn(m_pageView, 0.3f);
}

// The keypad's touches take the same path as the page's own, which is how its confirm tag 49
// reaches kKeypadConfirm.
void CGBankPage::setBtnCallBack(Widget* sender, TouchEventType type) {
    touchEvent(sender, type);
}

// The amount returns to zero once the request is made, so a second press ends at the prompt
// instead of saving twice. The new balances show up through updateGoldNumber.
void CGBankPage::save() {
    pages::AmountPanel& amount = m_amounts[BankType_Save];
    if (amount.amount() <= 0) return dialog("金额必须大于0！");
    if (user() && logonSink()) logonSink()->applySaveScore(user()->userId, amount.amount());
    amount.reset();
}

// The password is passed on as typed, even when empty, and then cleared, so each withdrawal needs
// it entered again.
void CGBankPage::take() {
    pages::AmountPanel& amount = m_amounts[BankType_Take];
    if (amount.amount() <= 0) return dialog("金额必须大于0！");
    if (user() && logonSink()) logonSink()->applyTakeScore(user()->userId, amount.amount(), text(m_takePassword));
    amount.reset();
    empty(m_takePassword);
}

// Each refusal returns before the fields are cleared, so the player can correct the input without
// typing everything again.
void CGBankPage::give() {
    pages::AmountPanel& amount = m_amounts[BankType_Give];
    if (amount.amount() <= 0) return dialog("金额必须大于0!");
    const std::string target = text(m_giftTarget);
    if (target.empty()) return dialog("请输入转账用户ID!");
    // Kept as a Score until the range is checked: 4294967297, which is 2^32 + 1, would become ID 1
    // in the cast below.
    const Score id = pages::leadingInteger(target);
    // An ID past 32 bits would be cut to somebody else's.
    if (id <= 0 || id > std::numeric_limits<std::uint32_t>::max()) return dialog("输入ID格式错误!");
    if (user() && logonSink())
        logonSink()->applyTransferScore(user()->userId, amount.amount(), static_cast<std::uint32_t>(id),
                                        text(m_giftPassword), target, kTransferRemark);
    amount.reset();
    empty(m_giftTarget);
    empty(m_giftPassword);
}

void CGBankPage::exchangeCharm() {
    const std::string typed = text(m_charmInput);
    if (typed.empty()) return dialog("请输入需要兑换的魅力值！");
    if (user() && logonSink()) logonSink()->exchangeScoreByCharm(user()->userId, pages::leadingInteger(typed));
    empty(m_charmInput);
    empty(m_charmPassword);
}

// Adds the row through a delayed action, 1 ms for each row already counted, so with 30 rows the
// next waits 0.03 s. The texts are copied into strings because the views may no longer be valid
// when the callback runs. Records that come while the page is not running are dropped.
void CGBankPage::showTransRecord(std::string_view date, std::string_view nickname, std::string_view receiveName,
                                 std::string_view type, Score money, Score fee) {
    if (!isRunning()) return;
    const int row = m_rowCount;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(row) * 0.001f),
        engine::CallFunc::create([this, date = std::string(date), nickname = std::string(nickname),
                                  receiveName = std::string(receiveName), type = std::string(type), money, fee] {
            engine::Ref<BankRecordItem> item = BankRecordItem::create();
            if (!item || !m_records) return;
            // Uses the count at this moment, not the one at the call, since other rows may have
            // been added during the delay. Rows 0, 2, 4 and so on show the background.
            item->setBgVisible(m_rowCount % 2 == 0);
            item->setTexts(date, nickname, receiveName, type, money, fee);
            m_records->pushBackCustomItem(item);
            ++m_rowCount;
        })));
}

// Compares with what is on screen, so that a text is rebuilt only when its number has changed.
void CGBankPage::updateGoldNumber(float) {
    const CGlobalUserInfo* record = user();
    if (!record) return;
    if (record->gold != m_shownGold) {
        m_shownGold = record->gold;
        setText(m_goldText, fmt::format("{}", m_shownGold));
        shrinkToBox(m_goldText, m_goldBox);
    }
    if (record->bankGold != m_shownBank) {
        m_shownBank = record->bankGold;
        setText(m_bankText, fmt::format("{}", m_shownBank));
    }
}

void CGBankPage::updateCharm(float) {
    const CGlobalUserInfo* record = user();
    if (!record) return;
    if (record->charm != m_shownCharm) {
        m_shownCharm = record->charm;
        setText(m_charmText, fmt::format("{}", m_shownCharm));
        shrinkToBox(m_charmText, m_charmBox);
        // The shown charm is already updated here, so one change sends one query and not another
        // at every poll.
        queryBankInfo();
    }
    // The count is stored at each poll, but at 999 the text keeps what it showed before.
    m_shownExchangeCount = record->charmExchangeCount;
    if (m_shownExchangeCount != 999) setText(m_exchangeCountText, fmt::format("{}", m_shownExchangeCount));
}

void CGBankPage::unscheduleUpdateGold() {
    unschedule(kGoldPoll);
}
void CGBankPage::unscheduleUpdateCharm() {
    unschedule(kCharmPoll);
}

void CGBankPage::updateAllText() {
    for (pages::AmountPanel& amount : m_amounts)
        amount.updateText();
}

// Can run more than once, as on closing and again in cleanup; the cleared flag makes later runs
// leave the receiver alone. Stopping the actions also drops record rows still waiting, whose
// callbacks capture this.
void CGBankPage::stopAll() {
    unscheduleUpdateGold();
    unscheduleUpdateCharm();
    unscheduleAllCallbacks();
    stopAllActions();
    if (m_recordsRegistered && logonSink()) logonSink()->SetTransRecordSink(nullptr);
    m_recordsRegistered = false;
}

// Covers the exits that do not pass through the close button, and stops the page's work before the
// base class cleans up.
void CGBankPage::cleanup() {
    stopAll();
    engine::Layer::cleanup();
}

engine::Ref<BankRecordItem> BankRecordItem::create() {
    auto item = engine::make<BankRecordItem>();
    return item->init() ? item : nullptr;
}

bool BankRecordItem::init() {
    engine::Ref<engine::Node> root = engine::ui::loadLayout("BankTransRecoredItem.csb");
    if (!root) return false;
    addChild(root);
    // The row takes its size from the loaded layout, as a bare widget would not have it; the
    // anchor (0, 1) is its top left corner.
    setContentSize(root->getContentSize());
    setAnchorPoint({0, 1});
    m_item = pages::findPath(root, "item");
    m_bg = pages::findPath(m_item, "bg");
    return true;
}

void BankRecordItem::setBgVisible(bool visible) {
    if (m_bg) m_bg->setVisible(visible);
}

// The names are those of the layout's nodes and must match its spelling, "severMoney" included.
// One that is not found is skipped by setText.
void BankRecordItem::setTexts(std::string_view date, std::string_view nickname, std::string_view receiveName,
                              std::string_view type, Score money, Score fee) {
    const auto put = [this](std::string_view name, std::string_view value) {
        setText(find<engine::ui::Text>(m_item, name), value);
    };
    put("date", date);
    put("nickname", nickname);
    put("receivename", receiveName);
    put("type", type);
    put("money", fmt::format("{}", money));
    put("severMoney", fmt::format("{}", fee));
}

namespace pages {
CGBankPage* openBankPage() {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return nullptr;
    engine::Ref<CGBankPage> page = CGBankPage::create();
    if (!page) return nullptr;
    // From here the scene holds the page, so the pointer returned does not own it and is good only
    // while the page stays there.
    scene->addChild(page, kBankPageZ);
    return page.get();
}
} // namespace pages
