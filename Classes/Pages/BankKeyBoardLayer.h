#pragma once

#include "libQuenmarix/Wire/Record.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>

enum enBankType : std::uint8_t { BankType_Save = 0, BankType_Take = 1, BankType_Give = 2 };

/// What the keypad tells the bank page.
class BankSink {
public:
    virtual void runPageViewAction() = 0;
    virtual void setBtnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) = 0;

protected:
    virtual ~BankSink() = default;
};

/// The bank's numeric keypad: digits, back, zero and confirm, for an amount of at most a maximum.
class BankKeyBoardLayer : public engine::Layer {
public:
    static constexpr int kFirstDigitTag = 37;
    static constexpr int kBackTag = 47;
    static constexpr int kZeroTag = 48;
    static constexpr int kConfirmTag = 49;

    /// Null when the keypad's layout cannot be loaded.
    static engine::Ref<BankKeyBoardLayer> create(enBankType mode, Score value, Score maximum);

    BankKeyBoardLayer(enBankType mode, Score value, Score maximum);

    void setSink(BankSink* sink) { m_sink = sink; }
    void btnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void updateView(int tag);
    void updateText();

    Score value() const { return m_value; }
    enBankType mode() const { return m_mode; }

private:
    bool init();

    engine::ui::Text* m_num = nullptr;
    engine::ui::Widget* m_confirm = nullptr;
    Score m_value;
    Score m_maximum;
    enBankType m_mode;
    BankSink* m_sink = nullptr;
};
