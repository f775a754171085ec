/*
 * Runs a slot machine for one player: it draws the grids, dice throws and bonus lamp spins and
 * keeps the player's gold, credit and pending win in a single account. A message enters through
 * onMessage, which compares worth before and after handle and settles the difference with the
 * room, so the handlers change the account and leave booking alone. A spin leaves a pending win to
 * collect or to stake on guesses; if it brings bonus rounds, lamp spins must play them out first.
 * A payload of the wrong shape returns false, while a well-formed request that the rules refuse is
 * ignored and returns true.
 */
#include "standin/games/SlotMachine/SlotMachineTable.h"

#include "standin/room/TableGames.h"

#include <array>
#include <random>

namespace standin::slotmachine {

using namespace DAVUDAVOREV;

namespace {

/// How often each icon comes up, icon 0 first: the low icons most, the wild least.
constexpr std::array<int, kIconCount> kIconWeights{18, 16, 14, 11, 9, 7, 5, 3, 3};

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

// The nine weights add up to 86, so icon 0 comes in 18 of 86 draws on average and the last icon in
// 3 of 86.
GameIcon anyIcon(std::mt19937_64& random) {
    std::discrete_distribution<int> icons(kIconWeights.begin(), kIconWeights.end());
    return icons(random);
}

} // namespace

// A class already registered for this kind stays. Otherwise the factory makes a separate machine,
// with its own account, for each table.
void SlotMachineTable::add() {
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    options.robotTables = 0;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<SlotMachineTable>(); }});
}

// Sends the exchange rate and bet limits alone, the same for any chair; credit and pending win are
// not part of it.
std::vector<std::uint8_t> SlotMachineTable::scene(ChairId) const {
    return bytesOf(CMD_S_StatusFree{.nGoldPart = kGoldPart,
                                    .nCreditPart = kCreditPart,
                                    .nCreditsPerExchange = kCreditsPerExchange,
                                    .nLineBetStep = kLineBetStep,
                                    .nLineBetMax = kLineBetMax});
}

// The table has one account, so joining replaces whatever it held: gold starts from the room's
// score, and credit, pending win and bonus state start at zero.
void SlotMachineTable::onJoin(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    m_account = Account{.seated = true, .gold = table.score(chair)};
}

void SlotMachineTable::onLeave(TableContext&, ChairId chair) {
    if (chair >= kChairCount) return;
    // Everything in the machine was booked as it changed: leaving converts it back to the gold already counted.
    m_account = Account{};
}

// The dice win is left out on purpose: after a throw it equals the pending win, and adding it
// would count the same money twice. With 5000 gold, 1000 credits and 200 pending, the player is
// worth 6200 at the one-to-one rate.
Score SlotMachineTable::worth() const {
    // A bonus game cut short pays what it has won so far, in place of the spin's lines, as its end would.
    const Score pending = m_account.bonusRounds > 0 ? m_account.bonusWin : m_account.pending;
    return m_account.gold + goldOf(m_account.credit + pending);
}

bool SlotMachineTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                                 std::span<const std::uint8_t> payload) {
    if (chair >= kChairCount || !m_account.seated) return true;
    // The room may give up the chair before the table hears that its player left, so each change of what the
    // player holds, gold and machine together, is booked at once.
    const Score before = worth();
    // The worth must be read before this call, as handle alters the account in place. Buying 1000
    // credits or collecting a win only moves value within the account, so the difference is zero
    // and nothing is settled.
    const bool taken = handle(table, chair, sub, payload);
    if (const Score change = worth() - before; change != 0) table.settle(chair, change);
    return taken;
}

bool SlotMachineTable::handle(TableContext& table, ChairId chair, std::uint16_t sub,
                              std::span<const std::uint8_t> payload) {
    Account& account = m_account;
    switch (sub) {
    case SUB_C_CREDIT_UP: {
        if (!payload.empty()) return false;
        // Score widens the product before the division. At the present rates one press turns 1000
        // gold into 1000 credits, and a player with less gold gets nothing, not a part.
        const Score cost = Score{kCreditsPerExchange} * kGoldPart / kCreditPart;
        if (cost > account.gold) return true;
        account.gold -= cost;
        account.credit += kCreditsPerExchange;
        return true;
    }
    case SUB_C_CREDIT_DOWN: {
        if (!payload.empty()) return false;
        // All the credit goes back at once, but a pending win stays in the machine until it is
        // collected.
        if (account.credit <= 0) return true;
        account.gold += goldOf(account.credit);
        account.credit = 0;
        return true;
    }
    case SUB_C_SPIN: {
        const auto spinRecord = decodeRecord<CMD_C_Spin>(payload);
        if (!spinRecord) return false;
        spin(table, chair, spinRecord->lTotalBet);
        return true;
    }
    case SUB_C_GUESS: {
        const auto guessRecord = decodeRecord<CMD_C_Guess>(payload);
        if (!guessRecord) return false;
        guess(table, chair, *guessRecord);
        return true;
    }
    case SUB_C_COLLECT:
        if (!payload.empty()) return false;
        // While bonus rounds remain, the pending field holds the spin's line win, which the bonus
        // win will replace. Collecting it here would pay both.
        if (account.bonusRounds > 0) return true;
        account.credit += account.pending;
        account.pending = 0;
        // Clearing the dice win as well keeps a collected win from being staked again by a
        // continued guess.
        account.diceWin = 0;
        return true;
    case SUB_C_BONUS_SPIN: {
        const auto bonus = decodeRecord<CMD_C_BonusSpin>(payload);
        if (!bonus) return false;
        lampSpin(table, chair, bonus->lStake);
        return true;
    }
    default: return true;
    }
}

Grid SlotMachineTable::drawGrid(TableContext& table) const {
    std::mt19937_64& random = table.random();
    Grid grid{};
    for (auto& row : grid)
        for (GameIcon& icon : row)
            icon = anyIcon(random);
    // Three wilds are laid over the first three columns of a random line, each in the row that the
    // line has there. Bonus rounds are not decided here: BuildPayLines reads them from the
    // finished grid.
    if (std::uniform_int_distribution<int>(1, kBonusEvery)(random) == 1) {
        const auto line = std::uniform_int_distribution<std::int32_t>(0, kLineCount - 1)(random);
        const auto& rows = GameAide::payLine(line);
        for (std::size_t column = 0; column < 3; ++column)
            grid[std::size_t(rows[column])][column] = kWild;
    }
    return grid;
}

void SlotMachineTable::spin(TableContext& table, ChairId chair, Score totalBet) {
    Account& account = m_account;
    if (account.bonusRounds > 0) return;
    // The bet must split evenly over the lines and be covered by credit; gold outside the machine
    // does not count.
    if (totalBet <= 0 || totalBet % kLineCount != 0 || totalBet > account.credit) return;
    const Score lineBet = totalBet / kLineCount;
    if (lineBet > kLineBetMax) return;
    account.credit -= totalBet;
    account.lineBet = lineBet;
    account.diceWin = 0;

    const Grid grid = drawGrid(table);
    std::vector<PayLineInfo> lines;
    std::int32_t rounds = 0;
    // Fills both the winning lines and the number of bonus rounds. The client is sent only the
    // cells.
    GameAide::getInstance().BuildPayLines(grid, lineBet, lines, rounds);
    // A win left standing gives way to the new spin's lines.
    account.pending = GameAide::totalWin(lines);
    account.bonusRounds = rounds;
    account.bonusWin = 0;
    account.lampSpinsSinceExit = 0;
    table.send(chair, SUB_S_GRID, bytesOf(CMD_S_Grid{.icons = cellsOf(grid)}));
}

// With 100 pending, the first guess must stake 200: the pending 100 and 100 more from credit. A
// win pays the result's rate times 200, and a later round must stake exactly that win, with
// nothing more from credit. A wrong guess sets both figures to zero, which ends the chain.
void SlotMachineTable::guess(TableContext& table, ChairId chair, const CMD_C_Guess& guess) {
    Account& account = m_account;
    if (account.bonusRounds > 0) return;
    if (guess.nRound == kFirstRound) {
        // The first guess stakes the pending win and as much again from the credit.
        if (account.pending <= 0 || guess.lStake != 2 * account.pending || account.pending > account.credit) return;
        account.credit -= account.pending;
    } else {
        if (account.diceWin <= 0 || guess.lStake != account.diceWin) return;
    }
    account.pending = 0;
    std::uniform_int_distribution<int> die(0, kDieFaces - 1);
    // Each die is counted from zero and takes one byte of the value, the first in the low byte and
    // the second in the high byte.
    const auto value = static_cast<std::uint16_t>(die(table.random()) | die(table.random()) << 8);
    const DiceResult result = GameAide::GetTypeByDicePoint(value);
    account.diceWin = result.result == guess.nGuess ? result.pay * guess.lStake : 0;
    account.pending = account.diceWin;
    table.send(chair, SUB_S_DICE, bytesOf(CMD_S_Dice{.wDicePoint = value}));
}

void SlotMachineTable::lampSpin(TableContext& table, ChairId chair, Score stake) {
    Account& account = m_account;
    // The stake must equal the total bet of the spin that brought the bonus. It only scales the
    // win and is not taken from credit.
    if (account.bonusRounds <= 0 || stake != kLineCount * account.lineBet) return;
    std::mt19937_64& random = table.random();
    CMD_S_Bonus result;
    for (GameIcon& icon : result.centre)
        icon = anyIcon(random);
    ++account.lampSpinsSinceExit;
    // Each lamp spin has one chance in three to exit, and the fifth since the last exit always
    // does. The wild icon stands for the exit lamp, so the other lamps are drawn from the icons
    // below it.
    const bool exit =
        account.lampSpinsSinceExit >= kMostLampSpins || std::uniform_int_distribution<int>(0, 2)(random) == 0;
    result.lamp = exit ? kWild : std::uniform_int_distribution<GameIcon>(0, kWild - 1)(random);
    // Added before the exit is handled, so that the spin which ends the last round is still part
    // of the total moved to pending.
    account.bonusWin += stake * GameAide::bonusMultiple(result.centre, result.lamp);
    if (exit) {
        account.lampSpinsSinceExit = 0;
        if (--account.bonusRounds == 0) {
            // The bonus game's win takes the place of the spin's lines.
            account.pending = account.bonusWin;
            account.bonusWin = 0;
        }
    }
    table.send(chair, SUB_S_BONUS, bytesOf(result));
}

} // namespace standin::slotmachine
