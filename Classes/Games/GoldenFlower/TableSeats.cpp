/*
 * Finds the widgets of the table's seats by their numbered names and then switches, moves and
 * animates them. create runs first and fills the array of seats; the other methods take a view
 * seat, and a seat out of range or a widget that the layout lacks makes the call do nothing for
 * it. Widgets are held as plain pointers, owned by the scene tree. Resting points are measured
 * once in create, because the animations move by relative steps and have to start from a known
 * place. The comparison's markers also sit in a list of offers that pairs each with its chair,
 * which is what a touch is tested against.
 */
#include "Classes/Games/GoldenFlower/TableSeats.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <fmt/format.h>

namespace SANSHUN {

namespace {

// Added to the world point of the seat's "pos" node, as is kFlagOffset.
constexpr engine::Vec2 kChipOffset{45, 50};
constexpr engine::Vec2 kFlagOffset{170, 170};
// Labels lie at a higher order than the flag and result sprites, so the rising numbers are drawn
// over them.
constexpr int kSpriteZ = 3;
constexpr int kLabelZ = 6;
// A label starts 100 below the seat's node and rises 300, so it comes to rest 200 above the node.
constexpr engine::Vec2 kLabelDrop{0, 100};
constexpr float kLabelRise = 300;
constexpr float kResultDrop = 50;
// The pictures are numbered from 1, so a face is taken modulo 12 and then raised by one.
constexpr int kHeads = 12;
constexpr float kAddressGrowth = 12;
constexpr const char* kAnonymousName = "游戏玩家";

// Gives null with a warning when the name is missing, and also when the root itself is null. A
// missing "Player3" therefore leaves that seat's widgets null one after another instead of
// crashing here.
template <class T> T* find(engine::Node* root, const std::string& name) {
    auto* found = root ? root->getChildByName<T>(name) : nullptr;
    if (!found) engine::log::warning("JSSNewGameClientView: no {}", name);
    return found;
}

} // namespace

// Layout names count from 1 and seats from 0, so seat 2, the player's own, is "Player3". The world
// points are used as positions inside `view`, which fits only while the view's origin is the
// world's origin.
void TableSeats::create(engine::Node* root, engine::Node* view) {
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        const int n = seat + 1;
        Seat& s = m_seats[seat];
        engine::Node* player = find<engine::Node>(root, fmt::format("Player{}", n));
        s.bubble = find<engine::Node>(player, fmt::format("buble{}", n));
        s.icon = find<engine::ui::ImageView>(player, fmt::format("icon{}", n));
        s.box = find<engine::Node>(player, fmt::format("box{}", n));
        s.bet = find<engine::ui::Text>(player, fmt::format("gold{}", n));
        s.panel = find<engine::Node>(player, fmt::format("FileNode_{}", n));
        s.name = find<engine::ui::Text>(s.panel, "nickName");
        s.head = find<engine::ui::ImageView>(s.panel, "image");
        s.address = find<engine::ui::Text>(s.panel, "address");
        s.coins = find<engine::ui::Text>(s.panel, "gold");
        s.ready = find<engine::Node>(player, fmt::format("ready{}", n));
        s.clock = find<engine::Node>(player, fmt::format("clock{}", n));
        s.clockDigits = find<engine::ui::TextAtlas>(player, fmt::format("clockNum{}", n));
        s.chip = find<engine::Sprite>(player, fmt::format("jetton{}", n));
        s.marker = find<engine::Node>(player, fmt::format("redBox{}", n));
        const engine::Node* pos = find<engine::Node>(player, fmt::format("pos{}", n));
        const engine::Vec2 world = pos ? pos->convertToWorldSpace({}) : engine::Vec2{};
        s.chipPoint = world + kChipOffset;
        if (s.address) s.address->setFontSize(s.address->getFontSize() + kAddressGrowth);
        // These start hidden and appear when the matching show method is called.
        for (engine::Node* hidden : {s.box, s.ready, s.marker, s.panel})
            if (hidden) hidden->setVisible(false);

        if (auto flag = createSprite("res/icon_lookCard.png", world + kFlagOffset)) {
            flag->setVisible(false);
            view->addChild(flag, kSpriteZ);
            // The view's child list keeps the sprite alive, so this pointer is good as long as the
            // sprite stays in the view.
            s.flag = flag.get();
        }
        // The layout's node only marks the place. The sprite that shows the result is made without
        // a picture and gets one in showCompareResult.
        if (const engine::Node* result = find<engine::Node>(player, fmt::format("result{}", n))) {
            auto sprite = engine::Sprite::create();
            s.resultHome = result->convertToWorldSpace({});
            sprite->setPosition(s.resultHome);
            sprite->setVisible(false);
            view->addChild(sprite, kSpriteZ);
            s.result = sprite.get();
        }
        // The seat's node stands at, or for a top seat a little below, the middle of its cards: the numbers rise
        // from below them, over them.
        s.labelHome = (player ? player->convertToWorldSpace({}) : engine::Vec2{}) - kLabelDrop;
        // Two labels per seat, because gains and losses use different digit pictures;
        // showResultLabel picks one by the sign.
        auto win = MBitmapFont::create("res/bombGoldFlower_end_winNum.png", "+0123456789.", 0.8f);
        auto lose = MBitmapFont::create("res/bombGoldFlower_end_LostNum.png", "+0123456789.", 0.8f);
        for (const auto& label : {win, lose}) {
            if (!label) continue;
            label->setAlignment(BitmapFontAlignment::Centre);
            label->setPosition(s.labelHome);
            label->setVisible(false);
            view->addChild(label, kLabelZ);
        }
        s.win = win.get();
        s.lose = lose.get();
    }
    // Kept in the parent's coordinates, as setPosition takes them, so that resetOwnClock can undo
    // moveClock.
    m_ownClockHome = m_seats[kOwnSeat].clock ? m_seats[kOwnSeat].clock->getPosition() : engine::Vec2{};
}

// Anonymity hides the names of the others only; the own seat keeps the real nickname. Face 0 loads
// head 1, face 11 head 12, and face 12 wraps round to head 1.
void TableSeats::showPlayer(std::uint16_t seat, IClientUserItem* user, bool anonymous) {
    if (!valid(seat) || !user) return;
    Seat& s = m_seats[seat];
    if (s.panel) s.panel->setVisible(true);
    if (s.name) s.name->setString(anonymous && seat != kOwnSeat ? kAnonymousName : user->GetNickName());
    if (s.coins) s.coins->setString(fmt::format("{}", user->GetUserScore()));
    if (s.address) s.address->setString("");
    if (s.head) s.head->loadTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", user->GetFaceID() % kHeads + 1));
}

// A hidden panel is left alone, since showPlayer writes the coins afresh when it shows one.
void TableSeats::updateCoins(std::uint16_t seat, IClientUserItem* user) {
    if (!valid(seat) || !user) return;
    const Seat& s = m_seats[seat];
    if (s.panel && s.panel->isVisible() && s.coins) s.coins->setString(fmt::format("{}", user->GetUserScore()));
}

// Also stops and resets the result labels, so that a number still rising does not outlast the
// player's panel.
void TableSeats::hidePlayer(std::uint16_t seat) {
    if (!valid(seat)) return;
    Seat& s = m_seats[seat];
    if (s.panel) s.panel->setVisible(false);
    for (MBitmapFont* label : {s.win, s.lose}) {
        if (!label) continue;
        label->stopAllActions();
        label->setVisible(false);
        label->setPosition(s.labelHome);
    }
}

void TableSeats::showReady(std::uint16_t seat, bool show) {
    if (valid(seat) && m_seats[seat].ready) m_seats[seat].ready->setVisible(show);
}

void TableSeats::showBox(std::uint16_t seat, bool show) {
    if (valid(seat) && m_seats[seat].box) m_seats[seat].box->setVisible(show);
}

void TableSeats::showClock(std::uint16_t seat, bool show) {
    if (valid(seat) && m_seats[seat].clock) m_seats[seat].clock->setVisible(show);
}

// Setting a time also shows the clock, so callers need no showClock before it.
void TableSeats::setClockTime(std::uint16_t seat, std::uint32_t seconds) {
    if (!valid(seat)) return;
    showClock(seat, true);
    if (m_seats[seat].clockDigits) m_seats[seat].clockDigits->setString(fmt::format("{}", seconds));
}

// The clock's position is relative to its parent, so the screen point is converted first.
void TableSeats::moveClock(std::uint16_t seat, engine::Vec2 world) {
    if (!valid(seat) || !m_seats[seat].clock) return;
    engine::Node* clock = m_seats[seat].clock;
    const engine::Node* parent = clock->getParent();
    clock->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void TableSeats::resetOwnClock() {
    if (m_seats[kOwnSeat].clock) m_seats[kOwnSeat].clock->setPosition(m_ownClockHome);
}

void TableSeats::setBet(std::uint16_t seat, Score total) {
    if (valid(seat) && m_seats[seat].bet) m_seats[seat].bet->setString(fmt::format("已下注:{}", total));
}

// The denomination is part of the file name: 100 loads "res/bombGoldFlower_100.png".
void TableSeats::setChip(std::uint16_t seat, int denomination) {
    if (!valid(seat) || !m_seats[seat].chip) return;
    m_seats[seat].chip->setTexture(fmt::format("res/bombGoldFlower_{}.png", denomination));
    m_seats[seat].chip->setVisible(true);
}

// The bet text is emptied rather than hidden, which lets setBet bring it back by writing the
// string alone.
void TableSeats::hideChips() {
    for (Seat& s : m_seats) {
        if (s.chip) s.chip->setVisible(false);
        if (s.bet) s.bet->setString("");
    }
}

void TableSeats::showBubble(std::uint16_t seat, std::string_view picture) {
    if (!valid(seat) || !m_seats[seat].bubble) return;
    Seat& s = m_seats[seat];
    if (s.icon) {
        s.icon->loadTexture(picture);
        s.icon->setVisible(true);
    }
    // Cancels the timed hide of an earlier bubble, which would otherwise cut the new one short.
    s.bubble->stopAllActions();
    // Grows for 0.2 seconds, stays for 1.5 and then hides. The callback holds `this`, so the
    // object must outlive the running sequence.
    s.bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(1.5f),
                                                 engine::CallFunc::create([this, seat] { hideBubble(seat); })));
}

// A bubble is hidden by scale 0, not by visibility, so that the next showBubble can grow it from
// nothing.
void TableSeats::hideBubble(std::uint16_t seat) {
    if (valid(seat) && m_seats[seat].bubble) m_seats[seat].bubble->setScale(0);
}

void TableSeats::setFlag(std::uint16_t seat, std::string_view picture) {
    if (!valid(seat) || !m_seats[seat].flag) return;
    m_seats[seat].flag->setTexture(picture);
    m_seats[seat].flag->setVisible(true);
}

void TableSeats::hideFlag(std::uint16_t seat) {
    if (valid(seat) && m_seats[seat].flag) m_seats[seat].flag->setVisible(false);
}

// `after` belongs to the winner's sequence; for the loser it is dropped. The winner's sequence
// takes 0.3 + 0.2 + 0.3 = 0.8 seconds before `after` runs.
void TableSeats::showCompareResult(std::uint16_t seat, bool won, std::function<void()> after) {
    if (!valid(seat) || !m_seats[seat].result) return;
    engine::Sprite* result = m_seats[seat].result;
    result->stopAllActions();
    result->setTexture(won ? "res/bombGoldFlower_icon_compare_win.png" : "res/bombGoldFlower_icon_compare_lose.png");
    // Starts 50 below the resting point, so the rise of 50 ends exactly on it. Setting the place
    // outright keeps a repeated call from drifting.
    result->setPosition(m_seats[seat].resultHome - engine::Vec2{0, kResultDrop});
    result->setVisible(true);
    auto rise = engine::MoveBy::create(0.3f, {0, kResultDrop});
    if (!won) {
        result->runAction(rise);
        return;
    }
    // The way back down happens after Hide, so it is not seen and only delays the callback.
    result->runAction(engine::Sequence::create(rise, engine::DelayTime::create(0.2f), engine::Hide::create(),
                                               engine::MoveBy::create(0.3f, {0, -kResultDrop}),
                                               engine::CallFunc::create(std::move(after))));
}

void TableSeats::hideResults() {
    for (Seat& s : m_seats) {
        if (!s.result) continue;
        s.result->stopAllActions();
        s.result->setVisible(false);
        s.result->setPosition(s.resultHome);
    }
}

// Zero counts as a win: 0 shows "+0" and 1500 shows "+1500" on the win label, while a negative
// change goes to the lose label with the sign that formatting gives it.
void TableSeats::showResultLabel(std::uint16_t seat, Score change) {
    if (!valid(seat)) return;
    Seat& s = m_seats[seat];
    MBitmapFont* label = change < 0 ? s.lose : s.win;
    if (!label) return;
    label->setString(change < 0 ? fmt::format("{}", change) : fmt::format("+{}", change));
    label->stopAllActions();
    // The rise is relative, so without this a second call would start from where the last one
    // ended.
    label->setPosition(s.labelHome);
    label->setVisible(true);
    label->runAction(engine::MoveBy::create(1, {0, kLabelRise}));
}

void TableSeats::hideResultLabels() {
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        Seat& s = m_seats[seat];
        for (MBitmapFont* label : {s.win, s.lose}) {
            if (!label) continue;
            label->stopAllActions();
            label->setVisible(false);
            label->setPosition(s.labelHome);
        }
    }
}

// Marker and chair are stored together because the layout knows view seats, while a pick has to
// name a chair.
void TableSeats::offerMarker(std::uint16_t seat, ChairId chair) {
    if (!valid(seat) || !m_seats[seat].marker) return;
    engine::Node* marker = m_seats[seat].marker;
    marker->setVisible(true);
    // A hundred blinks in 50 seconds, two a second.
    marker->runAction(engine::Blink::create(50, 100));
    m_offered.emplace_back(marker, chair);
}

// Visibility is not tested: a blinking marker is hidden part of the time and must still take the
// touch. Where boxes overlap, the marker offered first wins.
ChairId TableSeats::pickMarker(engine::Vec2 world) const {
    for (const auto& [marker, chair] : m_offered) {
        const engine::Rect box = marker->getWorldBoundingBox();
        if (box.contains(world)) return chair;
    }
    return kNoChair;
}

// The blinking is stopped before hiding, since a running blink would turn the marker visible
// again.
void TableSeats::clearMarkers() {
    for (const auto& [marker, chair] : m_offered) {
        marker->stopAllActions();
        marker->setVisible(false);
    }
    m_offered.clear();
}

// The test does the hiding as well: an offer that no longer stays is stopped and hidden, then
// removed by returning true. `stays` is asked once per offer, and the remaining offers keep their
// order and go on blinking.
void TableSeats::withdrawMarkers(const std::function<bool(ChairId)>& stays) {
    std::erase_if(m_offered, [&stays](const std::pair<engine::Node*, ChairId>& offer) {
        if (stays(offer.second)) return false;
        offer.first->stopAllActions();
        offer.first->setVisible(false);
        return true;
    });
}

} // namespace SANSHUN
