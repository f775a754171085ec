#pragma once

// Five-in-a-row: two players place black and white stones in turn on the points of a 15 x 15 board, black first; the
// first to stand five or more stones of his colour in one row, column or diagonal wins.
//
// `CGameLogic` is the record of one board: which point holds which colour, the move number of every stone, how many
// stones each colour has, and the moves in order. The client keeps one for the table it shows; the stand-in keeps one
// a table and judges five in a row with `WinEstimate`.

#include "Classes/Games/GoBang/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace GOBANG {

class CGameLogic {
public:
    CGameLogic() = default;
    virtual ~CGameLogic() = default;

    /// The client's board, made on first use.
    static CGameLogic& getInstance();
    /// Drops the client's board; the next `getInstance` starts an empty one.
    static void destroyInstance();

    /// An empty board.
    void InitGameLogic();
    /// Places a stone of `colour`; its move number (from 1), or 0 when the point is off the board or taken.
    std::uint8_t PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour);
    /// Takes the newest `count` moves back. A count beyond the list changes nothing and answers false.
    bool RegretChess(std::size_t count);
    /// Whether the stone on (x, y) stands in a line of five or more of its colour.
    bool WinEstimate(std::uint8_t x, std::uint8_t y) const;
    /// Stones of black for colour 1, of white for any other.
    std::uint8_t GetStepCount(std::uint8_t colour) const;
    std::optional<tagChessManual> GetLastChessManual() const;

    /// The colour on a point; empty off the board.
    std::uint8_t colourAt(std::uint8_t x, std::uint8_t y) const;
    bool isEmpty(std::uint8_t x, std::uint8_t y) const { return onBoard(x, y) && colourAt(x, y) == kNoStone; }
    /// The move number last stored on a point; take-backs leave it.
    std::uint8_t stepAt(std::uint8_t x, std::uint8_t y) const { return onBoard(x, y) ? m_stepBoard[x][y] : 0; }
    const std::vector<tagChessManual>& manual() const { return m_manual; }
    bool full() const { return m_manual.size() >= kBoardPoints; }

    static constexpr bool onBoard(int x, int y) { return x >= 0 && y >= 0 && x < kBoardLines && y < kBoardLines; }

private:
    using Board = std::array<std::array<std::uint8_t, kBoardLines>, kBoardLines>;

    std::array<std::uint8_t, 2> m_stepCount{};
    Board m_stepBoard{};
    Board m_chessBoard{};
    std::vector<tagChessManual> m_manual;
};

} // namespace GOBANG
