/*
 * Runs a hand of Landlord as a state machine: free, calling, playing and back to free. deal opens
 * the bidding, onBid ends it in makeLord or in a fresh deal, and onPlay and onPass move the turn
 * until conclude scores the hand. People's messages and scheduled robot moves go through the same
 * handlers, so both are judged alike. m_current names the one chair that may act, and m_step tells
 * a scheduled robot move whether it is stale. The handlers change the state before they broadcast,
 * because the records carry the new turn.
 */
#include "standin/games/Landlord/LandlordTable.h"

#include "Classes/Games/Landlord/GameLogic.h"
#include "standin/games/Landlord/LandlordRobot.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::landlord {

using namespace LANDLORD;

namespace {

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

void sortCards(std::span<std::uint8_t> cards) {
    CGameLogic::sortCardList(cards, SortKind::ByValue);
}

/// Whether every card of `cards` is in `hand`, each as often as it is played.
bool holds(std::span<const std::uint8_t> hand, std::span<const std::uint8_t> cards) {
    // Matches are struck from a copy, so duplicates count: with one copy of a card in hand,
    // playing it twice fails at the second search.
    std::vector<std::uint8_t> rest(hand.begin(), hand.end());
    for (const std::uint8_t card : cards) {
        const auto found = std::find(rest.begin(), rest.end(), card);
        if (found == rest.end()) return false;
        rest.erase(found);
    }
    return true;
}

} // namespace

void LandlordTable::add() {
    // A kind that was laid out before the servers started (a test's own tables) keeps that layout.
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<LandlordTable>(); }});
}

std::vector<std::uint8_t> LandlordTable::scene(ChairId chair) const {
    const ChairId own = chair < kChairCount ? chair : 0;
    switch (m_status) {
    case GS_T_CALL: {
        CMD_S_StatusCall scene;
        scene.times = kTimes;
        scene.lCellScore = kBaseScore;
        scene.wCurrentUser = m_current;
        // In m_topBid zero means that nobody has bid yet; the scene sends kNoCall in its place.
        scene.cbBankerScore = m_topBid == 0 ? kNoCall : m_topBid;
        scene.cbScoreInfo.fill(m_topBid);
        std::copy_n(m_hands[own].begin(), std::min(m_hands[own].size(), kHandCount), scene.cbHandCardData.begin());
        return bytesOf(scene);
    }
    case GS_T_PLAY: {
        CMD_S_StatusPlay scene;
        scene.times = kTimes;
        scene.lCellScore = kBaseScore;
        scene.cbBombCount = static_cast<std::uint8_t>(m_bombCount);
        scene.wBankerUser = m_lord;
        scene.wCurrentUser = m_current;
        // Each bomb or rocket doubles the bid: 3 with two bombs shows 12. The field is one byte,
        // so 3 with seven, which would be 384, is held at 255.
        scene.cbBankerScore = static_cast<std::uint8_t>(std::min(m_topBid << m_bombCount, 255));
        // With no cards to beat, the next play is a free lead, so no chair is named as the turn's
        // winner.
        scene.wTurnWiner = m_turnCards.empty() ? kNoChair : m_turnWinner;
        scene.cbTurnCardCount = static_cast<std::uint8_t>(m_turnCards.size());
        std::copy(m_turnCards.begin(), m_turnCards.end(), scene.cbTurnCardData.begin());
        scene.cbBankerCard = m_bottom;
        std::copy(m_hands[own].begin(), m_hands[own].end(), scene.cbHandCardData.begin());
        for (ChairId each = 0; each < kChairCount; ++each)
            scene.cbHandCardCount[each] = static_cast<std::uint8_t>(m_hands[each].size());
        return bytesOf(scene);
    }
    default: {
        CMD_S_StatusFree scene;
        scene.lCellScore = kBaseScore;
        scene.times = kTimes;
        return bytesOf(scene);
    }
    }
}

void LandlordTable::onStart(TableContext& table) {
    deal(table);
}

void LandlordTable::deal(TableContext& table) {
    auto deck = CGameLogic::m_cbCardData;
    std::shuffle(deck.begin(), deck.end(), table.random());
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        // Chair 0 takes the first kHandCount cards, chair 1 the next run and so on; the
        // kBottomCount cards after the last run become the bottom.
        m_hands[chair].assign(deck.begin() + chair * kHandCount, deck.begin() + (chair + 1) * kHandCount);
        sortCards(m_hands[chair]);
    }
    std::copy_n(deck.begin() + kChairCount * kHandCount, kBottomCount, m_bottom.begin());
    m_status = GS_T_CALL;
    m_firstBidder = static_cast<ChairId>(table.random()() % kChairCount);
    m_current = m_firstBidder;
    // A redeal after a round without bids comes through here too, so everything the last round
    // left must be reset; a leftover m_bidsMade would end the new bidding early.
    m_bidsMade = 0;
    m_topBid = 0;
    m_topBidder = kNoChair;
    m_bids.fill(0);
    m_lord = kNoChair;
    m_turnCards.clear();
    m_turnWinner = kNoChair;
    m_bombCount = 0;
    m_playCounts.fill(0);

    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        CMD_S_GameStart start;
        start.wStartUser = m_firstBidder;
        start.wCurrentUser = m_firstBidder;
        // Each record holds one chair's cards alone, so the start is sent chair by chair and not
        // broadcast.
        std::copy(m_hands[chair].begin(), m_hands[chair].end(), start.cbCardData.begin());
        table.send(chair, SUB_S_GAME_START, bytesOf(start));
    }
    prompt(table, kDealSeconds);
}

bool LandlordTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                              std::span<const std::uint8_t> payload) {
    switch (sub) {
    case SUB_C_CALL_SCORE: {
        // A payload that does not decode returns false, while a well-formed bid at the wrong time
        // gets true from onBid. The other messages keep the same distinction.
        const auto bid = decodeRecord<CMD_C_CallScore>(payload);
        return bid && onBid(table, chair, bid->cbCallScore);
    }
    case SUB_C_OUT_CARD: {
        const auto play = CMD_C_OutCard::decode(payload);
        return play && onPlay(table, chair, play->cards());
    }
    case SUB_C_PASS_CARD: return payload.empty() && onPass(table, chair);
    // Nobody is offered a double; a late or early one changes nothing.
    case SUB_C_DOUBLE: return decodeRecord<CMD_C_Double>(payload).has_value();
    default: return false;
    }
}

bool LandlordTable::onBid(TableContext& table, ChairId chair, std::uint8_t bid) {
    // A bid out of turn is a stale button press, not a broken client: it is ignored.
    if (m_status != GS_T_CALL || chair != m_current) return true;
    // A bid that does not beat the top one counts as no call, 0 included: with 2 on top, another 2
    // becomes kNoCall and leaves m_topBidder as it was.
    if (bid != kNoCall && bid <= m_topBid) bid = kNoCall;
    m_bids[chair] = bid;
    ++m_bidsMade;
    if (bid != kNoCall) {
        m_topBid = bid;
        m_topBidder = chair;
    }
    // Bidding goes round once at most, and the highest possible bid ends it at once.
    const bool over = m_topBid == kMaxBid || m_bidsMade == kChairCount;
    // With the turn cleared, further bids stop at the check above until makeLord or a new deal
    // names a chair again.
    m_current = over ? kNoChair : next(chair);
    table.broadcast(
        SUB_S_CALL_SCORE,
        bytesOf(CMD_S_CallScore{
            .wCurrentUser = m_current, .wCallScoreUser = chair, .cbCurrentScore = m_topBid, .cbUserCallScore = bid}));
    if (!over) {
        prompt(table, kRobotSeconds);
    } else if (m_topBid == 0) {
        ++m_step;
        // Nobody bid, so the status stays at calling and the cards are dealt afresh after a short
        // pause, with a newly drawn first bidder.
        table.after(kRobotSeconds, [this, &table] { deal(table); });
    } else {
        makeLord(table);
    }
    return true;
}

void LandlordTable::makeLord(TableContext& table) {
    m_status = GS_T_PLAY;
    m_lord = m_topBidder;
    m_current = m_lord;
    auto& lordHand = m_hands[m_lord];
    // The landlord takes up the bottom cards and leads. The hand is sorted again because they were
    // appended at its end, and everyone is shown them in the broadcast below.
    lordHand.insert(lordHand.end(), m_bottom.begin(), m_bottom.end());
    sortCards(lordHand);
    table.broadcast(
        SUB_S_BANKER_INFO,
        bytesOf(CMD_S_BankerInfo{
            .wBankerUser = m_lord, .wCurrentUser = m_current, .cbBankerScore = m_topBid, .cbBankerCard = m_bottom}));
    prompt(table, kRobotSeconds);
}

bool LandlordTable::onPlay(TableContext& table, ChairId chair, std::span<const std::uint8_t> cards) {
    if (m_status != GS_T_PLAY || chair != m_current) return true;
    std::vector<std::uint8_t> played(cards.begin(), cards.end());
    sortCards(played);
    const CardType type = CGameLogic::getCardType(played);
    // A chair leads when there is nothing to beat or when the cards on the table are its own; only
    // otherwise must the play beat m_turnCards.
    const bool leads = m_turnCards.empty() || m_turnWinner == chair;
    // A play the rules refuse leaves the turn where it was; the client may try again.
    if (type == CardType::Error || !holds(m_hands[chair], played)) return true;
    if (!leads && !CGameLogic::compareCard(m_turnCards, played)) return true;

    auto& hand = m_hands[chair];
    CGameLogic::removeCard(played, hand);
    // removeCard does not shorten the vector, so the tail is cut off here. The subtraction cannot
    // wrap, since holds has shown that every played card was in the hand.
    hand.resize(hand.size() - played.size());
    // Only accepted plays are counted; conclude reads these counts to recognise a spring.
    ++m_playCounts[chair];
    if (type == CardType::Bomb || type == CardType::Rocket) ++m_bombCount;
    const bool finished = hand.empty();
    // Nothing beats a rocket: its player leads again at once.
    m_turnCards = type == CardType::Rocket ? std::vector<std::uint8_t>{} : played;
    m_turnWinner = chair;
    // An emptied hand leaves nobody to act, and this is tested first so that a rocket as the last
    // play ends the hand instead of giving its player another lead.
    m_current = finished ? kNoChair : type == CardType::Rocket ? chair : next(chair);

    CMD_S_OutCard out{
        .cbCardCount = static_cast<std::uint8_t>(played.size()), .wCurrentUser = m_current, .wOutCardUser = chair};
    std::copy(played.begin(), played.end(), out.cbCardData.begin());
    table.broadcast(SUB_S_OUT_CARD, out.encode());
    if (finished)
        conclude(table, chair);
    else
        prompt(table, kRobotSeconds);
    return true;
}

bool LandlordTable::onPass(TableContext& table, ChairId chair) {
    if (m_status != GS_T_PLAY || chair != m_current) return true;
    // The leader has to play.
    if (m_turnCards.empty() || m_turnWinner == chair) return true;
    m_current = next(chair);
    // The turn is over once it comes back to whoever played last: chair 0 plays, 1 and 2 pass, and
    // chair 0 is current again. Clearing the cards lets it lead anything.
    const bool turnOver = m_current == m_turnWinner;
    if (turnOver) m_turnCards.clear();
    table.broadcast(SUB_S_PASS_CARD, bytesOf(CMD_S_PassCard{.cbTurnOver = static_cast<std::uint8_t>(turnOver),
                                                            .wCurrentUser = m_current,
                                                            .wPassCardUser = chair}));
    prompt(table, kRobotSeconds);
    return true;
}

void LandlordTable::conclude(TableContext& table, ChairId winner) {
    ++m_step;
    const bool lordWins = winner == m_lord;
    std::uint8_t farmerPlays = 0;
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (chair != m_lord) farmerPlays = static_cast<std::uint8_t>(farmerPlays + m_playCounts[chair]);
    // A spring: the landlord wins before either farmer plays, or plays only the lead before losing.
    const bool spring = lordWins ? farmerPlays == 0 : m_playCounts[m_lord] == 1;
    // Every bomb or rocket doubles the bid, and a spring doubles it once more: a bid of 3 with one
    // bomb and a spring gives 3 << 2 = 12, a stake of 120 at the base score of 10.
    const Score multiple = Score{m_topBid} << (m_bombCount + (spring ? 1 : 0));
    const Score stake = kBaseScore * multiple;

    CMD_S_GameConclude conclude;
    conclude.lCellScore = kBaseScore;
    conclude.bChunTian = spring ? 1 : 0;
    std::array<Score, kChairCount> changes{};
    std::size_t offset = 0;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const bool won = (chair == m_lord) == lordWins;
        // The landlord plays against both farmers, so he wins or loses two stakes and each farmer
        // one. With a stake of 120 a winning landlord gets 240 and the farmers lose 120 each, so
        // the changes add up to zero.
        changes[chair] = (chair == m_lord ? 2 : 1) * (won ? stake : -stake);
        conclude.lGameScore[chair] = changes[chair];
        conclude.cbCardCount[chair] = static_cast<std::uint8_t>(m_hands[chair].size());
        // The remaining hands are packed one after another in chair order, and cbCardCount tells
        // where each ends. The winner's empty hand takes no room.
        std::copy(m_hands[chair].begin(), m_hands[chair].end(), conclude.cbHandCardData.begin() + offset);
        offset += m_hands[chair].size();
    }
    m_status = GS_T_FREE;
    table.broadcast(SUB_S_GAME_CONCLUDE, bytesOf(conclude));
    // The room's status and score updates come after the conclude.
    table.conclude(changes);
}

void LandlordTable::onLeave(TableContext& table, ChairId) {
    // A hand without one of its three players cannot go on; it ends with nothing won or lost.
    ++m_step;
    // Leaving the playing and calling states makes onBid, onPlay and onPass ignore whatever still
    // arrives for this hand.
    m_status = GS_T_FREE;
    CMD_S_GameConclude conclude;
    conclude.lCellScore = kBaseScore;
    table.broadcast(SUB_S_GAME_CONCLUDE, bytesOf(conclude));
    table.conclude({});
}

void LandlordTable::prompt(TableContext& table, double seconds) {
    // The step is advanced before the robot test, so a person's turn also voids a robot move still
    // waiting from before.
    const std::uint64_t step = ++m_step;
    if (m_current >= kChairCount || !table.isRobot(m_current)) return;
    table.after(seconds, [this, &table, step] {
        if (step != m_step || m_current >= kChairCount) return;
        const ChairId chair = m_current;
        const auto& hand = m_hands[chair];
        if (m_status == GS_T_CALL) {
            onBid(table, chair, LandlordRobot::chooseBid(hand, m_topBid));
        } else if (m_status == GS_T_PLAY) {
            const bool leads = m_turnCards.empty() || m_turnWinner == chair;
            // A leading robot gets an empty turn even when its own last cards are still stored, so
            // it does not try to beat itself. The answer is a vector of its own, so onPlay may
            // shrink the hand it came from.
            const auto play = LandlordRobot::choosePlay(hand, leads ? std::span<const std::uint8_t>() : m_turnCards);
            if (play.empty())
                onPass(table, chair);
            else
                onPlay(table, chair, play);
        }
    });
}

} // namespace standin::landlord
