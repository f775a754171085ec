/*
 * Plays a tile game of three suits on the server, from the deal and a three-tile exchange through
 * draws, discards and claims until all chairs but one have won or the wall is empty. The last
 * hand-in starts play with the banker; after that a discard queues offers, offerNext puts them to
 * one chair at a time, and once none is left the next chair draws. Players' messages are checked
 * and then reach the same functions that robot timers call. Each move raises m_step, which makes
 * timers set before it do nothing, while m_offers and m_awaitingDiscard decide whose input counts.
 * The end of the game sends the results and concludes the table with the summed scores.
 */
#include "standin/games/Sparrow/SparrowTable.h"

#include "libQuenmarix/Wire/TextCodec.h"
#include "standin/room/TableGames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace standin::sparrow {

using namespace XZDDSPARROW;

namespace {

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

ChairId nextChair(ChairId chair) {
    return ChairId((chair + 1) % kChairCount);
}

std::uint8_t indexOf(std::uint8_t tile) {
    return CGameLogic::SwitchToCardIndex(tile);
}

/// The hand's tiles in kind order.
std::vector<std::uint8_t> tilesOf(const CardCounts& counts) {
    std::array<std::uint8_t, kMaxCount> tiles{};
    // The buffer has room for the fullest hand; only the first n entries were filled, so the rest
    // are cut off.
    const std::size_t n = CGameLogic::SwitchToCardData(counts, tiles);
    return {tiles.begin(), tiles.begin() + std::ptrdiff_t(n)};
}

/// What a win's kind is worth in points, and how its text names it.
std::pair<int, std::string_view> winWorth(std::uint16_t kind) {
    // The kind is compared as a whole value, and one not listed counts as a plain win of one
    // point. The points are multiplied by kPointScore when the win is scored.
    switch (kind) {
    case CHK_ONE_SUIT_ALL_PENG: return {8, "清对"};
    case CHK_ONE_SUIT: return {4, "清一色"};
    case CHK_ALL_PENG: return {2, "对对胡"};
    default: return {1, "平胡"};
    }
}

/// The number of tiles of each suit in a hand.
std::array<int, 3> suitCounts(const CardCounts& hand) {
    // Nine indices make a suit: 0 to 8 fall in suit 0, 9 to 17 in suit 1 and 18 to 26 in suit 2,
    // so index 13 counts for suit 1.
    std::array<int, 3> suits{};
    for (std::size_t index = 0; index < kMaxIndex; ++index)
        suits[index / 9] += hand[index];
    return suits;
}

} // namespace

// Moves the named tiles to the front of the wall in the order given and leaves the others behind
// them in their shuffled order. Names are hexadecimal, parted by spaces, commas or tabs: "11
// 12,13" puts 0x11, 0x12 and 0x13 first. All work is done on copies, so a false return leaves the
// wall as it was.
bool SparrowTable::rigWall(std::vector<std::uint8_t>& wall, std::string_view rig) {
    std::vector<std::uint8_t> front;
    std::vector<std::uint8_t> rest = wall;
    std::size_t at = 0;
    while (at < rig.size()) {
        const std::size_t start = rig.find_first_not_of(" ,\t", at);
        if (start == std::string_view::npos) break;
        // The last word has no separator after it; the search then gives npos, which the minimum
        // turns into the end of the text.
        const std::size_t end = std::min(rig.find_first_of(" ,\t", start), rig.size());
        const std::string_view word = rig.substr(start, end - start);
        at = end;
        unsigned value = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        // The whole word must be a number: "1x" stops the parse early and is refused, as is a
        // value that does not fit in a byte.
        if (error != std::errc() || stop != word.data() + word.size() || value > 0xFF) return false;
        const auto tile = std::uint8_t(value);
        const auto held = std::ranges::find(rest, tile);
        if (!isDeckTile(tile) || held == rest.end()) return false;
        // Each name uses up one copy, so naming a tile more often than the wall holds it fails at
        // the search above.
        rest.erase(held);
        front.push_back(tile);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    wall = std::move(front);
    return true;
}

void SparrowTable::add() {
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    options.robotReadySeconds = 0;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<SparrowTable>(); }});
}

// Only the front offer has been sent out; chairs further back in the queue have not been asked
// yet.
std::optional<ChairId> SparrowTable::offeredChair() const {
    if (m_offers.empty()) return std::nullopt;
    return m_offers.front().chair;
}

void SparrowTable::setHand(ChairId chair, const std::vector<std::uint8_t>& tiles) {
    CGameLogic::SwitchToCardIndex(tiles, m_hands[chair]);
}

// Keeps the part already dealt, so that m_wallNext still points at the next tile, which becomes
// the first of the given ones.
void SparrowTable::setWall(const std::vector<std::uint8_t>& tiles) {
    m_wall.resize(m_wallNext);
    m_wall.insert(m_wall.end(), tiles.begin(), tiles.end());
}

std::vector<std::uint8_t> SparrowTable::scene(ChairId chair) const {
    if (!m_playing) return std::vector<std::uint8_t>(4, 0);
    CMD_S_StatusPlay play;
    // No chair is current during the exchange, so the banker, who will play first, is shown
    // instead.
    play.wCurrentUser = m_current < kChairCount ? m_current : m_banker;
    for (ChairId c = 0; c < kChairCount; ++c) {
        const std::size_t shown = std::min(m_discards[c].size(), kMaxDiscards);
        play.cbDiscardCount[c] = std::uint8_t(shown);
        std::copy_n(m_discards[c].begin(), shown, play.cbDiscardCard[c].begin());
        play.cbWeaveCount[c] = std::uint8_t(m_melds[c].size());
        for (std::size_t k = 0; k < m_melds[c].size() && k < kMaxWeave; ++k) {
            // The client is told of two kinds of meld only: a triplet later filled to four is
            // shown as a kong too.
            const bool kong = m_melds[c][k].cbWeaveKind != WIK_PENG;
            play.WeaveItemArray[c][k] = {kong ? WIK_GANG : WIK_PENG, m_melds[c][k].cbCenterCard, {}};
        }
    }
    // The asking chair gets its own hand and no other. A chair number out of range gets the public
    // part alone.
    if (chair < kChairCount) {
        const auto tiles = tilesOf(m_hands[chair]);
        play.cbCardCount = std::uint8_t(tiles.size());
        std::ranges::copy(tiles, play.cbCardData.begin());
    }
    return bytesOf(play);
}

// Runs a robot's move after kRobotSeconds, give or take 0.4, provided nothing has moved since. A
// move planned at step 7 is dropped if a discard has raised the step to 8, so callers must raise
// m_step before planning a move, not after.
std::uint64_t SparrowTable::later(TableContext& table, std::function<void()> then) {
    const std::uint64_t step = m_step;
    std::uniform_real_distribution<double> wait(kRobotSeconds - 0.4, kRobotSeconds + 0.4);
    table.after(wait(table.random()), [this, step, then = std::move(then)] {
        if (step == m_step && m_playing) then();
    });
    return step;
}

std::size_t SparrowTable::wonCount() const {
    return std::size_t(std::ranges::count(m_won, true));
}

void SparrowTable::onStart(TableContext& table) {
    // Voids robot moves still waiting from the game before.
    ++m_step;
    // The banker moves on a chair a game.
    if (m_games++ > 0) m_banker = nextChair(m_banker);
    m_playing = true;
    m_phase = Phase::Exchange;
    m_current = kNoChair;
    m_awaitingDiscard = false;
    m_wall.assign(kDeckSize, 0);
    CGameLogic::RandCardData(m_wall, table.random());
    // A refused setting does not stop the game, since rigWall changes the wall only when it
    // succeeds.
    if (const char* rig = std::getenv(kWallSetting); rig && !rigWall(m_wall, rig))
        fmt::print(stderr, "{} names a tile the deck does not hold: the wall is shuffled\n", kWallSetting);
    m_wallNext = 0;
    for (ChairId c = 0; c < kChairCount; ++c) {
        m_hands[c].fill(0);
        m_melds[c].clear();
        m_discards[c].clear();
        m_given[c].reset();
        m_won[c] = false;
        m_left[c] = false;
        m_scores[c] = 0;
        m_texts[c].clear();
        // The banker gets one tile more than the others, because the first turn is a discard with
        // no draw before it.
        const std::size_t count = c == m_banker ? kMaxCount : kMaxCount - 1;
        for (std::size_t i = 0; i < count; ++i)
            ++m_hands[c][indexOf(m_wall[m_wallNext++])];
    }
    m_offers.clear();
    m_drawn = 0;
    m_drawnMask = 0;
    for (ChairId c = 0; c < kChairCount; ++c) {
        CMD_S_GameStart start{.wBankerUser = m_banker};
        // Each hand goes to its own chair only. Chairs other than the banker fill one entry less
        // and leave the last at its default.
        std::ranges::copy(tilesOf(m_hands[c]), start.cbCardData.begin());
        table.send(c, SUB_S_GAME_START, bytesOf(start));
    }
    // The dice are for the clients to show: the hands were dealt above without them.
    std::uniform_int_distribution<int> die(1, 6);
    table.broadcast(SUB_S_SICE, bytesOf(CMD_S_Sice{.cbSecondSice = std::uint8_t(die(table.random())),
                                                   .cbFirstSice = std::uint8_t(die(table.random()))}));
    // Robots hand in their three once the dice have rolled.
    for (ChairId c = 0; c < kChairCount; ++c) {
        if (!autoPlays(table, c)) continue;
        const std::uint64_t step = m_step;
        // The hand-ins are spread out: chair 0 acts after 3.5 seconds and chair 2 after 4.1.
        table.after(3.5 + 0.3 * c, [this, &table, step, c] {
            // The step alone is not enough here: it rises only when the last chair has handed in,
            // so a chair that gave its tiles in the meantime must be found through m_given.
            if (step != m_step || m_phase != Phase::Exchange || m_given[c]) return;
            std::array<std::uint8_t, kExchangeCount> tiles{};
            if (CGameLogic::GetChangeCard(tilesOf(m_hands[c]), tiles)) handIn(table, c, tiles);
        });
    }
}

bool SparrowTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                             std::span<const std::uint8_t> payload) {
    if (chair >= kChairCount) return true;
    switch (sub) {
    case SUB_C_CHANGE_CARD: return onExchange(table, chair, payload);
    case SUB_C_OUT_CARD: return onDiscard(table, chair, payload);
    case SUB_C_OPERATE_CARD: return onOperate(table, chair, payload);
    default: return true;
    }
}

bool SparrowTable::onExchange(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto change = decodeRecord<CMD_C_ChangeCard>(payload);
    if (!change) return false;
    if (m_phase != Phase::Exchange || m_given[chair]) return true;
    // The removal is tried on a copy first, so a request that names tiles the chair does not hold
    // leaves the hand untouched.
    CardCounts hand = m_hands[chair];
    if (!CGameLogic::RemoveCard(hand, change->cbCardData)) return true;
    handIn(table, chair, change->cbCardData);
    return true;
}

// Takes three tiles that the caller knows to be in the hand. The others learn who handed in but
// not which tiles. The last hand-in triggers the swap and starts play, so this may return with the
// phase already changed.
void SparrowTable::handIn(TableContext& table, ChairId chair, const std::array<std::uint8_t, 3>& tiles) {
    CGameLogic::RemoveCard(m_hands[chair], tiles);
    m_given[chair] = tiles;
    table.broadcast(SUB_S_CHANGE_CARD_USER, bytesOf(CMD_S_ChangeCardUser{.wChairID = chair}));
    if (!std::ranges::all_of(m_given, [](const auto& given) { return given.has_value(); })) return;
    // Each chair takes the next chair's three.
    for (ChairId c = 0; c < kChairCount; ++c) {
        const auto& received = *m_given[nextChair(c)];
        for (const std::uint8_t tile : received)
            ++m_hands[c][indexOf(tile)];
        table.send(c, SUB_S_CHANGE_CARD_RESULT, bytesOf(CMD_S_ChangeCardResult{.cbCardData = received}));
    }
    ++m_step;
    m_phase = Phase::Play;
    m_current = m_banker;
    m_awaitingDiscard = true;
    // The banker has drawn nothing yet. With an empty mask, operateOwn refuses a win or kong on
    // this opening turn, and only a discard is possible.
    m_drawn = 0;
    m_drawnMask = 0;
    if (autoPlays(table, m_banker)) robotTurn(table, m_banker);
}

bool SparrowTable::onDiscard(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto out = decodeRecord<CMD_C_OutCard>(payload);
    if (!out) return false;
    // A discard counts only from the chair whose turn it is, and not while another chair still has
    // to answer an offer.
    if (m_phase != Phase::Play || chair != m_current || !m_awaitingDiscard || !m_offers.empty()) return true;
    // The tile is checked before it is turned into an index, so a byte that is no tile is never
    // used to look into the hand.
    if (!isDeckTile(out->cbCardData) || m_hands[chair][indexOf(out->cbCardData)] == 0) return true;
    discard(table, chair, out->cbCardData);
    return true;
}

// The tile must be in the hand. It leaves the hand and is announced before any claim is worked
// out; the other chairs that have not won are then tested against it.
void SparrowTable::discard(TableContext& table, ChairId chair, std::uint8_t tile) {
    ++m_step;
    CGameLogic::RemoveCard(m_hands[chair], tile);
    m_discards[chair].push_back(tile);
    m_awaitingDiscard = false;
    table.broadcast(SUB_S_OUT_CARD, bytesOf(CMD_S_OutCard{.wOutCardUser = chair, .cbOutCardData = tile}));
    m_offerTile = tile;
    m_offerFrom = chair;
    m_offers.clear();
    for (ChairId c = nextChair(chair); c != chair; c = nextChair(c))
        if (!m_won[c])
            if (const std::uint8_t mask = discardMask(c, tile)) m_offers.push_back({c, mask});
    // The chairs were collected in turn order from the discarder, and a stable sort keeps that
    // order among equals. If chair 0 discards and chairs 1 and 2 have claims of the same rank,
    // chair 1 is asked first.
    std::ranges::stable_sort(m_offers, [](const Offer& a, const Offer& b) {
        return CGameLogic::GetUserActionRank(a.mask) > CGameLogic::GetUserActionRank(b.mask);
    });
    offerNext(table);
}

// Works out what a chair may do with another's discard. The tile is not in the hand yet, so it is
// passed separately; a result of zero means the chair is not asked.
std::uint8_t SparrowTable::discardMask(ChairId chair, std::uint8_t tile) const {
    std::uint8_t mask = 0;
    tagChiHuResult result;
    if (CGameLogic::AnalyseChiHuCard(m_hands[chair], m_melds[chair], tile, 0, result) == WIK_CHI_HU) mask |= WIK_CHI_HU;
    // A kong is followed by a draw, and drawing from an empty wall ends the game, so none is
    // offered once the wall is used up.
    if (wallLeft() > 0) mask |= CGameLogic::EstimateGangCard(m_hands[chair], tile);
    mask |= CGameLogic::EstimatePengCard(m_hands[chair], tile);
    return mask;
}

std::uint8_t SparrowTable::drawnMask(ChairId chair, std::uint8_t tile) const {
    std::uint8_t mask = 0;
    // The drawn tile is already in the hand. It is taken out of a copy so that the win check sees
    // hand and tile apart, as it does for a discard.
    CardCounts before = m_hands[chair];
    CGameLogic::RemoveCard(before, tile);
    tagChiHuResult result;
    if (CGameLogic::AnalyseChiHuCard(before, m_melds[chair], tile, 0, result) == WIK_CHI_HU) mask |= WIK_CHI_HU;
    if (wallLeft() > 0) {
        // Only the drawn tile is looked at: four of it in the hand make a kong, while one that
        // matches an open triplet may fill that triplet.
        if (m_hands[chair][indexOf(tile)] == 4) mask |= WIK_GANG;
        const bool peng = std::ranges::any_of(m_melds[chair], [tile](const tagWeaveItem& meld) {
            return meld.cbWeaveKind == WIK_PENG && meld.cbCenterCard == tile;
        });
        if (peng) mask |= WIK_FILL;
    }
    return mask;
}

// Asks the front chair, or lets play go on after the discarder when nobody is left to ask. Raising
// the step first keeps a robot's answer to an earlier offer from being applied to this one.
void SparrowTable::offerNext(TableContext& table) {
    ++m_step;
    if (m_offers.empty()) {
        drawAfter(table, m_offerFrom);
        return;
    }
    const Offer& offer = m_offers.front();
    table.send(offer.chair, SUB_S_OPERATE_NOTIFY,
               bytesOf(CMD_S_OperateNotify{.cbActionCard = m_offerTile, .cbActionMask = offer.mask}));
    if (autoPlays(table, offer.chair)) robotAnswer(table, offer.chair);
}

bool SparrowTable::onOperate(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto operate = decodeRecord<CMD_C_OperateCard>(payload);
    if (!operate) return false;
    if (m_phase != Phase::Play) return true;
    // While offers are open, only the front chair is heard; answers from chairs further back are
    // dropped, not kept for later.
    if (!m_offers.empty()) {
        if (m_offers.front().chair == chair) answerOffer(table, chair, operate->cbOperateCode);
        return true;
    }
    if (chair == m_current && m_awaitingDiscard)
        operateOwn(table, chair, operate->cbOperateCode, operate->cbOperateCard);
    return true;
}

void SparrowTable::answerOffer(TableContext& table, ChairId chair, std::uint8_t code) {
    // Copied out before the claim below empties the queue they are read from.
    const std::uint8_t mask = m_offers.front().mask;
    const std::uint8_t tile = m_offerTile;
    const ChairId provider = m_offerFrom;
    const auto claim = [&] {
        // One claim settles the discard: the remaining offers lapse, even another chair's win. The
        // tile also leaves the discard pile, as it now belongs to the claimant.
        m_offers.clear();
        if (!m_discards[provider].empty() && m_discards[provider].back() == tile) m_discards[provider].pop_back();
    };
    if (code == WIK_NULL) {
        // A pass removes the front offer and asks the next chair. A code that the mask does not
        // allow falls through all the branches, and the offer stays open.
        m_offers.erase(m_offers.begin());
        offerNext(table);
    } else if (code == WIK_CHI_HU && (mask & WIK_CHI_HU)) {
        claim();
        win(table, chair, provider, tile);
        // The win may have ended the game. If not, play goes on after the winner and not after the
        // discarder: when chair 0 discards and chair 2 wins, the next chair past 2 still in the
        // game draws.
        if (m_playing) drawAfter(table, chair);
    } else if (code == WIK_PENG && (mask & WIK_PENG)) {
        claim();
        const std::uint8_t two[] = {tile, tile};
        CGameLogic::RemoveCard(m_hands[chair], two);
        m_melds[chair].push_back({WIK_PENG, tile, {}});
        ++m_step;
        table.broadcast(
            SUB_S_OPERATE_RESULT,
            bytesOf(CMD_S_OperateResult{
                .wOperateUser = chair, .wProvideUser = provider, .cbOperateCode = WIK_PENG, .cbOperateCard = tile}));
        m_current = chair;
        m_awaitingDiscard = true;
        // The claimant goes straight to a discard without drawing, so no win or kong can be
        // declared on this turn.
        m_drawn = 0;
        m_drawnMask = 0;
        if (autoPlays(table, chair)) robotTurn(table, chair);
    } else if ((code == WIK_GANG || code == WIK_FILL) && (mask & WIK_GANG)) {
        claim();
        // Three come from the hand and the discard is the fourth. The chair then draws a tile,
        // which makes up for the one the kong takes.
        const std::uint8_t three[] = {tile, tile, tile};
        CGameLogic::RemoveCard(m_hands[chair], three);
        m_melds[chair].push_back({WIK_GANG, tile, {}});
        table.broadcast(
            SUB_S_OPERATE_RESULT,
            bytesOf(CMD_S_OperateResult{
                .wOperateUser = chair, .wProvideUser = provider, .cbOperateCode = WIK_GANG, .cbOperateCard = tile}));
        draw(table, chair);
    }
}

// Handles a win or kong declared on one's own turn. It works on the tile just drawn and ignores
// the tile named in the message, which is why the last parameter has no name.
void SparrowTable::operateOwn(TableContext& table, ChairId chair, std::uint8_t code, std::uint8_t) {
    const std::uint8_t tile = m_drawn;
    if (code == WIK_CHI_HU && (m_drawnMask & WIK_CHI_HU)) {
        m_awaitingDiscard = false;
        win(table, chair, chair, tile);
        if (m_playing) drawAfter(table, chair);
        return;
    }
    if ((code != WIK_GANG && code != WIK_FILL) || !(m_drawnMask & (WIK_GANG | WIK_FILL))) return;
    std::uint8_t shown = WIK_GANG;
    // The hand decides which kind of kong it is, so either code will do. Four in the hand become a
    // new meld; otherwise an open triplet of the tile is turned into a filled one in place.
    if (m_hands[chair][indexOf(tile)] == 4) {
        const std::uint8_t four[] = {tile, tile, tile, tile};
        CGameLogic::RemoveCard(m_hands[chair], four);
        m_melds[chair].push_back({WIK_GANG, tile, {}});
    } else {
        const auto peng = std::ranges::find_if(m_melds[chair], [tile](const tagWeaveItem& meld) {
            return meld.cbWeaveKind == WIK_PENG && meld.cbCenterCard == tile;
        });
        if (peng == m_melds[chair].end()) return;
        CGameLogic::RemoveCard(m_hands[chair], tile);
        peng->cbWeaveKind = WIK_FILL;
        shown = WIK_FILL;
    }
    table.broadcast(SUB_S_OPERATE_RESULT,
                    bytesOf(CMD_S_OperateResult{
                        .wOperateUser = chair, .wProvideUser = chair, .cbOperateCode = shown, .cbOperateCard = tile}));
    draw(table, chair);
}

// Gives the chair the next tile and makes it that chair's turn, or ends the game if the wall is
// empty.
void SparrowTable::draw(TableContext& table, ChairId chair) {
    ++m_step;
    if (wallLeft() == 0) {
        finish(table);
        return;
    }
    const std::uint8_t tile = m_wall[m_wallNext++];
    ++m_hands[chair][indexOf(tile)];
    m_current = chair;
    m_awaitingDiscard = true;
    m_drawn = tile;
    // Must come after the tile has joined the hand, because drawnMask takes it out again.
    m_drawnMask = drawnMask(chair, tile);
    for (ChairId c = 0; c < kChairCount; ++c) {
        const bool own = c == chair;
        // The other chairs see who drew, but get zero in place of the tile and its possible
        // actions.
        table.send(c, SUB_S_SEND_CARD,
                   bytesOf(CMD_S_SendCard{.cbCardData = own ? tile : std::uint8_t(0),
                                          .cbActionMask = own ? m_drawnMask : std::uint8_t(0),
                                          .wCurrentUser = chair}));
    }
    if (autoPlays(table, chair)) robotTurn(table, chair);
}

void SparrowTable::drawAfter(TableContext& table, ChairId chair) {
    // Besides ending the game, this keeps the search below from going round for ever: at least one
    // chair that has not won remains to be found.
    if (wonCount() >= kChairCount - 1) {
        finish(table);
        return;
    }
    ChairId next = nextChair(chair);
    while (m_won[next])
        next = nextChair(next);
    draw(table, next);
}

// Scores a win and announces it; provider equals winner for a self-drawn tile. It can end the game
// itself, so callers must check m_playing before they let anyone draw.
void SparrowTable::win(TableContext& table, ChairId winner, ChairId provider, std::uint8_t tile) {
    ++m_step;
    CardCounts hand = m_hands[winner];
    // A self-drawn tile is already counted in the hand, and analysing it as the winning tile too
    // would count it twice.
    if (provider == winner) CGameLogic::RemoveCard(hand, tile);
    tagChiHuResult result;
    CGameLogic::AnalyseChiHuCard(hand, m_melds[winner], tile, 0, result);
    const auto [points, name] = winWorth(result.wChiHuKind);
    const Score worth = points * kPointScore;
    m_won[winner] = true;
    // On a discard the discarder alone pays. On a self-draw every chair that has not won pays the
    // full worth: with a 4-point hand and two such chairs, each loses 4 times kPointScore and the
    // winner gains 8 times. Either way the scores still add up to zero.
    if (provider != winner) {
        ++m_hands[winner][indexOf(tile)];
        m_scores[provider] -= worth;
        m_scores[winner] += worth;
        m_texts[winner] = fmt::format("胡牌 {} {}番", name, points);
        m_texts[provider] = "点炮";
    } else {
        for (ChairId c = 0; c < kChairCount; ++c) {
            if (c == winner || m_won[c]) continue;
            m_scores[c] -= worth;
            m_scores[winner] += worth;
        }
        m_texts[winner] = fmt::format("自摸 {} {}番", name, points);
    }
    table.broadcast(
        SUB_S_OPERATE_RESULT,
        bytesOf(CMD_S_OperateResult{
            .wOperateUser = winner, .wProvideUser = provider, .cbOperateCode = WIK_CHI_HU, .cbOperateCard = tile}));
    if (wonCount() >= kChairCount - 1) finish(table);
}

void SparrowTable::finish(TableContext& table) {
    // Keeps a game from being concluded twice, whichever path gets here first.
    if (!m_playing) return;
    ++m_step;
    m_playing = false;
    m_phase = Phase::Free;
    m_offers.clear();
    CMD_S_GameEnd end;
    for (ChairId c = 0; c < kChairCount; ++c) {
        end.lGameScore[c] = std::int32_t(m_scores[c]);
        const std::string text = m_texts[c].empty() ? (m_won[c] ? "胡牌" : "未胡") : m_texts[c];
        // The result texts travel in GBK.
        const std::string gbk = CMUtf8::utf8_gbk(text);
        // A long text is cut so that the last byte of the field is never written.
        std::copy_n(gbk.begin(), std::min(gbk.size(), kResultTextBytes - 1), end.szResultText[c].begin());
    }
    table.broadcast(SUB_S_GAME_END, bytesOf(end));
    table.conclude(m_scores);
}

// Picks the tile a robot throws away, or returns 0 for an empty hand. Suits with no tiles are
// passed over when the shortest is sought, and of equally short suits the first is taken. With 5,
// 2 and 6 tiles, only the two tiles of the second suit are considered.
std::uint8_t SparrowTable::robotDiscard(const CardCounts& hand) {
    const auto suits = suitCounts(hand);
    int shortest = -1;
    for (int suit = 0; suit < 3; ++suit)
        if (suits[suit] > 0 && (shortest < 0 || suits[suit] < suits[shortest])) shortest = suit;
    if (shortest < 0) return 0;
    // While all three suits are held, the shortest goes; then the tile that helps a meld least.
    const bool threeSuits = std::ranges::none_of(suits, [](int count) { return count == 0; });
    int best = -1;
    int bestScore = 0;
    for (std::size_t index = 0; index < kMaxIndex; ++index) {
        if (hand[index] == 0 || (threeSuits && int(index / 9) != shortest)) continue;
        const std::size_t point = index % 9;
        // Counts the tiles a few points away within the same suit. Past either end it gives zero;
        // otherwise a 9 would find the next suit's 1 as its neighbour.
        const auto near = [&](int offset) {
            const int p = int(point) + offset;
            return p >= 0 && p < 9 ? int(hand[index - point + std::size_t(p)]) : 0;
        };
        // A lone tile scores 4, a pair 8, and the middle of a run of three 4 + 2 × 2 = 8. The
        // lowest score goes, and on a tie the lowest index.
        const int score = hand[index] * 4 + (near(-1) + near(1)) * 2 + near(-2) + near(2);
        if (best < 0 || score < bestScore) {
            best = int(index);
            bestScore = score;
        }
    }
    return CGameLogic::SwitchToCardData(std::uint8_t(best));
}

void SparrowTable::robotTurn(TableContext& table, ChairId chair) {
    later(table, [this, &table, chair] {
        // Checked again when the timer fires: a player who returns takes the chair back without
        // raising the step, so the step alone would let the robot move for them.
        if (m_current != chair || !m_awaitingDiscard || !m_offers.empty() || !autoPlays(table, chair)) return;
        // A win comes before a kong and a kong before a discard. The kong code also serves for
        // filling a triplet, since operateOwn tells the two apart.
        if (m_drawnMask & WIK_CHI_HU) return operateOwn(table, chair, WIK_CHI_HU, m_drawn);
        if (m_drawnMask & (WIK_GANG | WIK_FILL)) return operateOwn(table, chair, WIK_GANG, m_drawn);
        discard(table, chair, robotDiscard(m_hands[chair]));
    });
}

void SparrowTable::robotAnswer(TableContext& table, ChairId chair) {
    later(table, [this, &table, chair] {
        if (m_offers.empty() || m_offers.front().chair != chair || !autoPlays(table, chair)) return;
        const std::uint8_t mask = m_offers.front().mask;
        const auto suits = suitCounts(m_hands[chair]);
        // A meld of the suit the robot is throwing away keeps that suit: it takes only the others.
        const int suit = m_offerTile >> 4;
        // True if no suit that is held has fewer tiles than this one, ties included. With 6, 4 and
        // 3 tiles, a discard of the second suit may be claimed, but one of the third is passed. A
        // win is taken whatever the suit.
        const bool shortest = std::ranges::all_of(suits, [&](int count) { return count == 0 || suits[suit] <= count; });
        if (mask & WIK_CHI_HU) return answerOffer(table, chair, WIK_CHI_HU);
        if ((mask & WIK_GANG) && !shortest) return answerOffer(table, chair, WIK_GANG);
        if ((mask & WIK_PENG) && !shortest) return answerOffer(table, chair, WIK_PENG);
        answerOffer(table, chair, WIK_NULL);
    });
}

void SparrowTable::onLeave(TableContext& table, ChairId chair) {
    playOut(table, chair);
}

// A lost connection is handled like leaving, except that onReturn can give the chair back.
void SparrowTable::onOffline(TableContext& table, ChairId chair, std::uint8_t) {
    playOut(table, chair);
}

void SparrowTable::onReturn(TableContext&, ChairId chair) {
    if (!m_playing || chair >= kChairCount) return;
    // The player plays the chair again from the play scene on; a robot's move already due for it does nothing.
    m_left[chair] = false;
}

void SparrowTable::onSceneTaken(TableContext& table, ChairId chair) {
    // A chair that is still being played out is sent nothing, as its answer will come from the
    // robot.
    if (!m_playing || chair >= kChairCount || m_left[chair]) return;
    // The play scene shows whose turn it is; an offer waiting for the chair's answer comes again.
    if (!m_offers.empty() && m_offers.front().chair == chair)
        table.send(chair, SUB_S_OPERATE_NOTIFY,
                   bytesOf(CMD_S_OperateNotify{.cbActionCard = m_offerTile, .cbActionMask = m_offers.front().mask}));
}

void SparrowTable::playOut(TableContext& table, ChairId chair) {
    // A player who drops out and then leaves gets here twice; the flag keeps a second move from
    // being planned.
    if (!m_playing || chair >= kChairCount || m_left[chair]) return;
    // The table plays the chair out, so that the others' game comes to its end.
    m_left[chair] = true;
    // The tiles are handed in at once, without a robot's delay. If this was the last hand-in, it
    // starts play as well.
    if (m_phase == Phase::Exchange && !m_given[chair]) {
        std::array<std::uint8_t, kExchangeCount> tiles{};
        if (CGameLogic::GetChangeCard(tilesOf(m_hands[chair]), tiles)) handIn(table, chair, tiles);
        return;
    }
    // Only a decision already waiting on this chair needs a push here. For later ones, offerNext
    // and draw ask autoPlays themselves.
    if (!m_offers.empty() && m_offers.front().chair == chair)
        robotAnswer(table, chair);
    else if (m_current == chair && m_awaitingDiscard)
        robotTurn(table, chair);
}

} // namespace standin::sparrow
