#include "Classes/Pages/BenefitPage.h"

#include "Classes/Pages/AmountText.h"
#include "Classes/Pages/PageMotion.h"
#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<CGBenefitPage>& instance() {
    static std::unique_ptr<CGBenefitPage> page;
    return page;
}
} // namespace

CGBenefitPage* CGBenefitPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGBenefitPage>();
    return instance().get();
}

void CGBenefitPage::destroyInstance() {
    instance().reset();
}

CGBenefitPage::~CGBenefitPage() {
    unscheduleUpdateTime();
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetWelfareSink(nullptr);
}

std::array<int, 6> CGBenefitPage::clockDigits(std::uint32_t seconds) {
    const int h = static_cast<int>(seconds / 3600);
    const int m = static_cast<int>(seconds % 3600 / 60);
    const int s = static_cast<int>(seconds % 60);
    return {h / 10, h % 10, m / 10, m % 10, s / 10, s % 10};
}

void CGBenefitPage::show() {
    engine::Node* root = m_screen.show();
    if (!root) return;
    engine::Node* panel = m_screen.findNode("Panel");
    pages::slideInBottom(pages::findPath(panel, "benefit_bottom"));
    pages::slideInTop(pages::findPath(panel, "benefit_top"));
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    if (auto* close = dynamic_cast<engine::ui::Widget*>(pages::findPath(panel, "benefit_top/Button_close"))) {
        close->setTag(kClose);
        close->addTouchEventListener(touch);
    }
    loadBenefitLayout(panel);
    if (auto* claim = dynamic_cast<engine::ui::Widget*>(pages::findPath(panel, "benefit_bottom/Button_ok")))
        claim->addTouchEventListener(touch);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) {
        sink->SetWelfareSink(this);
        sink->applyQueryWelfare(user->userId);
    }
}

void CGBenefitPage::loadBenefitLayout(engine::Node* layout) {
    for (int i = 0; i < 6; ++i)
        pages::setShownText(pages::findPath(layout, fmt::format("AtlasLabel_time_{}", i)), "0");
    for (const char* name : {"Text_limit", "Text_times", "Text_gold"})
        pages::setShownText(pages::findPath(layout, name), "0");
    if (auto* claim = dynamic_cast<engine::ui::Widget*>(pages::findPath(layout, "Button_ok"))) {
        pages::setWidgetEnabled(claim, false);
        claim->setTag(kClaim);
    }
}

void CGBenefitPage::OnQueryWelfareSuccess() {
    if (CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) {
        if (CMissionLogonSink* sink = CMissionLogonSink::share())
            sink->applyQueryBankInfo(user->userId, user->passwordDigest);
    }
    engine::Node* root = m_screen.root();
    if (!m_screen.isShown() || !root) return;
    updateTimeNumber(0);
    // The tick lives on the screen, so it ends with it whichever way it goes.
    root->schedule(kTickKey, {.interval = 1.0f}, [this](float elapsed) { updateTimeNumber(elapsed); });
}

void CGBenefitPage::unscheduleUpdateTime() {
    if (engine::Node* root = m_screen.root()) root->unschedule(kTickKey);
}

void CGBenefitPage::updateTimeNumber(float) {
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!m_screen.isShown() || !user) {
        unscheduleUpdateTime();
        return;
    }
    engine::Node* panel = m_screen.findNode("Panel");
    pages::setShownText(pages::findPath(panel, "Text_gold"), fmt::format("{}", user->welfareRelief));
    pages::setShownText(pages::findPath(panel, "Text_times"),
                        fmt::format("{}", static_cast<std::int32_t>(user->welfareClaimsLeft)));
    pages::setShownText(pages::findPath(panel, "Text_limit"), pages::formatWan(user->welfareLimit));
    std::uint32_t shown = 0;
    if (static_cast<std::int32_t>(user->welfareSecondsToNext) > 0) shown = user->welfareSecondsToNext--;
    pages::setWidgetEnabled(pages::findPath(panel, "Button_ok"),
                            shown == 0 && static_cast<std::int32_t>(user->welfareClaimsLeft) > 0);
    const auto digits = clockDigits(shown);
    for (int i = 0; i < 6; ++i)
        pages::setShownText(pages::findPath(panel, fmt::format("AtlasLabel_time_{}", i)), fmt::format("{}", digits[i]));
}

void CGBenefitPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    switch (sender->getTag()) {
    case kClose:
        unscheduleUpdateTime();
        m_screen.close();
        break;
    case kClaim: {
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
            sink->applyGetWelfare(user->userId, user->passwordDigest);
        break;
    }
    default: break;
    }
}

void CGBenefitPage::OnGetWelfareSuccess() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    if (user->welfareClaimResult != 0) {
        const std::u16string_view units(user->welfareClaimMessage.data(), user->welfareClaimMessage.size());
        CDialogHelper::getInstance()->show(CMUtf8::ucs2_utf8(units), {});
    } else {
        CGHintPage::getInstance()->show(user->welfareRelief, enHintKind::Coin);
    }
}
