#pragma once

#include "Classes/Games/GoBang/Messages.h"

#include <cstdint>
#include <optional>
#include <string_view>

class IClientUserItem;

namespace GOBANG {

/// The own player's view chair; the opponent is view chair 0.
inline constexpr std::uint16_t kOwnSeat = 1;
inline constexpr std::uint16_t kOpponentSeat = 0;
/// The table states the view knows: the free state with its ready button, and a game in play.
inline constexpr int kViewFree = 101;
inline constexpr int kViewPlaying = 100;
/// Seconds to press ready in the free state.
inline constexpr int kReadySeconds = 30;

/// The questions and the fee dialog's kinds; each is also the tag of the dialog's yes button.
enum DialogKind : int {
    kAskExit = 2003,
    kWaitForFee = 2004,
    kAskRegret = 2005,
    kAskPeace = 2007,
    kProposeFee = 2000,
    kAnswerFee = 2001,
};

/// How a game ended for the player.
enum class GameResult : int { Loss = 0, Win = 1, Draw = 2 };

/// What five-in-a-row's engine asks of its screen. Seats are view chairs (the own player is `kOwnSeat`).
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;
    /// The own chair as the server numbers it, once a scene told it.
    virtual void setRealChair(std::uint16_t chair) = 0;

    virtual void ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) = 0;
    virtual void HidePlayerInfo(std::uint16_t seat) = 0;
    virtual void SetPlayerReady(std::uint16_t seat, bool ready) = 0;
    virtual void setGameStatus(int status) = 0;
    virtual void SetBlackChessUer(std::uint16_t seat) = 0;
    virtual void SetCurrentPlayer(std::uint16_t seat) = 0;
    virtual void SetGameTimer(std::uint16_t seat, int seconds) = 0;
    virtual void SetMoveTimer(std::uint16_t seat, int seconds) = 0;

    /// A stone that the board store took: drawn at its point with the last-move mark on it, and with its sound
    /// unless it comes from the move list. `own` is the player's own move, which may then be taken back.
    virtual void PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) = 0;
    /// Removes the newest `count` stones; false, removing none, when fewer lie on the board.
    virtual bool RemoveChessSprite(std::size_t count) = 0;
    /// The last-move mark on the move's point, or off the board for none.
    virtual void SetRedPointByManual(std::optional<tagChessManual> move) = 0;
    /// An empty board: the store, the stones and both marks.
    virtual void ResetChessBorad() = 0;

    virtual void ShowTips(DialogKind kind) = 0;
    virtual void ShowTeach(DialogKind kind, Score fee) = 0;
    /// Closes the question dialog while a game's buttons show.
    virtual void closeQuestion() = 0;
    /// Dismisses the fee dialog while a game's buttons show, refusing a fee that waits for an answer.
    virtual void dismissFee() = 0;
    virtual void ShowGameOver(GameResult result, Score ownChange, Score opponentChange) = 0;
    virtual void OnOfflineCountTime(bool offline, int seconds) = 0;

    /// A sound of the game, played while its music switch is on.
    virtual void playSound(std::string_view file) = 0;
    virtual void showToast(std::string_view text) = 0;
};

} // namespace GOBANG
