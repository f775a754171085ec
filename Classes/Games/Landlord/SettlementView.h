#pragma once

#include "Classes/Games/Landlord/IGameClientView.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <string>

namespace LANDLORD {

/// The figure on the own row: lord or farmer, won or lost, in the row's gender.
std::string settlementFigure(bool lord, bool win, std::uint8_t gender);
/// A row's score as shown: sign always, two decimals.
std::string settlementScore(double score);

/// The window at the end of a hand: who won, every seat's score, the player's total, and buttons to close, change
/// table or play on. It waits for a press and claims every touch while it shows.
class CGSettlementView : public engine::Layer {
public:
    static constexpr int kTag = 252;

    static engine::Ref<CGSettlementView> create(const SettlementInfo& info);
    /// The window over `parent` under `tag`: it waits while the last play is seen, then grows in.
    static void present(engine::Node* parent, const SettlementInfo& info, int tag);
    explicit CGSettlementView(const SettlementInfo& info) : m_info(info) {}

    /// The mask moves the other way, so that it keeps covering the screen.
    void setWindowPosition(engine::Vec2 point);
    void menuClose();
    void menuChangeDesk();
    void menuContinue();
    /// A countdown to the next hand, for a table that starts it by itself: one second less, from 0 round to 20,
    /// shown while the player played by hand. Nothing runs it yet.
    void cbTick();
    /// The total as a whole number.
    void setMyLD(int total);
    int countdown() const { return m_countdown; }
    const SettlementInfo& info() const { return m_info; }
    engine::Label* totalLabel() const { return m_total; }

    void onEnter() override;
    void onExit() override;

private:
    void init();
    void addRow(const SettlementRow& row, float y);
    void leave(int code);

    SettlementInfo m_info;
    engine::Node* m_mask = nullptr;
    engine::Label* m_total = nullptr;
    engine::Label* m_countdownLabel = nullptr;
    int m_countdown = 20;
};

} // namespace LANDLORD
