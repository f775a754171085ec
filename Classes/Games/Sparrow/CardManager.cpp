/*
 * Shows the four seats' standing tiles, discards and melds, and changes them on taps, deals and
 * operations. Each hand is a fixed row of nodes made by initCard, whose last slot is kept for the
 * newest tile. Discarding or melding empties places in the row, and selfCardSequence then sorts
 * the own tiles and packs them to the right, while new nodes are added for the discard or meld.
 * The layer holds the nodes; the lists here are plain pointers to them. Highlight and in-meld
 * marks decide which own tiles can be tapped.
 */
#include "Classes/Games/Sparrow/CardManager.h"

#include "Classes/Games/Sparrow/RuleState.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

#include <algorithm>

namespace XZDDSPARROW {
namespace {

constexpr std::uint16_t kOwn = 2;
constexpr std::uint16_t kRightSeat = 1;
constexpr std::uint16_t kTopSeat = 0;
constexpr std::uint16_t kLeftSeat = 3;
/// How far a dealt tile falls into its place.
constexpr float kDealDrop = 30;

std::uint8_t standingKind(std::uint16_t seat) {
    return std::uint8_t(kStanding | directionOf(seat));
}

int zOrderOf(std::uint16_t seat) {
    switch (seat) {
    case kOwn: return 19;
    case kRightSeat: return 4;
    default: return 15;
    }
}

/// The deal's steps in tenths of a second: by the seat's row in the deal and the tile's place.
int dealStep(int row, std::size_t slot) {
    // Twelve tiles go out in three rounds of four: row 1, slot 5 gives 1 + 1 + 4 = 6. Slot 12
    // follows in steps 13 to 16.
    if (slot < 12) return row + 1 + int(slot / 4) * 4;
    if (slot == 12) return row + 13;
    // These steps do not show a tile. Row 0's 23 closes the deal, and exactly one seat has row 0.
    return row == 0 ? 23 : 0;
}

// Must equal the 23 that dealStep returns, or the deal would not end.
constexpr int kLastDealStep = 23;

/// The rule state's card status: whether the own player must discard now.
void setMustDiscard(bool must) {
    MSingleton<MRuleAuxManager>::instance()->setCardStatus(must);
}

} // namespace

engine::Vec2 MCardManager::restingPlace(std::uint16_t seat, std::size_t slot, float width) {
    const float i = float(slot);
    // The newest slot stands off the row. The own row runs right, the top one left and the side
    // ones down: the left seat's slot 2 is at 400 - 30 - 34 = 336.
    const bool newest = slot == kSlots - 1;
    switch (seat) {
    case kOwn: return {42 + i * width + (newest ? 15.0f : 0.0f), 20};
    case kTopSeat: return {659 - (i + 1) * width - (newest ? 10.0f : 0.0f), 450 - kDealDrop - (newest ? 10.0f : 0.0f)};
    case kLeftSeat: return {110, 400 - kDealDrop - 17 * i - (newest ? 10.0f : 0.0f)};
    default: return newest ? engine::Vec2{670, 380 - kDealDrop} : engine::Vec2{670, 400 - kDealDrop - 17 * i};
    }
}

void MCardManager::initCard(engine::Node* layer, SendEvent* receiver) {
    m_layer = layer;
    m_receiver = receiver;
    for (const std::uint16_t seat : {kRightSeat, kTopSeat, kLeftSeat, kOwn}) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            auto node = MCardNode::createCard(standingKind(seat), 0);
            if (!node) continue;
            node->setPosition(restingPlace(seat, i, node->GetCardSize().width));
            node->setVisible(false);
            node->setTag(kTableTag);
            // The right seat's tiles overlap from the bottom up, the others from the top down.
            const int z = zOrderOf(seat) + (seat == kRightSeat ? int(kSlots - i) : int(i));
            layer->addChild(node, z);
            m_hands[seat][i] = node.get();
        }
    }
}

// Only forgets the nodes: the layer still holds them, and initCard must fill the hands again
// before they can be used.
void MCardManager::resetCardManager() {
    for (auto& hand : m_hands)
        hand.fill(nullptr);
    m_picks.clear();
    for (auto& list : m_discards)
        list.clear();
    for (auto& list : m_melds)
        list.clear();
    m_touched = nullptr;
    m_exchanging = false;
    m_clockEmptied = false;
    m_dealing = false;
}

void MCardManager::setSelfStandCard(std::span<const std::uint8_t> tiles) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        MCardNode* node = m_hands[kOwn][i];
        if (!node) continue;
        // Places count from the left, so an empty place within the span has to be passed as 0;
        // slots past its end get 0 as well.
        const std::uint8_t tile = i < tiles.size() ? tiles[i] : 0;
        node->showBack(tile);
        node->setVisible(isDeckTile(tile));
    }
}

void MCardManager::restoreStandCard() {
    for (std::size_t i = 0; i < kSlots; ++i)
        if (MCardNode* node = m_hands[kOwn][i]) {
            // Position and picked flag go back together, because lowering a pick subtracts the
            // rise from wherever the node stands.
            node->setPosition(restingPlace(kOwn, i, node->GetCardSize().width));
            node->setPicked(false);
        }
    m_picks.clear();
}

std::vector<std::uint8_t> MCardManager::ownTiles() const {
    std::vector<std::uint8_t> tiles;
    for (const MCardNode* node : m_hands[kOwn])
        if (node && isDeckTile(node->getNumber())) tiles.push_back(node->getNumber());
    return tiles;
}

void MCardManager::selfCardSequence(bool flag) {
    std::vector<std::uint8_t> tiles = ownTiles();
    std::ranges::sort(tiles);
    const std::size_t count = tiles.size();
    std::array<std::uint8_t, kSlots> placed{};
    // Each meld takes three places, so a hand that owes a discard has 3n + 2 tiles and a waiting
    // one 3n + 1. Eleven tiles start at slot kSlots - 11 and reach the newest slot; ten start at
    // the same slot and leave the newest empty.
    if (count % 3 == 2) {
        std::ranges::copy(tiles, placed.begin() + std::ptrdiff_t(kSlots - count));
    } else if (count % 3 == 1) {
        std::ranges::copy(tiles, placed.begin() + std::ptrdiff_t(kSlots - 1 - count));
    } else {
        // With a count divisible by 3 every tile keeps its place, unsorted.
        for (std::size_t i = 0; i < kSlots; ++i)
            placed[i] = m_hands[kOwn][i] ? m_hands[kOwn][i]->getNumber() : 0;
    }
    setSelfStandCard(placed);
    if (flag) markInMeld();
}

void MCardManager::markInMeld() {
    // Two melds cover slots 0 to 5, which the packing to the right leaves empty. A new meld must
    // therefore be in m_melds before the row is sequenced.
    const std::size_t covered = 3 * m_melds[kOwn].size();
    for (std::size_t i = 0; i < kSlots; ++i)
        if (MCardNode* node = m_hands[kOwn][i]) node->setInMeld(i < covered);
}

void MCardManager::setCardDisable(bool disabled) {
    // The highlight doubles as a lock: both touch handlers turn a highlighted tile down.
    for (MCardNode* node : m_hands[kOwn])
        if (node) node->setHighLight(disabled);
}

MCardNode* MCardManager::ownNodeAt(engine::Vec2 point) const {
    for (MCardNode* node : m_hands[kOwn])
        if (node && node->isVisible() && node->GetAreaRect().contains(point)) return node;
    return nullptr;
}

bool MCardManager::cmTouchBegan(engine::Vec2 point) {
    if (m_exchanging) return true;
    MCardNode* node = ownNodeAt(point);
    if (!node || node->getHighLight() || node->inMeld()) return false;
    // While the tile is held, its equals among the discards light up.
    highlightCardFromOutCard(node->getNumber(), true);
    return true;
}

void MCardManager::cmTouchEnded(engine::Vec2 point) {
    MCardNode* node = ownNodeAt(point);
    if (!node || node->getHighLight() || node->inMeld()) {
        highlightCardFromOutCard(0, false);
        return;
    }
    // Kept until the discard is confirmed, so that PlayerSetLostCard can empty this very node and
    // not an equal one.
    m_touched = node;
    if (!m_exchanging) {
        if (onDiscardTap) onDiscardTap(node->getNumber());
        return;
    }
    const auto drop = [](MCardNode* pick) {
        pick->setPosition(pick->getPosition() - engine::Vec2{0, kPickRise});
        pick->setPicked(false);
    };
    if (node->picked()) {
        // A second tap on a raised pick takes it back.
        drop(node);
        std::erase(m_picks, node);
        return;
    }
    // New picks go in at the front, so the back is the oldest; when the picks are full, that one
    // is lowered to make room.
    if (m_picks.size() >= kExchangeCount) {
        drop(m_picks.back());
        m_picks.pop_back();
    }
    node->setPosition(node->getPosition() + engine::Vec2{0, kPickRise});
    node->setPicked(true);
    m_picks.insert(m_picks.begin(), node);
}

void MCardManager::startExchange() {
    m_exchanging = true;
    m_picks.clear();
}

void MCardManager::endExchange() {
    m_exchanging = false;
    // This also clears the picks, so picks() has to be read before the exchange ends.
    restoreStandCard();
}

std::vector<std::uint8_t> MCardManager::picks() const {
    std::vector<std::uint8_t> tiles;
    for (const MCardNode* node : m_picks)
        tiles.push_back(node->getNumber());
    return tiles;
}

void MCardManager::PlayerSetLostCard(std::uint8_t tile) {
    addOutCard(kOwn, tile);
    // The clock's discard emptied the newest place already. Otherwise the tapped node goes when it holds the tile the
    // server confirmed; else the first node that holds it, since a hand may hold four of a tile.
    if (!m_clockEmptied) {
        MCardNode* node = m_touched && m_touched->getNumber() == tile ? m_touched : nullptr;
        if (!node)
            for (MCardNode* held : m_hands[kOwn])
                if (held && held->isVisible() && held->getNumber() == tile) {
                    node = held;
                    break;
                }
        if (node) {
            node->showBack(0);
            node->setVisible(false);
        }
    }
    m_clockEmptied = false;
    restoreStandCard();
    selfCardSequence(true);
    // The whole hand locks after a discard. showNewest unlocks the newest slot alone; the others
    // need setCardDisable(false).
    setCardDisable(true);
    setMustDiscard(false);
    m_touched = nullptr;
    highlightCardFromOutCard(0, false);
}

void MCardManager::outOwnCard(std::uint8_t tile) {
    MCardNode* newest = m_hands[kOwn][kSlots - 1];
    // A discard without a tap prefers the newest tile if it matches; null leaves PlayerSetLostCard
    // to find the first holder.
    m_touched = newest && newest->isVisible() && newest->getNumber() == tile ? newest : nullptr;
    // Were the flag still set, PlayerSetLostCard would empty no node and the tile would stay in
    // the hand.
    m_clockEmptied = false;
    PlayerSetLostCard(tile);
    hideNewest(kOwn);
}

std::uint8_t MCardManager::takeNewestForClock() {
    MCardNode* newest = m_hands[kOwn][kSlots - 1];
    if (!newest || !newest->isVisible() || !isDeckTile(newest->getNumber())) {
        // No newest tile: the rightmost tile of the hand goes instead.
        for (auto it = m_hands[kOwn].rbegin(); it != m_hands[kOwn].rend(); ++it)
            if (*it && (*it)->isVisible() && isDeckTile((*it)->getNumber())) {
                newest = *it;
                break;
            }
    }
    // 0 tells the caller that nothing was taken; the hand and the flag are then unchanged.
    if (!newest || !isDeckTile(newest->getNumber())) return 0;
    const std::uint8_t tile = newest->getNumber();
    newest->showBack(0);
    newest->setVisible(false);
    // Without this mark PlayerSetLostCard would take a second, equal tile out of the hand.
    m_clockEmptied = true;
    return tile;
}

void MCardManager::addOutCard(std::uint16_t seat, std::uint8_t tile) {
    if (!m_layer || seat > 3 || tile >= 0x30 || !isDeckTile(tile)) return;
    if (playSound) playSound("out_card.mp3");
    const std::uint8_t direction = directionOf(seat);
    auto node = MCardNode::createCard(std::uint8_t(kDiscard | direction), tile);
    if (!node) return;
    const int k = int(m_discards[seat].size());
    const float w = node->GetCardSize().width;
    const float base = 400 - 6 * w + 10;
    engine::Vec2 at;
    int z = 14;
    switch (direction) {
    case kTop: at = {base + 40 + float(k % 9) * (w - 2), 370 - 32.0f * float(k / 9)}; break;
    case kRight: at = {620 - float(k / 9) * w, 340 - 21.0f * float(k % 9)}; break;
    case kBottom:
        at = {base + 40 + float(8 - k % 9) * (w - 2), 110 + 32.0f * float(k / 9)};
        // Later lines stand higher on the screen and go behind the earlier ones; on the left side
        // the same holds for tiles within a column.
        z = 14 - k / 9;
        break;
    default:
        at = {150 + float(k / 9) * w, 160 + 21.0f * float(k % 9)};
        z = 14 - k % 9;
        break;
    }
    node->setPosition(at);
    node->setTag(kTableTag);
    m_layer->addChild(node, z);
    m_discards[seat].push_back(node.get());
}

void MCardManager::highlightCardFromOutCard(std::uint8_t tile, bool on) {
    // With on false every highlight goes out whatever the tile, so callers pass 0.
    for (auto& list : m_discards)
        for (MCardNode* node : list)
            node->setHighLight(on && node->getNumber() == tile);
}

void MCardManager::showNewest(std::uint16_t seat, std::uint8_t tile) {
    if (seat > 3) return;
    MCardNode* newest = m_hands[seat][kSlots - 1];
    if (!newest) return;
    // Only the own tile gets a number; another seat's node is merely shown.
    if (seat == kOwn) {
        newest->showBack(tile);
        newest->setPosition(restingPlace(kOwn, kSlots - 1, newest->GetCardSize().width));
        newest->setHighLight(false);
    }
    newest->setVisible(true);
}

void MCardManager::hideNewest(std::uint16_t seat) {
    if (seat > 3) return;
    if (MCardNode* newest = m_hands[seat][kSlots - 1]) {
        newest->setVisible(false);
        // ownTiles goes by number and not by visibility, so a number left behind would be sorted
        // back into the hand.
        if (seat == kOwn) newest->showBack(0);
    }
}

std::uint8_t MCardManager::ownNewest() const {
    const MCardNode* newest = m_hands[kOwn][kSlots - 1];
    return newest && newest->isVisible() ? newest->getNumber() : 0;
}

void MCardManager::dealCard(ChairId ownChair, ChairId firstChair) {
    m_dealing = true;
    setMustDiscard(false);
    // Counts the seats from the first chair; the added 4 keeps it from going negative. Own chair 1
    // and first chair 3 give row 2, which puts the top seat in row 0.
    const int row = (int(ownChair) - int(firstChair) + 4) % 4;
    const std::array<std::pair<std::uint16_t, int>, 4> rows{
        {{kOwn, row}, {kRightSeat, row + 1}, {kTopSeat, row + 2}, {kLeftSeat, row + 3}}};
    for (const auto& [seat, seatRow] : rows) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            MCardNode* node = m_hands[seat][i];
            if (!node) continue;
            const int step = dealStep(seatRow % 4, i);
            node->setPosition(restingPlace(seat, i, node->GetCardSize().width) + engine::Vec2{0, kDealDrop});
            node->setVisible(false);
            // Stops a previous deal's pending callback from firing into this one.
            node->stopAllActions();
            // A step lasts 0.3 seconds, so the closing one comes after 6.9. The callback holds
            // this manager and the node, and both must live until then.
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.3f * float(step)),
                                         engine::CallFunc::create([this, node, step] { dealActionCB(node, step); })));
        }
    }
}

void MCardManager::dealActionCB(MCardNode* node, int step) {
    const bool own = std::ranges::find(m_hands[kOwn], node) != m_hands[kOwn].end();
    // Other seats' tiles carry no number and are shown regardless; an own place without a tile
    // stays hidden.
    if (step >= 1 && step <= 16 && (!own || isDeckTile(node->getNumber()))) {
        node->setVisible(true);
        for (engine::Sprite* part : {node->getCardSprite(), node->getSuitSprite()})
            if (part) {
                part->setOpacity(0);
                part->runAction(engine::FadeIn::create(0.4f));
            }
        if (playSound) playSound("deal_card.mp3");
    }
    // Hidden tiles fall too, since dealCard raised every node above its resting place.
    node->runAction(engine::MoveBy::create(0.4f, {0, -kDealDrop}));
    if (step != kLastDealStep || !m_dealing) return;
    m_dealing = false;
    // A visible tile in the newest slot means that the own player discards first, and sendCardEnd
    // is not called. The deal's own steps do not show that slot, so it must have been shown
    // meanwhile.
    if (ownNewest() != 0) {
        selfCardSequence(false);
        setMustDiscard(true);
        return;
    }
    selfCardSequence(true);
    setMustDiscard(false);
    if (m_receiver) m_receiver->sendCardEnd();
}

void MCardManager::showElseCard() {
    for (const std::uint16_t seat : {kRightSeat, kTopSeat, kLeftSeat}) {
        const std::size_t covered = 3 * m_melds[seat].size();
        for (std::size_t i = 0; i + 1 < kSlots; ++i) {
            MCardNode* node = m_hands[seat][i];
            if (!node) continue;
            node->stopAllActions();
            node->setPosition(restingPlace(seat, i, node->GetCardSize().width));
            // One meld hides the three slots just before the newest on the right seat, and the
            // first three on the others. The newest slot is left as it is.
            node->setVisible(seat == kRightSeat ? i + covered < kSlots - 1 : i >= covered);
        }
    }
}

// --- melds ---

void MCardManager::clearOwn(std::uint8_t tile, int count) {
    for (MCardNode* node : m_hands[kOwn]) {
        if (count == 0) break;
        if (node && node->isVisible() && node->getNumber() == tile) {
            // Both number and visibility go, since the sorting that follows collects tiles by
            // number.
            node->showBack(0);
            node->setVisible(false);
            --count;
        }
    }
}

void MCardManager::hideOthers(std::uint16_t seat, int count) {
    // The right seat's melds stand at the bottom of its column, the others' where their hands begin.
    auto& hand = m_hands[seat];
    const auto hide = [&](MCardNode* node) {
        if (count > 0 && node && node->isVisible()) {
            node->setVisible(false);
            --count;
        }
    };
    if (seat == kRightSeat)
        for (auto it = hand.rbegin() + 1; it != hand.rend(); ++it)
            hide(*it);
    else
        for (std::size_t i = 0; i + 1 < kSlots; ++i)
            hide(hand[i]);
    // The newest place goes last, and only if the row could not supply the whole count.
    hide(hand[kSlots - 1]);
}

void MCardManager::placeGroups(std::uint16_t seat) {
    const auto& groups = m_melds[seat];
    const float n = float(groups.size());
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const float i = float(k);
        switch (seat) {
        case kOwn: groups[k]->setPosition({10 + 155 * i, 20}); break;
        case kTopSeat: groups[k]->setPosition({570 - 98 * i, 418}); break;
        // The side columns shift with the number of melds, so all are placed again after each
        // addition. On the right one meld stands at 122, two at 114 and 179.
        case kRightSeat: groups[k]->setPosition({657, 130 + 65 * i - 8 * n}); break;
        default: groups[k]->setPosition({112, 320 - 65 * i + 8 * n}); break;
        }
    }
}

void MCardManager::addGroup(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    if (!m_layer || seat > 3) return;
    auto group = MCardGroup::create(kind, seat, tile, provider);
    if (!group) return;
    group->setTag(kTableTag);
    m_layer->addChild(group, seat == kOwn ? 20 : 16);
    m_melds[seat].push_back(group.get());
    placeGroups(seat);
}

void MCardManager::takeDiscard(std::uint16_t provider, std::uint8_t tile) {
    if (provider > 3 || m_discards[provider].empty()) return;
    MCardNode* last = m_discards[provider].back();
    // Only the provider's latest discard can be taken; on a mismatch the pile stays whole.
    if (last->getNumber() != tile) return;
    last->setVisible(false);
    // Shortening the list frees the place on the table: the seat's next discard lands there.
    m_discards[provider].pop_back();
}

void MCardManager::afterOwnPeng() {
    restoreStandCard();
    selfCardSequence(true);
    // A Peng is followed by a discard without a draw, so the whole hand opens again.
    setCardDisable(false);
    setMustDiscard(true);
}

void MCardManager::onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    if (seat > 3) return;
    addGroup(MCardGroup::kPeng, seat, tile, provider);
    if (seat == kOwn) {
        // Two tiles come from the hand and the third is the discard: 13 become 11, which
        // selfCardSequence packs up to the newest slot.
        clearOwn(tile, 2);
        afterOwnPeng();
    } else {
        hideOthers(seat, 3);
        // Three places go under the meld and the newest appears, so 13 tiles show as 11 while this
        // seat owes a discard.
        if (MCardNode* newest = m_hands[seat][kSlots - 1]) newest->setVisible(true);
    }
    takeDiscard(provider, tile);
}

void MCardManager::onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    if (seat > 3) return;
    addGroup(MCardGroup::kExposedKong, seat, tile, provider);
    if (seat == kOwn) {
        // Three of 13 leave 10, so the newest slot stays empty and no discard is asked for.
        clearOwn(tile, 3);
        restoreStandCard();
        selfCardSequence(true);
    } else {
        hideOthers(seat, 3);
    }
    takeDiscard(provider, tile);
}

void MCardManager::onOperateAnGang(std::uint16_t seat, std::uint8_t tile) {
    if (seat > 3) return;
    addGroup(MCardGroup::kConcealedKong, seat, tile, seat);
    if (seat == kOwn) {
        clearOwn(tile, 4);
        restoreStandCard();
        selfCardSequence(true);
    } else {
        hideOthers(seat, 4);
    }
}

void MCardManager::onOperateWanGang(std::uint16_t seat, std::uint8_t tile) {
    if (seat > 3) return;
    for (MCardGroup* group : m_melds[seat])
        if (group->getNumber() == tile) group->pengToMingGang(seat);
    if (seat == kOwn) {
        clearOwn(tile, 1);
        restoreStandCard();
        selfCardSequence(true);
    } else {
        hideNewest(seat);
    }
}

void MCardManager::onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    onOperatePeng(seat, tile, provider);
}

void MCardManager::setCardOperate(std::uint8_t code, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    // Only adds the meld: hands and discards stay untouched, unlike in the onOperate methods.
    // Codes 16 and 32 give the same group, and an unknown code returns before the sound.
    switch (code) {
    case 8: addGroup(MCardGroup::kPeng, seat, tile, provider); break;
    case 16:
    case 32: addGroup(MCardGroup::kExposedKong, seat, tile, provider); break;
    case 64: addGroup(MCardGroup::kConcealedKong, seat, tile, provider); break;
    default: return;
    }
    if (playSound) playSound("operate.mp3");
}

} // namespace XZDDSPARROW
