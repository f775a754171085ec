/*
 * Runs the daily sign-in page with its seven rewards. show() gathers the layout's nodes, registers
 * with the log-on sink and queries the sign-in state; changeCheckBoxState() then draws the page
 * from the shared user info. A press on the sign-in button sends the request, and
 * OnDoCheckSuccess() books the new gold and redraws through the same method. Labels and flags are
 * matched to the days purely by their position in two lists.
 */
#include "Classes/Pages/SigninPages.h"

#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/PopupWidget.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<CGSigninPage>& instance() {
    static std::unique_ptr<CGSigninPage> page;
    return page;
}
constexpr const char* kWanPicture = "PlazaResources/imgSigninScene/signin_wan.png";
// Rewards from this amount on are shown in units of 10000, with a picture after the number.
constexpr Score kWanFrom = 100000;
} // namespace

CGSigninPage* CGSigninPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGSigninPage>();
    return instance().get();
}

void CGSigninPage::destroyInstance() {
    instance().reset();
}

// Takes back the plain pointer that show() gave the sink, which would otherwise outlive the page.
CGSigninPage::~CGSigninPage() {
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetCheckSink(nullptr);
}

void CGSigninPage::show() {
    // A showing appends seven entries to both lists, so they must start empty for entry i to stay
    // day i + 1.
    m_flags.clear();
    m_golds.clear();
    m_signin = nullptr;
    if (!m_screen.show()) return;
    engine::Node* background = m_screen.findNode("Panel/signin_bg");
    popupWidget(background);
    loadSigninLayout(background);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) {
        sink->SetCheckSink(this);
        sink->applyQueryCheckInInfo(user->userId, user->passwordDigest);
    }
}

void CGSigninPage::loadSigninLayout(engine::Node* node) {
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        // A touch comes in several phases; acting on Ended alone makes one press one action.
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    if (auto* close = dynamic_cast<engine::ui::Widget*>(pages::findPath(node, "Button_close"))) {
        close->setTag(kClose);
        close->addTouchEventListener(touch);
    }
    for (int n = 1; n <= 7; ++n) {
        engine::Node* day = pages::findPath(node, fmt::format("Panel_{}", n));
        engine::Node* gold = pages::findPath(day, "gold");
        engine::Node* flag = pages::findPath(day, "flag");
        if (flag) flag->setVisible(false);
        // Entries go in even when the layout lacks the node, so that the index still names the
        // day; changeCheckBoxState() skips the empty ones.
        m_golds.emplace_back(gold);
        m_flags.emplace_back(flag);
    }
    if (auto* signin = dynamic_cast<engine::ui::Widget*>(pages::findPath(node, "Button_signin"))) {
        signin->setTag(kSignin);
        signin->addTouchEventListener(touch);
        m_signin = signin;
    }
}

void CGSigninPage::changeCheckBoxState(int) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !user) return;
    for (std::size_t i = 0; i < m_golds.size(); ++i) {
        engine::Node* label = m_golds[i].get();
        if (!label) continue;
        const Score reward = user->checkInRewards[i];
        // 99999 is shown in full; 100000 becomes 10 and 123456 becomes 12, the remainder cut off.
        if (reward < kWanFrom) {
            pages::setShownText(label, fmt::format("{}", reward));
        } else {
            pages::setShownText(label, fmt::format("{}", reward / 10000));
            // The label is measured after its text has been set, so the picture's place follows
            // the width of the digits shown.
            const engine::Vec2 at = label->getPosition();
            pages::addPicture(label->getParent(), kWanPicture,
                              {at.x + label->getContentSize().width * 0.5f + 35, at.y});
        }
    }
    if (m_signin) {
        if (user->checkedInToday) {
            CWaitingHelper::hide();
            pages::setWidgetEnabled(m_signin, false);
        } else {
            pages::setWidgetEnabled(m_signin, true);
            // The button starts from nothing, waits 0.2 s, overshoots to 1.2, dips to 0.9 and
            // settles at full size after 0.6 s in all.
            m_signin->setScale(0);
            m_signin->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.2f, 1.2f),
                                         engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)));
        }
    }
    // Days are flagged from the first: checkInDays = 3 shows the flags at 0, 1 and 2.
    for (std::size_t i = 0; i < m_flags.size(); ++i)
        if (engine::Node* flag = m_flags[i].get()) flag->setVisible(i < user->checkInDays);
}

void CGSigninPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    switch (sender->getTag()) {
    case kSignin: {
        CWaitingHelper::getInstance()->show(3);
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        // A second guard besides the disabled button: nothing is sent when today is already
        // signed.
        if (user && !user->checkedInToday) {
            CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
            if (CMissionLogonSink* sink = CMissionLogonSink::share())
                sink->excuteCheckIn(user->userId, user->passwordDigest);
        }
        break;
    }
    case kClose: m_screen.close(); break;
    default: break;
    }
}

// A reply without success changes nothing. The balance is updated even when the page is closed,
// since only the redraw checks for that.
void CGSigninPage::OnDoCheckSuccess() {
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user || user->checkInSuccess == 0) return;
    // The reply carries the new gold total: the pop-up shows the gain.
    CGHintPage::getInstance()->show(user->goldAfterCheckIn - user->gold, enHintKind::Coin);
    // This must follow the pop-up: with 5000 stored and 8000 in the reply it shows 3000, but it
    // would show 0 if the balance were updated first.
    user->gold = user->goldAfterCheckIn;
    changeCheckBoxState();
}
