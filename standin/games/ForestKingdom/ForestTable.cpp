/*
 * Runs a wheel without a banker: bets on animal items and sides are held per chair, and a drawn
 * result pays them by multiplier. Items share one numbering, animals first with three colours each
 * and the sides after them, which the stakes, multipliers and limits all follow. Players' messages
 * and the robots' timer both end in onBet, so the same limits bind both. onBetting clears the
 * stakes and starts a new round number, and onResult draws, computes every chair's change, books
 * it at once and then reports it.
 */
#include "standin/games/ForestKingdom/ForestTable.h"

#include "libQuenmarix/Wire/Saturating.h"
#include "standin/room/RoomServer.h"
#include "standin/room/TableGames.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace standin::forest {

using namespace FORESETKINGDOM;

namespace {

using banker::recordBytes;

/// Multipliers by animal and colour (red, green, yellow), and the sides'.
constexpr std::array<std::array<std::int32_t, 3>, kAnimalCount> kAnimalMultipliers{
    {{46, 40, 25}, {23, 20, 12}, {13, 11, 7}, {8, 7, 4}}};
constexpr std::array<std::int32_t, kSideCount> kSideMultipliers{2, 2, 8};
constexpr std::array<std::int64_t, 3> kRobotChips{100, 1'000, 10'000};

// Holds a 64-bit amount at the ends of the 32-bit range. A score of 3,000,000,000 is sent as
// 2,147,483,647, where a bare cast would turn it negative.
std::int32_t clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// Serves the start message and both scenes, whose limit fields may differ in width, so the type is
// taken from the record itself.
template <class Items> void ForestTable::fillItems(Items& record) const {
    // The play scene carries 32-bit limits.
    using Limit = decltype(record.animals[0].limit);
    // Splits the item number back into animal and colour: item 7 is animal 2, colour 1. This has
    // to stay the inverse of itemIndex, which fills m_multipliers.
    for (std::size_t k = 0; k < kAnimalItems; ++k)
        record.animals[k] = {.animal = std::int32_t(k / 3),
                             .colour = std::int32_t(k % 3),
                             .multiplier = m_multipliers[k],
                             .limit = static_cast<Limit>(std::min<std::int64_t>(limit(k), INT32_MAX))};
    for (std::int32_t z = 0; z < kSideCount; ++z)
        record.sides[z] = {.side = z,
                           .multiplier = m_multipliers[kAnimalItems + z],
                           .limit = static_cast<Limit>(std::min<std::int64_t>(limit(kAnimalItems + z), INT32_MAX))};
}

void ForestTable::add() {
    auto& games = TableGames::shared();
    // A second call leaves the existing registration as it is.
    if (games.has(kKindID)) return;
    RoomServer::Options options;
    options.tableCount = 2;
    // m_stakes and m_changes are sized by the same kChairCount, and loops up to table.chairCount()
    // index them without a check.
    options.chairCount = kChairCount;
    options.robotTables = 1;
    games.add(kKindID, {options, [] { return std::make_unique<ForestTable>(); }});
}

void ForestTable::onStart(TableContext& table) {
    // All later draws come from this generator, so the table's own random source decides the whole
    // sequence through one seed.
    m_random.seed(table.random()());
    // The multipliers are filled before the base class starts the loop, since the start message
    // and the scenes read them.
    for (std::int32_t animal = 0; animal < kAnimalCount; ++animal)
        for (std::int32_t colour = 0; colour < kColorCount; ++colour)
            m_multipliers[itemIndex(animal, colour)] = kAnimalMultipliers[animal][colour];
    for (std::int32_t side = 0; side < kSideCount; ++side)
        m_multipliers[kAnimalItems + side] = kSideMultipliers[side];
    RoundLoop::onStart(table);
}

// The cap applies to what all chairs together have on an item, not to a single player.
std::int64_t ForestTable::limit(std::size_t item) const {
    return item < kAnimalItems ? kAnimalLimit : kSideLimit;
}

// Summed anew from the stakes at each call. No running total exists, so clearing or leaving only
// has to zero a chair's stakes.
std::int64_t ForestTable::total(std::size_t item) const {
    std::int64_t sum = 0;
    for (const Stakes& stakes : m_stakes)
        sum += stakes[item];
    return sum;
}

// The chair is not checked here; onBet makes sure it lies within m_stakes before calling.
std::int64_t ForestTable::ownSum(ChairId chair) const {
    std::int64_t sum = 0;
    for (const std::int64_t stake : m_stakes[chair])
        sum += stake;
    return sum;
}

std::vector<std::uint8_t> ForestTable::scene(ChairId chair) const {
    const auto score = clamp32(m_table ? m_table->score(chair) : 0);
    if (m_status == GS_FREE) {
        CMD_S_StatusFree free{.lUserScore = score, .cbTimeLeave = secondsLeft()};
        fillItems(free);
        return recordBytes(free);
    }
    CMD_S_StatusPlay play{.lUserScore = score,
                          .cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status,
                          .nRedCount = m_red,
                          .nGreenCount = m_green};
    fillItems(play);
    // During betting m_result and m_side still hold the previous round's draw, so they are sent
    // only once the result phase has replaced them.
    if (m_status == GS_GAME_END) {
        play.result = m_result;
        play.side = m_side;
    }
    return recordBytes(play);
}

void ForestTable::onSceneTaken(TableContext& table, ChairId chair) {
    std::vector<std::uint8_t> records;
    // In the result phase the running round is the snapshot's, not yet a record.
    const std::size_t over = m_records.size() - (m_status == GS_GAME_END && !m_records.empty() ? 1 : 0);
    // Sent oldest first as one block of joined records. With 20 rounds held during a result phase,
    // 19 are sent.
    for (std::size_t index = 0; index < over; ++index) {
        const Record& round = m_records[index];
        tagHistoryRecord record{.animal = round.result.animal,
                                .colour = round.result.colour,
                                .mode = round.result.mode,
                                .parameter = round.result.parameter,
                                .lights = round.result.lights,
                                .side = round.side};
        const auto bytes = recordBytes(record);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

// False is returned only for a payload that does not decode. Unknown commands and refused bets
// count as handled.
bool ForestTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                            std::span<const std::uint8_t> payload) {
    switch (sub) {
    case SUB_C_PLACE_JETTON: return onBet(table, chair, payload);
    case SUB_C_CLEAR_JETTON:
        if (!decodeRecord<CMD_C_ClearJetton>(payload)) return false;
        onClear(table, chair);
        return true;
    default: return true;
    }
}

void ForestTable::onLeave(TableContext& table, ChairId chair) {
    // A player who leaves forfeits the round's stakes unpaid, so that whoever sits down next inherits none.
    if (chair < m_stakes.size()) m_stakes[chair].fill(0);
    RoundLoop::onLeave(table, chair);
}

// Tells each seated player the item's new total together with that player's own stake, so the
// record is adjusted for every receiver. onClear leaves out the clearing chair, which has had its
// own answer; onBet passes kNoChair and reaches everyone.
void ForestTable::echo(TableContext& table, std::size_t item, ChairId except) {
    const std::int64_t all = total(item);
    CMD_S_PlaceJetton record{.lTotalScore = all};
    if (item < kAnimalItems) {
        record.kind = kAnimalBet;
        record.animal = static_cast<std::int32_t>(item / 3);
        record.colour = static_cast<std::int32_t>(item % 3);
        // On an animal item, -1 says that no side is meant, as 0 is a valid side.
        record.side = -1;
    } else {
        record.kind = kSideBet;
        record.side = static_cast<std::int32_t>(item - kAnimalItems);
    }
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (chair == except || !table.occupied(chair) || table.isRobot(chair)) continue;
        record.lOwnScore = m_stakes[chair][item];
        table.send(chair, SUB_S_PLACE_JETTON, recordBytes(record));
    }
}

bool ForestTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    // Kind and indexes are checked before an item number is formed, because that number indexes
    // the stakes directly. A bet naming no valid item, or a non-positive amount, is dropped
    // without an answer.
    std::size_t item = 0;
    if (bet->kind == kAnimalBet && isAnimal(bet->animal) && isColor(bet->colour))
        item = itemIndex(bet->animal, bet->colour);
    else if (bet->kind == kSideBet && isSide(bet->side))
        item = kAnimalItems + static_cast<std::size_t>(bet->side);
    else
        return true;
    if (bet->lJettonScore <= 0 || chair >= m_stakes.size()) return true;
    const std::int64_t amount = bet->lJettonScore;
    // Stakes are not taken from the gold while betting runs, so the new bet must fit together with
    // all earlier ones. With 1,000 gold and 700 staked, 300 passes and 301 is refused. On an
    // animal item already at 4,999,000, 1,000 more just reaches the limit.
    if (m_status != GS_PLACE_JETTON || addScore(total(item), amount) > limit(item) ||
        addScore(ownSum(chair), amount) > table.score(chair)) {
        if (!table.isRobot(chair))
            table.send(chair, SUB_S_PLACE_JETTON_FAIL,
                       recordBytes(CMD_S_PlaceJettonFail{.kind = bet->kind,
                                                         .animal = bet->animal,
                                                         .colour = bet->colour,
                                                         .side = bet->side,
                                                         .lOwnScore = m_stakes[chair][item]}));
        return true;
    }
    m_stakes[chair][item] += amount;
    echo(table, item, kNoChair);
    return true;
}

void ForestTable::onClear(TableContext& table, ChairId chair) {
    if (chair >= m_stakes.size() || m_status != GS_PLACE_JETTON) return;
    // The copy remembers which items had a stake, as the next step wipes them.
    const Stakes had = m_stakes[chair];
    // Zeroed before the echoes, since echo sums the stakes to get the new total.
    m_stakes[chair].fill(0);
    table.send(chair, SUB_S_CLEAR_JETTON, recordBytes(CMD_S_ClearJetton{}));
    for (std::size_t item = 0; item < kItemCount; ++item)
        if (had[item] > 0) echo(table, item, chair);
}

void ForestTable::onFree(TableContext& table) {
    table.broadcast(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft()}));
}

void ForestTable::onBetting(TableContext& table) {
    // Makes any robot timer of an earlier round recognise itself as outdated.
    ++m_round;
    for (Stakes& stakes : m_stakes)
        stakes.fill(0);
    // Every colour on a base: 4-12 red, 4-10 green, the rest yellow.
    m_red = 4 + static_cast<std::int32_t>(m_random() % 9);
    m_green = 4 + static_cast<std::int32_t>(m_random() % 7);
    // The record is the same for every player except for the score, which is set inside the loop.
    CMD_S_GameStart start{.cbTimeLeave = secondsLeft(), .nRedCount = m_red, .nGreenCount = m_green};
    fillItems(start);
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.occupied(chair) || table.isRobot(chair)) continue;
        start.lUserScore = clamp32(table.score(chair));
        table.send(chair, SUB_S_GAME_START, recordBytes(start));
    }
    // The timer carries the round number by value, so it can be compared with m_round when it
    // fires.
    const std::uint64_t round = m_round;
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

// Places a small burst of bets and then sets its own next timer. The chain ends when the phase or
// the round has changed; without the round test, a late timer could run on beside the new round's
// chain.
void ForestTable::robotsBet(TableContext& table, std::uint64_t round) {
    if (round != m_round || m_status != GS_PLACE_JETTON) return;
    const int burst = 1 + static_cast<int>(m_random() % 4);
    for (int bet = 0; bet < burst; ++bet) {
        // Drawn from all chairs, and picks that are not robots are skipped, so a burst of 1 to 4
        // tries may place fewer bets.
        const auto chair = static_cast<ChairId>(m_random() % table.chairCount());
        if (!table.isRobot(chair)) continue;
        const std::size_t item = m_random() % kItemCount;
        CMD_C_PlaceJetton record{.lJettonScore = kRobotChips[m_random() % kRobotChips.size()]};
        if (item < kAnimalItems) {
            record.animal = static_cast<std::int32_t>(item / 3);
            record.colour = static_cast<std::int32_t>(item % 3);
        } else {
            record.kind = kSideBet;
            record.side = static_cast<std::int32_t>(item - kAnimalItems);
        }
        // Encoded like a player's message and checked the same way. A robot's refused bet simply
        // vanishes, because onBet sends robots no failure.
        onBet(table, chair, recordBytes(record));
    }
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

void ForestTable::drawResult() {
    // Clears the last round's parameter and lights, which not every mode writes again.
    m_result = {};
    // A forced result serves one round only and returns before any random number is drawn.
    if (m_hasForced) {
        m_result = m_forced;
        m_side = m_forcedSide;
        m_hasForced = false;
        return;
    }
    // Animal, colour and side are drawn in every mode, even where the payout uses only the animal
    // or only the colour.
    m_result.animal = static_cast<std::int32_t>(m_random() % kAnimalCount);
    m_result.colour = static_cast<std::int32_t>(m_random() % kColorCount);
    m_side = static_cast<std::int32_t>(m_random() % kSideCount);
    // Mostly a single animal; now and then one of the five prize modes.
    m_result.mode = m_random() % 10 < 7 ? kModeSingle : static_cast<std::int32_t>(1 + m_random() % 5);
    // The parameter's meaning depends on the mode: a bonus of 1,000 to 50,000 in steps of 1,000
    // for the crown, the number of extra lights (1 to 3), or a factor of 2 or 3 for lightning.
    // Lights are drawn independently and may repeat an item.
    switch (m_result.mode) {
    case kModeCrown: m_result.parameter = 1'000 * static_cast<std::int64_t>(1 + m_random() % 50); break;
    case kModeLights:
        m_result.parameter = static_cast<std::int64_t>(1 + m_random() % 3);
        for (std::int64_t light = 0; light < m_result.parameter; ++light)
            m_result.lights[light] = {static_cast<std::int32_t>(m_random() % kAnimalCount),
                                      static_cast<std::int32_t>(m_random() % kColorCount)};
        break;
    case kModeLightning: m_result.parameter = 2 + static_cast<std::int64_t>(m_random() % 2); break;
    default: break;
    }
}

// Gives the net change, payouts less every stake, won or lost. With 100 on an item at 46 and 50 on
// the winning side at 8, a single-animal win pays 4,600 + 400, and less the 150 staked the change
// is 4,850. Lightning with factor 2 pays 9,200 on the animal and makes it 9,450.
std::int64_t ForestTable::change(const Stakes& stakes, const std::array<std::int32_t, kItemCount>& mult,
                                 const tagResult& result, std::int32_t side) {
    std::int64_t staked = 0;
    for (const std::int64_t stake : stakes)
        staked += stake;
    std::int64_t paid = 0;
    const auto pay = [&](std::size_t item, std::int64_t factor = 1) {
        paid = addScore(paid, mulScore(mulScore(stakes[item], mult[item]), factor));
    };
    switch (result.mode) {
    // The drawn colour wins on every animal, each at its own multiplier.
    case kModeColour:
        for (std::int32_t animal = 0; animal < kAnimalCount; ++animal)
            pay(itemIndex(animal, result.colour));
        break;
    case kModeAnimal:
        for (std::int32_t colour = 0; colour < kColorCount; ++colour)
            pay(itemIndex(result.animal, colour));
        break;
    // The main item and each extra light pay separately, so an item lit twice is paid twice.
    case kModeLights:
        pay(itemIndex(result.animal, result.colour));
        for (std::size_t light = 0; light < result.lightCount(); ++light)
            pay(itemIndex(result.lights[light].animal, result.lights[light].colour));
        break;
    case kModeLightning: pay(itemIndex(result.animal, result.colour), result.parameter); break;
    default: pay(itemIndex(result.animal, result.colour)); break;
    }
    // The crown's bonus goes to each winner of an animal item.
    if (result.mode == kModeCrown && paid > 0) paid = addScore(paid, result.parameter);
    // The side is paid after the crown's test on purpose of order: until here paid holds animal
    // winnings only, so a chair that wins just the side gets no bonus. Lightning's factor does not
    // touch the side either.
    pay(kAnimalItems + static_cast<std::size_t>(side));
    return paid - staked;
}

void ForestTable::onResult(TableContext& table) {
    drawResult();
    // Each extra light lengthens the phase: three lights give 15 + 3 * 7 = 36 seconds. This comes
    // before the messages, which send secondsLeft().
    setSecondsLeft(static_cast<std::uint8_t>(kResultSeconds + kLightSeconds * m_result.lightCount()));
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair)
        m_changes[chair] = change(m_stakes[chair], m_multipliers, m_result, m_side);
    // Recorded while the result phase still runs, which is why onSceneTaken holds back the newest
    // entry.
    m_records.push_back({m_result, m_side});
    if (m_records.size() > kKeptRecords) m_records.pop_front();
    // The round is booked first, so that the gold every player's user holds is the gold after it.
    table.conclude(m_changes);
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.occupied(chair) || table.isRobot(chair)) continue;
        // Only the figure sent is held to 32 bits; the booking above used the full change.
        table.send(chair, SUB_S_GAME_END,
                   recordBytes(CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                                             .result = m_result,
                                             .side = m_side,
                                             .lUserScore = clamp32(m_changes[chair])}));
    }
}

} // namespace standin::forest
