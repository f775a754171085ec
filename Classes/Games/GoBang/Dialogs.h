#pragma once

#include "Classes/Games/GoBang/IGameClientView.h"

#include <functional>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
class TextField;
} // namespace ui
} // namespace engine

// The table's two dialogs: the question with its yes and no, and the teaching fee.

namespace GOBANG {

inline constexpr const char* kExitQuestion = "强行退出视为认输, 您确定要退出吗?";
/// The tag of the question dialog's no button when the answer only closes it.
inline constexpr int kCloseQuestionTag = 0;

/// The question dialog: one question and its yes and no buttons, whose tags tell the view what the answer does.
class QuestionDialog {
public:
    /// The pressed button's tag.
    using Answer = std::function<void(int tag)>;

    /// Loads the dialog, hidden, onto `parent`.
    void create(engine::Node& parent, int z, Answer answer);
    /// Shows the question of `kind`, its yes button enabled (but for the wait for the fee, which has none to press).
    void ask(DialogKind kind);
    void hide();

private:
    engine::Node* m_root = nullptr;
    engine::ui::Text* m_text = nullptr;
    engine::ui::Button* m_sure = nullptr;
    engine::ui::Button* m_cancel = nullptr;
};

/// The teaching-fee dialog: black writes the fee to propose, white is shown the proposal to accept or refuse.
class FeeDialog {
public:
    /// The tag of its cancel button.
    static constexpr int kCancelTag = 1;
    using Answer = QuestionDialog::Answer;

    void create(engine::Node& parent, int z, Answer answer);
    /// Opens it as proposer (`kProposeFee`, the fee editable) or answerer (`kAnswerFee`); its OK takes the kind as tag.
    void show(DialogKind kind, Score fee);
    void hide();
    bool shown() const;
    /// What it was last opened for: its OK button's tag.
    int kind() const;
    /// The fee written in it, a signed decimal number; 0 when there is none.
    Score fee() const;

private:
    engine::Node* m_root = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::TextField* m_field = nullptr;
    engine::ui::Button* m_sure = nullptr;
};

} // namespace GOBANG
