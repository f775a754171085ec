#pragma once

#include "Classes/Pages/AmountPanel.h"
#include "Classes/Pages/BankKeyBoardLayer.h"
#include "Classes/Pages/TabGroup.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/scene/Layer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <array>
#include <string_view>

/// The bank: saving gold, taking it out, giving bank gold to another player, exchanging charm for coins and reading
/// the transfer records. It learns every outcome from the user record, which the replies update and which it reads
/// once a second. A page is made fresh each time; its polls and its receiver registration end with it, however it
/// leaves (its close button, its game, its scene).
class CGBankPage : public engine::Layer, public BankSink, public IMissionTransRecordSink {
public:
    enum Tag : int {
        kTabSave = 0,
        kTabRecords = 4,
        kClose = 5,
        kSaveReduce = 6,
        kSaveOk = 8,
        kSaveNum = 9,
        kSaveQuick = 10,
        kTakeReduce = 16,
        kTakeOk = 18,
        kTakeNum = 19,
        kTakeQuick = 20,
        kGiveReduce = 26,
        kGiveOk = 28,
        kGiveNum = 29,
        kGiveQuick = 30,
        kExchange = 36,
        kKeypadConfirm = 49,
        kForgetTake = 138,
        kForgetGive = 156,
    };
    static constexpr int kRootTag = 1115;
    static constexpr float kPollSeconds = 1.0f;

    /// Constructs and initialises a page; null when its layout cannot be loaded. The caller adds it.
    static engine::Ref<CGBankPage> create();
    CGBankPage();
    ~CGBankPage() override;

    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void sliderEvent(engine::ui::Widget* sender, engine::ui::SliderEvent event);
    void runPageViewAction() override;
    void setBtnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) override;
    void showTransRecord(std::string_view date, std::string_view nickname, std::string_view receiveName,
                         std::string_view type, Score money, Score fee) override;

    void updateGoldNumber(float elapsed);
    void updateCharm(float elapsed);
    void unscheduleUpdateGold();
    void unscheduleUpdateCharm();
    void updateAllText();

    void cleanup() override;

    pages::AmountPanel& amountPanel(enBankType mode) { return m_amounts[mode]; }
    BankKeyBoardLayer* keypad() const { return m_keypad.get(); }
    engine::ui::ListView* recordList() const { return m_records; }
    int recordRowCount() const { return m_rowCount; }

private:
    bool init();
    void initData();
    void buildWidgets(engine::Node* panel);
    void chooseTab(int tab);
    void openKeypad();
    void removeKeypad();
    void save();
    void take();
    void give();
    void exchangeCharm();
    void stopAll();
    void shrinkToBox(engine::ui::Text* text, engine::Node* box) const;

    engine::Node* m_root = nullptr;
    engine::ui::PageView* m_pageView = nullptr;
    pages::TabGroup m_tabs;
    std::array<engine::ui::Slider*, 3> m_sliders{};
    std::array<pages::AmountPanel, 3> m_amounts;
    engine::ui::TextField* m_takePassword = nullptr;
    engine::ui::TextField* m_giftTarget = nullptr;
    engine::ui::TextField* m_giftPassword = nullptr;
    engine::Node* m_normalPanel = nullptr;
    engine::Node* m_charmPanel = nullptr;
    engine::Node* m_transferPanel = nullptr;
    engine::ui::ListView* m_records = nullptr;
    engine::ui::Text* m_charmText = nullptr;
    engine::ui::Text* m_exchangeCountText = nullptr;
    engine::ui::TextField* m_charmInput = nullptr;
    engine::Node* m_charmBox = nullptr;
    engine::Node* m_exchangeCountBox = nullptr;
    engine::Node* m_goldBox = nullptr;
    engine::Node* m_bankBox = nullptr;
    engine::ui::TextField* m_charmPassword = nullptr;
    engine::ui::Text* m_goldText = nullptr;
    engine::ui::Text* m_bankText = nullptr;
    Score m_shownGold = 0;
    Score m_shownBank = 0;
    std::uint32_t m_shownCharm = 0;
    Score m_shownExchangeCount = 0;
    engine::Weak<BankKeyBoardLayer> m_keypad;
    int m_rowCount = 0;
    bool m_recordsRegistered = false;
};

/// One row of the transfer records.
class BankRecordItem : public engine::ui::Widget {
public:
    static engine::Ref<BankRecordItem> create();
    void setBgVisible(bool visible);
    void setTexts(std::string_view date, std::string_view nickname, std::string_view receiveName, std::string_view type,
                  Score money, Score fee);

private:
    bool init();
    engine::Node* m_item = nullptr;
    engine::Node* m_bg = nullptr;
};

namespace pages {
/// The bank log-on reply's or the bank-opening reply's success: a new bank page on the running scene, above the
/// lobby pages. Null when there is no running scene or the page cannot be made.
CGBankPage* openBankPage();
} // namespace pages
