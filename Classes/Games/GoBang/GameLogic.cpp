/*
 * Keeps the record of one board in step across four stores: the colours, the move numbers, the
 * stones per colour and the ordered move list. Placing a move writes all four, and taking moves
 * back undoes three of them, leaving the move numbers. The line test reads only the colours, so a
 * stone has to be placed before it is judged.
 */
#include "Classes/Games/GoBang/GameLogic.h"

#include <memory>

namespace GOBANG {
namespace {

// Holds the shared board in a function-local static, so it is built on the first call and both
// accessors reach the same pointer.
std::unique_ptr<CGameLogic>& instance() {
    static std::unique_ptr<CGameLogic> logic;
    return logic;
}

std::size_t countIndex(std::uint8_t colour) {
    return colour == kBlackStone ? 0 : 1;
}

} // namespace

CGameLogic& CGameLogic::getInstance() {
    auto& logic = instance();
    if (!logic) logic = std::make_unique<CGameLogic>();
    return *logic;
}

// References obtained earlier from getInstance dangle after this, so fetch the board anew instead
// of keeping it.
void CGameLogic::destroyInstance() {
    instance().reset();
}

void CGameLogic::InitGameLogic() {
    m_stepCount = {};
    m_stepBoard = {};
    m_chessBoard = {};
    m_manual.clear();
}

std::uint8_t CGameLogic::PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour) {
    if (!onBoard(x, y) || m_chessBoard[x][y] != kNoStone || full()) return 0;
    // Only black and white have a stone to show; a move of no colour would stand in the list on an empty point.
    if (colour != kBlackStone && colour != kWhiteStone) return 0;
    m_chessBoard[x][y] = colour;
    ++m_stepCount[countIndex(colour)];
    // The number is the list's size before the push plus one: with 4 moves listed the new one is
    // 5. A full 15 x 15 board ends at 225, which still fits in 8 bits.
    const auto step = static_cast<std::uint8_t>(m_manual.size() + 1);
    m_stepBoard[x][y] = step;
    m_manual.push_back({x, y, colour});
    return step;
}

bool CGameLogic::RegretChess(std::size_t count) {
    if (count > m_manual.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        // Walks from the newest move backwards; the list is cut only after the loop, so the
        // indexes stay valid meanwhile.
        const tagChessManual& move = m_manual[m_manual.size() - 1 - i];
        auto& stones = m_stepCount[countIndex(move.cbColor)];
        if (stones > 0) --stones;
        m_chessBoard[move.cbXPos][move.cbYPos] = kNoStone;
    }
    m_manual.resize(m_manual.size() - count);
    return true;
}

bool CGameLogic::WinEstimate(std::uint8_t x, std::uint8_t y) const {
    if (!onBoard(x, y)) return false;
    const std::uint8_t colour = m_chessBoard[x][y];
    if (colour == kNoStone) return false;
    constexpr std::array<std::array<int, 2>, 4> kDirections{{{1, 0}, {0, 1}, {1, -1}, {1, 1}}};
    for (const auto& [dx, dy] : kDirections) {
        // Counts both sides of the stone together, without the stone itself, so 4 neighbours make
        // five. For stones at x = 3 to 7 asked at x = 5, the first pass finds 6 and 7, the second
        // 4 and 3, and the fourth answers true.
        int neighbours = 0;
        for (const int sign : {1, -1}) {
            for (int k = 1;; ++k) {
                const int px = x + sign * k * dx;
                const int py = y + sign * k * dy;
                if (!onBoard(px, py) || m_chessBoard[px][py] != colour) break;
                if (++neighbours >= 4) return true;
            }
        }
    }
    return false;
}

std::uint8_t CGameLogic::GetStepCount(std::uint8_t colour) const {
    return m_stepCount[countIndex(colour)];
}

std::optional<tagChessManual> CGameLogic::GetLastChessManual() const {
    if (m_manual.empty()) return std::nullopt;
    return m_manual.back();
}

std::uint8_t CGameLogic::colourAt(std::uint8_t x, std::uint8_t y) const {
    return onBoard(x, y) ? m_chessBoard[x][y] : std::uint8_t{kNoStone};
}

} // namespace GOBANG
