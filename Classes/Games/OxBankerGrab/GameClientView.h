/*
 * Declares the table view that the game engine drives through IGameClientView and that answers
 * through IPlayerActions. The engine side sets the state, the status and the bystander flag first
 * and then calls the drawing methods, which read both. Button clicks, card touches and bets come
 * back through the actions pointer, which may be null. Child nodes are held as plain pointers and
 * the accessors hand them out, null where a part wasn't made or the seat is out of range.
 */
#pragma once

#include "Classes/Games/OxBankerGrab/ClockCtrl.h"
#include "Classes/Games/OxBankerGrab/IGameClientView.h"
#include "Classes/Games/OxBankerGrab/PlayerInfo.h"
#include "Classes/Games/OxBankerGrab/UpScoreBt.h"
#include "Classes/Games/OxBankerGrab/Variant.h"
#include "Classes/Games/OxCommon/OxBadge.h"
#include "Classes/Games/OxCommon/OxHandLayer.h"
#include "Classes/Games/OxCommon/ResultDigits.h"
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>

namespace OXNEWFOUR {

/// Button tags of the table's layout.
enum ButtonTag : int {
    // init writes these onto the widgets, so onButton relies on them and not on tags stored in the
    // scene file.
    kTagRuleClose = 59,
    kTagRuleOpen = 60,
    kTagStart = 101,
    kTagGrab = 102,
    kTagDecline = 103,
    kTagPrompt = 104,
    kTagOpen = 105,
    kTagMenu = 110,
    kTagExit = 111,
    kTagSettings = 112,
};

/// The banker-grab table on the 1920 x 1080 design: four seat panels, the banker marker, the one countdown, the bet
/// buttons, the hands, the selector that sums the raised cards, the badges and the settlement.
class CGameClientView : public engine::Layer, public CGameFrameView, public IGameClientView, public Agency {
public:
    static engine::Ref<CGameClientView> create(const Variant& variant);
    explicit CGameClientView(const Variant& variant);
    ~CGameClientView() override;

    bool CreateGameViewWnd() override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;

    void setActions(IPlayerActions* actions) override { m_actions = actions; }
    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    // Only stores the state. Card touches and badges wait for GS_TK_PLAYING and bets for
    // GS_TK_SCORE, so it must be set before the calls that depend on it.
    void SetGameStatusP(std::uint8_t status) override { m_status = status; }
    // Must come before SendCard, which passes the flag to the hand layer and decides by it whether
    // the cards take touches. GameInit sets it back to false.
    void SetTrends(bool bystander) override { m_bystander = bystander; }
    void SetClock(std::uint16_t position, std::uint32_t seconds) override;
    void SetCALLBtVi(bool show) override;
    void SetRobBankerTag(bool show) override;
    void SetXiaZhu(bool show) override;
    void SetBanker(std::uint16_t seat, bool animate) override;
    void ShowUpScoreBt(bool show, Score maximum) override;
    void SetChip(std::uint16_t seat, Score amount) override;
    void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) override;
    void showMOxNode(std::uint16_t seat) override;
    void setVisibleB(bool show) override;
    void ShowClear(const SeatScores& changes) override;
    void TrendsViewDispose() override;
    // Concerns the player's start button, while setPrepare marks a seat's panel.
    void ShowPrepare(bool show) override;
    void setPrepare(std::uint16_t seat, bool show) override;
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override;
    void closeDetails(std::uint16_t seat) override;
    void ShowPlayerInfo(std::uint16_t seat, bool in) override;
    PlayerInfo* player(std::uint16_t seat) const { return seat < kChairCount ? m_players[seat] : nullptr; }
    void playSound(std::string_view name) override;

    void ClickUpScoreBt(Score bet) override;
    bool takesBets() const override { return m_status == GS_TK_SCORE; }
    /// Raises or lowers one of the player's cards and sums the raised ones.
    void ClickCard(std::size_t index);
    /// The three cards of the ox in the player's hand, or none.
    std::optional<std::array<std::uint8_t, 3>> GetPrompt(std::uint16_t seat) const;
    // Lowers the raised cards, raises the three that make the ox and puts the type's badge beside
    // the hand; without an ox it shows the no-ox picture.
    void onPrompt();
    // Resets the table for a new round; the start button calls it after reporting ready.
    void GameInit();
    /// The exit question; its confirmation leaves.
    void askToLeave();
    /// Queues a greeting on the message bar; nothing calls it.
    void test();

    ox::HeadCard* hands() const { return m_hands; }
    // Sum of the raised cards' values, 0 when the selector is hidden.
    std::uint8_t selectorSum() const { return m_selectorSum; }
    const std::array<bool, ox::kHandSize>& selected() const { return m_selected; }
    bool openButtonsUp() const { return m_openButtonsUp; }
    ox::MOxNode* badge(std::uint16_t seat) const { return seat < kChairCount ? m_badges[seat] : nullptr; }
    ox::MOxNode* promptBadge() const { return m_promptBadge; }
    UpScoreBt* betButton(std::size_t index) const { return index < m_bets.size() ? m_bets[index] : nullptr; }
    /// The seat's bet chip, where its bet shows during the deal and its result after it.
    engine::Node* chip(std::uint16_t seat) const { return seat < kChairCount ? m_chips[seat] : nullptr; }
    ox::ResultDigits* result(std::uint16_t seat) const { return seat < kChairCount ? m_results[seat] : nullptr; }
    MBitmapFont* lossDigits(std::uint16_t seat) const {
        return seat < kChairCount && m_results[seat] ? m_results[seat]->loss() : nullptr;
    }
    engine::Sprite* selector() const { return m_selector; }
    ClockCtrl* clock() const { return m_clock; }

private:
    void init();
    void onButton(engine::ui::Widget* sender);
    void showSelector(bool show);
    // Takes a share of the screen's height, such as 0.82, not a coordinate.
    void moveMenu(float y);
    engine::Vec2 clockPosition(std::uint16_t position) const;
    engine::Vec2 bankerPosition(std::uint16_t seat) const;
    void playResult(bool win);
    void showWaiting(const char* text, bool show);

    // A reference, not a copy: the variant must outlive the view.
    const Variant& m_variant;
    TableShell m_shell;
    // Not owned. Null until setActions, and each use tests it, so clicks before that change only
    // the view.
    IPlayerActions* m_actions = nullptr;
    engine::Size m_size;
    std::uint8_t m_status = 0;
    bool m_bystander = false;
    // Gates the card touches. SendCard can set it before the buttons are shown, and opening the
    // hand clears it before they are hidden.
    bool m_openButtonsUp = false;
    /// A deal was shown since the last reset.
    bool m_tableUsed = false;
    // One flag for each card of the player's hand, at most three of them true after a click.
    std::array<bool, ox::kHandSize> m_selected{};
    std::uint8_t m_selectorSum = 0;
    // The hands of the last SendCard in dealt order; the prompt positions and the raised flags are
    // indexes into them.
    SeatHands m_seatHands{};

    // The table panel, or the layout's root where the scene has none; parent of the cards, the
    // badges and the clock.
    engine::Node* m_back = nullptr;
    engine::Node* m_menu = nullptr;
    engine::Node* m_rule = nullptr;
    engine::ui::Widget* m_start = nullptr;
    engine::ui::Widget* m_grab = nullptr;
    engine::ui::Widget* m_decline = nullptr;
    engine::ui::Widget* m_open = nullptr;
    engine::ui::Widget* m_prompt = nullptr;
    engine::Node* m_waiting = nullptr;
    engine::Node* m_waitingText = nullptr;
    engine::Node* m_banker = nullptr;
    std::array<UpScoreBt*, kChairCount> m_bets{};
    std::array<engine::Node*, kChairCount> m_chips{};
    std::array<PlayerInfo*, kChairCount> m_players{};
    std::array<ox::ResultDigits*, kChairCount> m_results{};
    // A pointer here also marks the seat as opened, so it must be nulled whenever its badge is
    // deleted.
    std::array<ox::MOxNode*, kChairCount> m_badges{};
    // The badge beside the player's own hand while choosing, apart from the seat's badge in
    // m_badges.
    ox::MOxNode* m_promptBadge = nullptr;
    engine::Sprite* m_selector = nullptr;
    std::array<MBitmapFont*, 4> m_selectorDigits{};
    engine::Sprite* m_noOx = nullptr;
    ClockCtrl* m_clock = nullptr;
    ox::HeadCard* m_hands = nullptr;
};

} // namespace OXNEWFOUR
