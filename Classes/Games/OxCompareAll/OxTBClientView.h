#pragma once

#include "Classes/Games/OxCommon/OxBadge.h"
#include "Classes/Games/OxCommon/OxHandLayer.h"
#include "Classes/Games/OxCommon/ResultDigits.h"
#include "Classes/Games/OxCompareAll/IGameClientView.h"
#include "Classes/Games/OxCompareAll/JackpotPanel.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>
#include <optional>

namespace engine::ui {
class Button;
class CheckBox;
} // namespace engine::ui

namespace OXTB {

/// The table's hand layer and badges are those of every ox table.
using HeadCard = ox::HeadCard;
using MOxNode = ox::MOxNode;

enum ButtonTag : int {
    kTagStart = 0,
    kTagOpen = 1,
    kTagTips = 2,
    kTagMenuBack = 3,
    kTagMenuMusic = 4,
    kTagMenuExit = 5,
    kTagJackpotGain = 6,
    kTagJackpotFiveOx = 7,
    kTagJackpotClose = 8,
    kTagAutoPlay = 9,
};

/// The compare-all table on the 1920 x 1080 design: six seats, the countdown, the hands, the value panel that sums
/// the raised cards, badges, settlement digits, automatic play and sorting, and the jackpot's winners.
class OxTBClientView : public engine::Layer, public CGameFrameView, public IGameClientView {
public:
    static engine::Ref<OxTBClientView> create();
    OxTBClientView();
    ~OxTBClientView() override;

    bool CreateGameViewWnd() override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;

    void setActions(IPlayerActions* actions) override { m_actions = actions; }
    bool isGameOver() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override { m_shell.close(this); }
    void SetClock(int seconds, bool shown) override;
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override;
    void setReady(std::uint16_t seat, bool ready) override;
    void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) override;
    bool isDealing() const override { return m_hands && m_hands->getCanSendCard(); }
    void layDown() override;
    void setEnableOpen(bool enable) override;
    void openOwnHand() override;
    void showMOxNode(std::uint16_t seat) override;
    void showStart(bool autoPress) override;
    void setAutoPlay(bool on) override;
    void ShowClear(const SeatScores& changes) override;
    void SetCaiJinPlayer(std::span<const CajinInfo> rows) override { m_jackpot.SetCaiJinPlayer(rows); }
    void hideValuePanel() override;
    void startGameInit() override;
    void playSound(std::string_view name) override;

    /// The hand layer's word that a deal has ended: open becomes possible for a player in it.
    void setEnableAfterOC(bool inDeal);
    void ButtonClickEvent(engine::ui::Widget* sender);
    /// Raises or lowers one of the player's cards, turning a face-down one up first, and shows the values.
    void ClickCard(std::size_t index, bool showValues = true);
    std::optional<std::array<std::uint8_t, 3>> prompt(std::uint16_t seat) const;

    HeadCard* hands() const { return m_hands; }
    MOxNode* badge(std::uint16_t seat) const { return seat < kChairCount ? m_badges[seat] : nullptr; }
    const std::array<bool, ox::kHandSize>& selected() const { return m_selected; }
    const JackpotPanel& jackpot() const { return m_jackpot; }
    bool voiceReady() const { return m_voiceReady; }

private:
    void init();
    void startPressed();
    void onTips();
    /// Tells the player, for a while, that the hand has no ox.
    void ShowNoOxPic();
    void showValues();
    engine::ui::Widget* find(std::string_view name, int tag);

    struct Seat {
        engine::Node* panel = nullptr;
        engine::Sprite* portrait = nullptr;
        engine::Node* name = nullptr;
        engine::Node* gold = nullptr;
        engine::Node* ready = nullptr;
        std::uint8_t gender = 0;
        bool hasUser = false;
    };

    TableShell m_shell;
    IPlayerActions* m_actions = nullptr;
    engine::Size m_size;
    std::array<Seat, kChairCount> m_seats{};
    SeatHands m_seatHands{};
    std::array<bool, ox::kHandSize> m_selected{};
    bool m_openEnabled = false;
    bool m_voiceReady = true;
    bool m_tableUsed = false;
    bool m_menuOpen = false;

    engine::Node* m_root = nullptr;
    engine::Node* m_timeBg = nullptr;
    engine::Node* m_timeLabel = nullptr;
    engine::ui::Widget* m_open = nullptr;
    engine::ui::Widget* m_tips = nullptr;
    engine::ui::Widget* m_start = nullptr;
    engine::ui::Widget* m_menuExit = nullptr;
    engine::ui::Button* m_autoPlay = nullptr;
    engine::ui::CheckBox* m_autoSort = nullptr;
    engine::Node* m_menu = nullptr;
    engine::Node* m_values = nullptr;
    std::array<engine::Node*, 4> m_valueLabels{};
    engine::Sprite* m_noOx = nullptr;
    HeadCard* m_hands = nullptr;
    std::array<ox::ResultDigits*, kChairCount> m_results{};
    std::array<MOxNode*, kChairCount> m_badges{};
    MOxNode* m_promptBadge = nullptr;
    JackpotPanel m_jackpot;
};

} // namespace OXTB
