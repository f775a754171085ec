#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "Classes/Games/BankerTable/RobotBetQueue.h"
#include "Classes/Games/BankerTable/TableButtons.h"
#include "libQuenmarix/Room/IClientKernel.h"

#include <cstdint>
#include <memory>
#include <span>

namespace BANKER {

/// The engine of the tables whose chips follow the gold (the rule of `tableButtons`) and whose robots' bets wait
/// for the screen to draw them: the own user's gold as it arrives, the chip and banker buttons, and the robots'
/// queue. `View` has `refreshButtons` and `scheduleRobotBets` besides what every table's screen has.
template <class View> class CGoldChipTableEngineWith : public CBankerTableEngineWith<View> {
public:
    void OnEventUserEnter(IClientUserItem* user, bool) override { takeOwnScore(user); }
    void OnEventUserScore(IClientUserItem* user, bool) override { takeOwnScore(user); }

    const TableButtonsState& buttons() const { return m_buttons; }
    bool systemBanker() const { return m_systemBanker; }
    std::size_t robotBetsWaiting() const { return m_robots.size(); }

protected:
    /// `chips`, smallest first, outlive the engine.
    CGoldChipTableEngineWith(std::size_t areas, std::uint16_t kind, const char* process, std::unique_ptr<View> view,
                             std::span<const Score> chips)
        : CBankerTableEngineWith<View>(areas, kind, process, std::move(view)), m_chips(chips) {}

    /// What the buttons compare with the apply condition beside the own user's score.
    virtual Score buttonCeiling() const = 0;
    /// The own user's score becomes the gold shown.
    virtual void takeOwnScore(IClientUserItem* user) {
        if (!isOwnUpdate(user)) return;
        this->m_ownGold = user->GetUserScore();
        UpdateButtonContron();
    }
    /// An update of the player's own user while the screen still stands.
    bool isOwnUpdate(const IClientUserItem* user) const {
        return user != nullptr && !this->m_view->isClosing() && user == this->GetMeUserItem();
    }

    void UpdateButtonContron() {
        m_buttons = this->buttonsNow(m_chips, m_systemBanker, buttonCeiling());
        this->m_view->refreshButtons();
    }
    void onBankerQueueChanged() override { UpdateButtonContron(); }
    /// Every chip and both banker buttons are disabled (not hidden) until the phase changes.
    void onBettingClosed() override {
        m_buttons.applyEnabled = false;
        m_buttons.cancelEnabled = false;
        chipsOff();
    }
    /// Every chip is disabled until the next message that updates the buttons.
    void chipsOff() {
        m_buttons.chips.assign(m_buttons.chips.size(), false);
        this->m_view->refreshButtons();
    }
    /// A robot's bet (`Place`, a sub 101 record) waits for the screen, which (re)starts its drawing once two wait;
    /// false for anybody else's.
    template <class Place> bool queueRobotBet(const Place& message) {
        if (!message.cbAndroid) return false;
        if (m_robots.push(message.lJettonScore, message.cbJettonArea)) this->m_view->scheduleRobotBets();
        return true;
    }

    bool m_systemBanker = false;
    RobotBetQueue m_robots;
    TableButtonsState m_buttons;

private:
    std::span<const Score> m_chips;
};

} // namespace BANKER
