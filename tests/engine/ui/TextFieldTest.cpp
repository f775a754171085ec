/*
 * Follows text entry from gaining focus to losing it: committed characters, deletions, the return
 * key and focus passing to another field. Text is fed straight into the shared input method, which
 * hands it to the attached field. The fixture logs the field's events and the on and off requests
 * to the system keyboard, so the tests can check their order and number as well as the resulting
 * text.
 */
#include "engine/ui/TextField.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputMethod.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class TextFieldTest : public test::UiTest {
protected:
    TextFieldTest() {
        // The fonts go in first, because the field refers to the font "body" as soon as it is
        // created.
        addFonts();
        inputMethod().setSystemInput([this](bool on) { m_system.push_back(on); });
        m_field = TextField::create("请输入账号", "body", 24);
        m_field->setContentSize({300, 40});
        m_field->setPosition(400, 300);
        m_field->addEventListener([this](Widget*, TextFieldEvent event) { m_events.push_back(event); });
        m_scene->addChild(m_field);
    }

    Ref<TextField> m_field;
    std::vector<TextFieldEvent> m_events;
    std::vector<bool> m_system;
};

} // namespace

TEST_F(TextFieldTest, ATapAttachesAndTypedChineseArrives) {
    EXPECT_EQ(m_field->getShownText(), "请输入账号");
    tap({400, 300});
    EXPECT_TRUE(m_field->isAttached());
    EXPECT_EQ(m_system, std::vector<bool>{true});
    inputMethod().commitText("你好");
    inputMethod().commitText("abc");
    EXPECT_EQ(m_field->getString(), "你好abc");
    // Three deletions take c, b and a; the fourth must remove all three UTF-8 bytes of the last
    // Chinese character, or a broken string would be left.
    inputMethod().backspace();
    inputMethod().backspace();
    inputMethod().backspace();
    EXPECT_EQ(m_field->getString(), "你好");
    inputMethod().backspace();
    EXPECT_EQ(m_field->getString(), "你") << "a Chinese character goes whole";
    inputMethod().enter();
    EXPECT_FALSE(m_field->isAttached());
    EXPECT_EQ(m_system, (std::vector<bool>{true, false}));
    inputMethod().commitText("x");
    EXPECT_EQ(m_field->getString(), "你") << "nothing arrives once detached";
    // Each commit raises one InsertText however many characters it carries, and the commit after
    // detaching raises none.
    EXPECT_EQ(m_events, (std::vector{TextFieldEvent::AttachWithIme, TextFieldEvent::InsertText,
                                     TextFieldEvent::InsertText, TextFieldEvent::DeleteBackward,
                                     TextFieldEvent::DeleteBackward, TextFieldEvent::DeleteBackward,
                                     TextFieldEvent::DeleteBackward, TextFieldEvent::DetachWithIme}));
}

TEST_F(TextFieldTest, MaxLengthCountsCharactersAndPasswordsShowBullets) {
    m_field->setMaxLength(5);
    m_field->setPasswordEnabled(true);
    m_field->attachWithIME();
    inputMethod().commitText("世界");
    // Two characters are in and the limit is five, so only the first three of these four fit.
    inputMethod().commitText("和平啊呀");
    EXPECT_EQ(m_field->getString(), "世界和平啊");
    inputMethod().commitText("z");
    EXPECT_EQ(m_field->getString(), "世界和平啊");
    EXPECT_EQ(m_field->getShownText(), "●●●●●");
    m_field->setString("123456789");
    EXPECT_EQ(m_field->getString(), "12345") << "code is held to the limit too";
    // The two commits that added text count; the refused z and the call to setString raise
    // nothing.
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), TextFieldEvent::InsertText), 2);
    // A line break in committed text ends the entry.
    m_field->setString("");
    inputMethod().commitText("ok\n");
    EXPECT_EQ(m_field->getString(), "ok");
    EXPECT_FALSE(m_field->isAttached());
}

TEST_F(TextFieldTest, OneFieldAtATimeAndNoneAfterATapElsewhereOrOffTheScreen) {
    Ref<EditBox> other = EditBox::create({200, 40}, picture("box.png", 20, 20), {4, 4, 4, 4});
    m_scene->addChild(other);
    struct Delegate : EditBoxDelegate {
        std::vector<std::string> seen;
        void editBoxEditingDidBegin(EditBox*) override { seen.push_back("begin"); }
        void editBoxEditingDidEnd(EditBox*) override { seen.push_back("end"); }
        void editBoxTextChanged(EditBox*, const std::string& text) override { seen.push_back(text); }
        void editBoxReturn(EditBox*) override { seen.push_back("return"); }
    } delegate;
    other->setDelegate(&delegate);

    m_field->attachWithIME();
    other->openKeyboard();
    EXPECT_FALSE(m_field->isAttached());
    EXPECT_EQ(m_events.back(), TextFieldEvent::DetachWithIme);
    inputMethod().commitText("七");
    inputMethod().enter();
    // The return is reported before the end of editing, so a delegate can rely on that order.
    EXPECT_EQ(delegate.seen, (std::vector<std::string>{"begin", "七", "return", "end"}));
    EXPECT_EQ(m_field->getString(), "");

    // A tap inside keeps the keyboard; one elsewhere puts it away.
    tap({400, 300});
    EXPECT_TRUE(m_field->isAttached());
    tap({50, 50});
    EXPECT_TRUE(m_field->isAttached()) << "until the touch has been handed out";
    // The detaching caused by a tap elsewhere is carried out by the next frame, not inside the
    // dispatch.
    step(kFrame);
    EXPECT_FALSE(m_field->isAttached());
    EXPECT_EQ(m_events.back(), TextFieldEvent::DetachWithIme);

    m_field->attachWithIME();
    // m_field still holds a reference, so this tests leaving the scene and not destruction.
    m_field->removeFromParent();
    step(kFrame);
    EXPECT_FALSE(inputMethod().isActive());
    // The delegate lives on this function's stack while the box stays in the scene, so the link
    // must be cut before returning.
    other->setDelegate(nullptr);
}
