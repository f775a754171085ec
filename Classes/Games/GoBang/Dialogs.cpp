/*
 * Loads two dialog layouts hidden on a parent node and routes their button presses to one callback
 * that receives the button's tag. The tag is set when a dialog opens, so the same bound listener
 * gives a different answer for each question. Each create must run before its dialog can show
 * anything; if the layout failed to load, the root stays null and opening or hiding does nothing.
 */
#include "Classes/Games/GoBang/Dialogs.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <fmt/format.h>

#include <charconv>

namespace GOBANG {
namespace {

// The listener holds its own copy of the callback and reads the tag at the moment of release, so
// ask() and show() can retag a button without binding it again.
void bindButton(engine::ui::Button* button, const QuestionDialog::Answer& answer) {
    if (!button) return;
    button->addTouchEventListener([answer](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) answer(sender->getTag());
    });
}

/// The dialog's layout, hidden on `parent`; null when it cannot be loaded.
engine::Node* loadHidden(engine::Node& parent, const char* file, int z) {
    // The returned pointer does not own the dialog; it relies on the parent keeping the child.
    auto dialog = engine::ui::loadLayout(file);
    if (!dialog) return nullptr;
    dialog->setVisible(false);
    parent.addChild(dialog, z);
    return dialog.get();
}

void setUsable(engine::ui::Button* button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    button->setBright(on);
}

} // namespace

void QuestionDialog::create(engine::Node& parent, int z, Answer answer) {
    m_root = loadHidden(parent, "GoBangDialogHelper.csb", z);
    if (!m_root) return;
    if (engine::Node* background = m_root->getChildByName("dialogBg")) {
        m_text = background->getChildByName<engine::ui::Text>("dialogText");
        m_sure = background->getChildByName<engine::ui::Button>("buttonSure");
        m_cancel = background->getChildByName<engine::ui::Button>("buttonCancle");
    }
    bindButton(m_sure, answer);
    bindButton(m_cancel, answer);
}

void QuestionDialog::ask(DialogKind kind) {
    if (!m_root) return;
    m_root->setVisible(true);
    // The wait for the fee disables this button, so every question first enables it again.
    setUsable(m_sure, true);
    const auto ask = [this](const char* text, int yes, int no) {
        if (m_text) m_text->setString(text);
        if (m_sure) m_sure->setTag(yes);
        if (m_cancel) m_cancel->setTag(no);
    };
    switch (kind) {
    case kAskExit: ask(kExitQuestion, kAskExit, kCloseQuestionTag); break;
    case kWaitForFee:
        // Both buttons carry the same tag here, and with yes disabled the other one is left to
        // press.
        ask("等待规则约定..", kWaitForFee, kWaitForFee);
        setUsable(m_sure, false);
        break;
    case kAskRegret: ask("对家请求\"悔棋\"你是否同意?", kAskRegret, kAskRegret + 1); break;
    case kAskPeace: ask("对家请求\"和棋\"你是否同意?", kAskPeace, kAskPeace + 1); break;
    default: break;
    }
}

void QuestionDialog::hide() {
    if (m_root) m_root->setVisible(false);
}

void FeeDialog::create(engine::Node& parent, int z, Answer answer) {
    m_root = loadHidden(parent, "GoBangTeachScene.csb", z);
    if (!m_root) return;
    if (engine::Node* background = m_root->getChildByName("teachBg")) {
        m_title = background->getChildByName<engine::ui::Text>("teachSetText1");
        m_field = background->getChildByName<engine::ui::TextField>("teachTextField");
        m_sure = background->getChildByName<engine::ui::Button>("buttonSure");
        auto* cancel = background->getChildByName<engine::ui::Button>("buttonCancel");
        // This tag is the same for proposer and answerer, so it is set once and the button needs
        // no member; show() retags just the OK button.
        if (cancel) cancel->setTag(kCancelTag);
        bindButton(m_sure, answer);
        bindButton(cancel, answer);
    }
}

void FeeDialog::show(DialogKind kind, Score fee) {
    if (!m_root) return;
    m_root->setVisible(true);
    if (m_sure) m_sure->setTag(kind);
    if (m_field) {
        m_field->setString(fmt::format("{}", fee));
        m_field->setTouchEnabled(kind == kProposeFee);
    }
    if (m_title) m_title->setString(kind == kProposeFee ? "您设置了教导费" : "对家设置了教导费");
}

void FeeDialog::hide() {
    if (m_root) m_root->setVisible(false);
}

bool FeeDialog::shown() const {
    return m_root && m_root->isVisible();
}

int FeeDialog::kind() const {
    return m_sure ? m_sure->getTag() : -1;
}

Score FeeDialog::fee() const {
    Score fee = 0;
    if (m_field) {
        const std::string& text = m_field->getString();
        // Parsing stops at the first character that is not part of the number: "120abc" gives 120.
        // Empty text, text starting with a letter or a number too large for Score leaves the
        // initial 0.
        std::from_chars(text.data(), text.data() + text.size(), fee);
    }
    return fee;
}

} // namespace GOBANG
