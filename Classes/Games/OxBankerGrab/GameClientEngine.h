#pragma once

#include "Classes/Games/OxBankerGrab/IGameClientView.h"
#include "Classes/Games/OxBankerGrab/Variant.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace OXNEWFOUR {

/// The frame clocks of a deal.
enum ClockID : std::uint16_t {
    IDI_START_GAME = 200,
    IDI_CALL_BANKER = 202,
    IDI_ADD_SCORE = 203,
    IDI_OPEN_CARD = 204,
};

/// The deal as the engine keeps it, by view seat.
struct BankerDeal {
    SeatFlags playing{};
    SeatHands hands{};
    SeatScores bets{};
    Score maxScore = 0;
    std::uint16_t bankerSeat = kNoSeat;
    /// The player sits out this deal: no bet, no open.
    bool bystander = true;
    /// The player's bet of this deal has gone.
    bool betSent = false;
    bool openSent = false;
};

/// The banker-grab ox games (kinds 27 and 20, told apart by their `Variant`): the server's messages and snapshots
/// in, checked, the deal updated, the clocks run and the screen told; the player's decisions out, also when a clock
/// runs out for him.
class CGameClientEngine : public CGameFrameEngine, public IPlayerActions {
public:
    CGameClientEngine(const Variant& variant, std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnResetGameEngine() override;
    bool OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override;

    // What the player presses.
    void onReady() override;
    void onCallBanker(bool grab) override;
    void onBet(Score bet) override;
    void onOpen() override;
    void onLeave() override { closeForGrouping(); }

    /// The view seat of a chair; `kNoSeat` for no chair, or while the player's own chair is unknown.
    std::uint16_t viewSeat(std::uint16_t chair) const;
    const BankerDeal& deal() const { return m_deal; }
    const Variant& variant() const { return m_variant; }
    IGameClientView& view() { return *m_view; }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubGameStart(Bytes data);
    bool OnSubAddScore(Bytes data);
    bool OnSubPlayerExit(Bytes data);
    bool OnSubSendCard(Bytes data);
    bool OnSubGameEnd(Bytes data);
    bool OnSubOpenCard(Bytes data);
    bool OnSubCallBanker(Bytes data);
    /// The snapshots of a deal in play, by status; `Lead` is the kind's snapshot head.
    template <std::size_t Lead> bool onScene(std::uint8_t status, Bytes data);
    template <std::size_t Lead> bool CallDispose(Bytes data);
    template <std::size_t Lead> bool ScreeDispose(Bytes data);
    template <std::size_t Lead> bool PlayingDispose(Bytes data);
    /// A snapshot's status, the player's bystander flag and the seats in the deal.
    template <class Record> void takeFlags(std::uint8_t status, const Record& record);
    template <class Record> void showBets(const Record& record);
    void FreeDispose();

    /// Players in the deal who may act now: not sitting out, not watching.
    bool playsHere() const { return !m_deal.bystander && !IsLookonMode(); }
    bool ownBanker() const { return m_deal.bankerSeat == kOwnSeat; }
    /// The bet buttons and the bet clock belong to a player in the deal who is not the banker and has not bet.
    bool mayBet() const;
    void startClock(ClockID id, std::uint32_t seconds);
    void storeHands(const ChairHands& hands);
    void sendOpen();
    /// The kernel's game status and the screen's copy.
    void setStatus(std::uint8_t status);
    void clearReadyMarks();
    void ShowUserInfo();
    void seatEvent(IClientUserItem* user, bool watching, bool entered, bool statusOnly);
    void closeForGrouping();

    const Variant& m_variant;
    std::unique_ptr<IGameClientView> m_view;
    BankerDeal m_deal;
};

/// The screen for the engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView(const Variant& variant);
class CGameClientView;
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);
/// The engines of the two kinds on their screens.
std::unique_ptr<CGameClientEngine> createFourSeatEngine();
std::unique_ptr<CGameClientEngine> createTwinEngine();

} // namespace OXNEWFOUR
