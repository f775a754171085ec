/*
 * Runs the lottery page from opening to prize. Showing it hooks up the buttons, registers the page
 * with the logon sink and asks for the user's lottery figures, which appear once the answer
 * arrives. A press on the draw button only sends a request; the spin begins when the sink reports
 * success, and the prize is shown from the user record when the spin ends. The page is one shared
 * instance, so the widget pointers it holds must be dropped whenever its screen is closed or shown
 * anew.
 */
#include "Classes/Pages/ActivityPage.h"

#include "Classes/Pages/PageMotion.h"
#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/scene/Action.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include <memory>
#include <random>

namespace {
std::unique_ptr<CGActivityPage>& instance() {
    static std::unique_ptr<CGActivityPage> page;
    return page;
}
std::function<std::uint32_t()>& randomSource() {
    static std::function<std::uint32_t()> source;
    return source;
}
std::uint32_t nextRandom() {
    // The mask keeps 31 bits from either source, so the value stays below the 2^31 that the spin
    // divides by.
    if (randomSource()) return randomSource()() & 0x7FFFFFFFu;
    static std::mt19937 generator{std::random_device{}()};
    return generator() & 0x7FFFFFFFu;
}
} // namespace

CGActivityPage* CGActivityPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGActivityPage>();
    return instance().get();
}

void CGActivityPage::destroyInstance() {
    instance().reset();
}

CGActivityPage::~CGActivityPage() {
    // The sink holds a plain pointer to this page and would go on calling it after its end if it
    // were not cleared.
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetLotterySink(nullptr);
}

void CGActivityPage::setRandomSource(std::function<std::uint32_t()> source) {
    randomSource() = std::move(source);
}

void CGActivityPage::show() {
    // Widgets of an earlier showing are let go first, so a failed show leaves no old spin target
    // behind.
    m_labels.clear();
    m_spin = nullptr;
    if (!m_screen.show()) return;
    pages::slideInTop(m_screen.findNode("top"));
    pages::slideInBottom(m_screen.findNode("bottom"));
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    for (auto [path, tag] :
         {std::pair{"top/btnClose", kClose}, std::pair{"top/Button_1", kInfo}, std::pair{"bottom/btnLottery", kDraw}}) {
        auto* button = m_screen.find(path);
        if (!button) continue;
        button->setTag(tag);
        button->addTouchEventListener(touch);
        // The draw button is also the wheel: the widget that is pressed is the one that spins.
        if (tag == kDraw) {
            if (auto* asButton = dynamic_cast<engine::ui::Button*>(button)) asButton->setZoomScale(-0.05f);
            m_spin = button;
        }
    }
    // All ten labels start with the same text, and those the layout lacks are skipped.
    for (int n = 1; n <= 10; ++n) {
        engine::Node* label = m_screen.findNode(fmt::format("bottom/txt{}", n));
        if (!label) continue;
        pages::setShownText(label, "1W");
        m_labels.emplace_back(label);
    }
    m_baseTurn = kBaseTurn;
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) {
        // Registered before the query goes out, so that its answer finds the page.
        sink->SetLotterySink(this);
        sink->searchLottery(user->userId);
    }
}

void CGActivityPage::showTexts() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    pages::setShownText(m_screen.findNode("bottom/PageView/Panel_1/Text_gametime"),
                        fmt::format("{}分钟", user->lotteryPlaySeconds / 60));
    // Read as a signed 32-bit number, as in the check before a draw, so a count below zero shows
    // as such and permits no draw.
    pages::setShownText(m_screen.findNode("bottom/PageView/Panel_1/Text_times"),
                        fmt::format("{}", static_cast<std::int32_t>(user->lotteryDrawsLeft)));
}

void CGActivityPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    switch (sender->getTag()) {
    case kClose:
        // Done before closing, since the spin pointer does not keep its widget alive and a late
        // success tests it.
        m_labels.clear();
        m_spin = nullptr;
        m_screen.close();
        break;
    case kDraw:
        if (!user) break;
        // With no draws left the user gets a dialog and no request is sent.
        if (static_cast<std::int32_t>(user->lotteryDrawsLeft) <= 0)
            CDialogHelper::getInstance()->show("抽奖次数已用完!", {});
        else if (CMissionLogonSink* sink = CMissionLogonSink::share())
            sink->applyLottery(user->userId);
        break;
    default: break;
    }
}

void CGActivityPage::OnLotteryRequest() {
    if (!m_screen.isShown()) return;
    showTexts();
}

void CGActivityPage::OnLotterySuccess() {
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    // A won draw changes gold: read the balances again, or the lobby keeps the old one.
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
        sink->applyQueryBankInfo(user->userId, user->passwordDigest);
    // The balance query above is wanted even when the page has gone; only the spin needs the
    // screen.
    if (!m_screen.isShown() || !m_spin) return;
    engine::ui::Widget* spin = m_spin;
    // No second draw can be started from the button until the callback at the end of the spin
    // turns touches on again.
    spin->setTouchEnabled(false);
    // A random value of 2^30 is half the range: 180 degrees plus the base turn of 1440 makes 1620.
    const float angle = static_cast<float>(nextRandom()) / 2147483648.0f * 360.0f + m_baseTurn;
    spin->stopAllActions();
    // Turning back to 0 first makes the random angle count from upright and not from where the
    // last spin stopped.
    spin->runAction(engine::Sequence::create(
        engine::RotateTo::create(0, 0),
        engine::Ease::create(engine::EaseCurve::ExponentialInOut, engine::RotateBy::create(kSpinSeconds, angle)),
        engine::CallFunc::create([this, spin] {
            spin->setTouchEnabled(true);
            // Without a user record no prize is shown, but the button has already been freed.
            if (const CGlobalUserInfo* record = CGlobalUserInfo::GetInstance())
                CGHintPage::getInstance()->show(record->lotteryPrize, enHintKind::Coin);
            showTexts();
        })));
}
