/*
 * A keypad for typing a bank amount. Every button gets a tag and the same touch handler, which
 * plays a sound and passes the tag on to one method that edits the value and rewrites the text.
 * The value is held to the maximum given at creation as each digit is entered, and the confirm
 * button hands control to the sink.
 */
#include "Classes/Pages/BankKeyBoardLayer.h"

#include "Classes/Pages/PageBase.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"

#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <limits>

namespace {

constexpr std::array<const char*, 3> kTitles = {"存入金币数目", "取出金币数目", "赠送金币数目"};

// Starts at scale 0, so the button stays unseen until its delay is over; the differing delays
// bring the buttons in one after another.
void popIn(engine::Node* button, float delay) {
    if (!button) return;
    button->setScale(0);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::ScaleTo::create(0.1f, 1.1f),
                                               engine::ScaleTo::create(0.1f, 0.95f),
                                               engine::ScaleTo::create(0.1f, 1.0f)));
}

void bounceIn(engine::Node* button) {
    if (!button) return;
    button->setScale(0);
    button->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.0001f, 0.8f, 1.3f), engine::ScaleTo::create(0.2f, 1.0f, 0.95f),
        engine::ScaleTo::create(0.1f, 0.92f, 1.05f), engine::ScaleTo::create(0.1f, 1.0f)));
}

} // namespace

engine::Ref<BankKeyBoardLayer> BankKeyBoardLayer::create(enBankType mode, Score value, Score maximum) {
    auto layer = engine::make<BankKeyBoardLayer>(mode, value, maximum);
    // A layout that fails to load gives null and not a keypad without buttons.
    return layer->init() ? layer : nullptr;
}

BankKeyBoardLayer::BankKeyBoardLayer(enBankType mode, Score value, Score maximum)
    : m_value(value), m_maximum(maximum), m_mode(mode) {}

bool BankKeyBoardLayer::init() {
    engine::Ref<engine::Node> root = engine::ui::loadLayout("BankKeyBoardLayer.csb");
    if (!root) return false;
    addChild(root);
    // Returns null for a button the layout lacks, which both animations accept, so a missing
    // button does not stop the setup.
    const auto hook = [&](std::string_view name, int tag) {
        auto* button = dynamic_cast<engine::ui::Widget*>(pages::findPath(root, name));
        if (!button) return button;
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { btnCallBack(sender, type); });
        return button;
    };
    // Digit tags run on from the first one, which lets the handler get the digit back by
    // subtraction.
    for (int d = 0; d <= 9; ++d)
        bounceIn(hook(fmt::format("btn{}", d), kFirstDigitTag + d));
    popIn(hook("btnBack", kBackTag), 0.2f);
    popIn(hook("btnZero", kZeroTag), 0.3f);
    m_confirm = hook("btnCloseKeyBoard", kConfirmTag);
    popIn(m_confirm, 0.5f);
    // A mode without a title of its own falls back to the first title.
    if (auto* title = dynamic_cast<engine::ui::Text*>(pages::findPath(root, "typeTxt")))
        title->setString(kTitles[m_mode < kTitles.size() ? m_mode : 0]);
    m_num = dynamic_cast<engine::ui::Text*>(pages::findPath(root, "num"));
    updateText();
    return true;
}

void BankKeyBoardLayer::btnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || !sender) return;
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    updateView(sender->getTag());
}

void BankKeyBoardLayer::updateView(int tag) {
    if (tag >= kFirstDigitTag && tag < kFirstDigitTag + 10) {
        const int digit = tag - kFirstDigitTag;
        // A value past what 64 bits hold is past any maximum too.
        const bool overflows = m_value > (std::numeric_limits<Score>::max() - digit) / 10;
        m_value = overflows ? std::numeric_limits<Score>::max() : m_value * 10 + digit;
        // With a maximum of 500, typing 7 after 45 gives 457; a further 1 would give 4571, so the
        // dialog appears and the value becomes 500. A maximum of 0 has its own message and sets
        // the value back to 0.
        if (m_maximum == 0) {
            CDialogHelper::getInstance()->show("您银行金币是 0.00，输入的金币已超过您的银行金币!", {});
            m_value = 0;
        } else if (m_value > m_maximum) {
            CDialogHelper::getInstance()->show(fmt::format("您输入的金币超过{}", m_maximum), {});
            m_value = m_maximum;
        }
        updateText();
    } else if (tag == kBackTag) {
        // Integer division drops the last digit, and a single digit becomes 0.
        m_value /= 10;
        updateText();
    } else if (tag == kZeroTag) {
        m_value = 0;
        updateText();
    } else if (tag == kConfirmTag) {
        // Confirming does nothing until a sink is set.
        if (!m_sink) return;
        m_sink->runPageViewAction();
        // The page removes this keypad in its callback; what it needs is taken before.
        engine::Ref<engine::Node> keep(this);
        m_sink->setBtnCallBack(m_confirm, engine::ui::TouchEventType::Ended);
    }
}

void BankKeyBoardLayer::updateText() {
    if (m_num) m_num->setString(fmt::format("{}", m_value));
}
