/*
 * Builds tile nodes and melds as sprites chosen by a packed kind byte. A kind goes through lookOf,
 * which names the body picture, the sheet of faces and the overlay, and MCardNode::init turns that
 * row into up to three stacked child sprites. showBack then picks the face by moving the texture
 * window over the sheet. MCardGroup lays three such nodes out by seat and adds a fourth for a
 * kong, and it reuses the nodes' overlay to mark the provider. Both create functions return null
 * when a body picture cannot be loaded.
 */
#include "Classes/Games/Sparrow/CardNode.h"

#include "Classes/Games/Sparrow/Messages.h"

#include <fmt/format.h>

namespace XZDDSPARROW {
namespace {

// A null `faces` gives a node with no face sprite, and a null `overlay` makes setHighLight do
// nothing. Rows in lookOf that stop early take the member defaults below, whereas an explicit `{}`
// for the anchor replaces the default with an empty Vec2.
struct Look {
    const char* body;
    const char* faces;
    const char* overlay;
    engine::Size cell;
    /// The anchor of the body; a standing own tile rests on its bottom edge.
    engine::Vec2 anchor{0.5f, 0.5f};
    /// Where the face's centre sits on the body, from the body's centre.
    engine::Vec2 faceOffset{};
};

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Each cell is the size of one face in its sheet, not of the tile's body; showBack multiplies by
// it, so it must match the picture's grid.
constexpr engine::Size kSelfCell{43, 48};
constexpr engine::Size kOutCell{28, 31};
constexpr engine::Size kSideCell{30, 21};

Look lookOf(std::uint8_t kind) {
    const std::uint8_t state = kind & 0xF0;
    const std::uint8_t direction = kind & 0x0F;
    switch (state) {
    case kStanding:
        switch (direction) {
        case kBottom:
            // Only the own seat's standing tiles have a sheet of faces; the other three seats'
            // hands show bodies alone, whatever number they hold.
            return {"card_down_vertical.png", "card_self_num.png", "highlight.png", kSelfCell, {0.5f, 0}, {0, -8}};
        case kRight: return {"card_right_vertical.png", nullptr, nullptr, {}};
        case kTop: return {"card_up_vertical.png", nullptr, nullptr, {}};
        default: return {"card_left_vertical.png", nullptr, nullptr, {}};
        }
    case kDiscard:
        // A discard stands on its place by its centre, as the rows of the four seats are laid out.
        switch (direction) {
        case kRight:
            return {"card_horizontal_fall.png",
                    "card_right_num.png",
                    "card_out_horizontal_H.png",
                    kSideCell,
                    kCentre,
                    {0, 2}};
        case kLeft:
            return {"card_horizontal_fall.png",
                    "card_left_num.png",
                    "card_out_horizontal_H.png",
                    kSideCell,
                    kCentre,
                    {0, 2}};
        default:
            return {"card_out_vertical.png", "card_out_num.png", "card_out_vertical_H.png", kOutCell, kCentre, {0, 3}};
        }
    case kInMeld:
        switch (direction) {
        case kBottom:
            return {"card_down_fall.png", "card_self_num.png", "card_down_group_H.png", kSelfCell, {0.5f, 0}, {0, 6}};
        case kRight:
            return {
                "card_horizontal_fall.png", "card_right_num.png", "card_horizontal_group_H.png", kSideCell, {}, {0, 2}};
        case kTop: return {"card_up_fall.png", "card_up_num.png", "card_up_group_H.png", kOutCell, {}, {0, 3}};
        default:
            return {
                "card_horizontal_fall.png", "card_left_num.png", "card_horizontal_group_H2.png", kSideCell, {}, {0, 2}};
        }
    // Takes kFaceDown and any state not handled above, so an unknown state shows a back.
    default:
        switch (direction) {
        case kBottom: return {"card_down_back.png", nullptr, nullptr, {}, {0.5f, 0}};
        case kTop: return {"card_up_back.png", nullptr, nullptr, {}};
        default: return {"card_horizontal_back.png", nullptr, nullptr, {}};
        }
    }
}

/// A tile's face name for its description: "3 bamboo" and the like.
std::string tileName(std::uint8_t tile) {
    static constexpr const char* kSuits[] = {"characters", "bamboo", "dots"};
    // Must come before the lookup, since the high nibble indexes an array of three names. For a
    // deck tile, 0x13 gives rank 3 and suit 1, "3 bamboo".
    if (!isDeckTile(tile)) return "none";
    return fmt::format("{} {}", tile & 0x0F, kSuits[tile >> 4]);
}

} // namespace

std::uint8_t directionOf(std::uint16_t seat) {
    // Any seat above 2 counts as left, so the result is always a valid direction.
    switch (seat) {
    case 0: return kTop;
    case 1: return kRight;
    case 2: return kBottom;
    default: return kLeft;
    }
}

engine::Ref<MCardNode> MCardNode::createCard(std::uint8_t kind, std::uint8_t tile) {
    auto node = engine::make<MCardNode>();
    if (!node->init(kind, tile)) return nullptr;
    return node;
}

bool MCardNode::init(std::uint8_t kind, std::uint8_t tile) {
    m_kind = kind;
    const Look look = lookOf(kind);
    auto face = engine::Sprite::create(look.body);
    // Only a missing body fails the node; without its faces or overlay picture it is still
    // created, and the later methods check those pointers.
    if (!face) return false;
    m_face = face.get();
    m_faceSize = face->getContentSize();
    setContentSize(m_faceSize);
    setAnchorPoint(look.anchor);
    face->setPosition({m_faceSize.width / 2, m_faceSize.height / 2});
    addChild(face);
    m_cell = look.cell;
    if (look.faces) {
        auto suit = engine::Sprite::create(look.faces, {0, 0, m_cell.width, m_cell.height});
        if (suit) {
            m_suit = suit.get();
            suit->setPosition(m_face->getPosition() + look.faceOffset);
            addChild(suit, 1);
        }
    }
    if (look.overlay) {
        if (auto overlay = engine::Sprite::create(look.overlay)) {
            m_overlay = overlay.get();
            overlay->setPosition(m_face->getPosition());
            overlay->setVisible(false);
            addChild(overlay, 2);
        }
    }
    // Has to follow the creation of m_suit: without a face sprite showBack stores the number and
    // returns.
    showBack(tile);
    return true;
}

// Works from the body's size and the anchor. A 50 by 70 body anchored at (0.5, 0) and placed at
// (100, 0) covers x 75 to 125 and y 0 to 70.
engine::Rect MCardNode::GetAreaRect() const {
    const engine::Vec2 at = getPosition();
    const engine::Vec2 anchor = getAnchorPoint();
    return {at.x - m_faceSize.width * anchor.x, at.y - m_faceSize.height * anchor.y, m_faceSize.width,
            m_faceSize.height};
}

void MCardNode::showBack(std::uint8_t tile) {
    m_number = tile;
    if (!m_suit) return;
    // For a number that is no deck tile only the face sprite is hidden; the body stays visible and
    // m_number keeps the value.
    if (!isDeckTile(tile)) {
        m_suit->setVisible(false);
        return;
    }
    m_suit->setVisible(true);
    // Ranks run along the columns from 1 and suits down the rows from 0. With 43 by 48 cells, 0x13
    // starts at x = 2 * 43 = 86, y = 1 * 48 = 48.
    m_suit->setTextureRect(
        {float((tile & 0x0F) - 1) * m_cell.width, float(tile >> 4) * m_cell.height, m_cell.width, m_cell.height});
}

void MCardNode::setHighLight(bool on) {
    if (m_overlay) m_overlay->setVisible(on);
}

bool MCardNode::getHighLight() const {
    return m_overlay && m_overlay->isVisible();
}

std::string MCardNode::describeText() const {
    // A node without a face sprite gives an empty text, so the number stored in a back or in
    // another seat's standing tile is not revealed.
    return m_suit ? tileName(m_number) : std::string();
}

// --- melds ---

engine::Ref<MCardGroup> MCardGroup::create(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile,
                                           std::uint16_t provider) {
    auto group = engine::make<MCardGroup>();
    if (!group->init(kind, seat, tile, provider)) return nullptr;
    return group;
}

namespace {

/// Where the j-th tile of a group stands in the group's space.
engine::Vec2 groupPlace(std::uint16_t seat, int j) {
    switch (directionOf(seat)) {
    // The own seat's meld tiles are anchored at the middle of their bottom edge, hence the half
    // step of 25: the three stand at x = 25, 75 and 125.
    case kBottom: return {25.0f + 50.0f * j, 0};
    // The side seats' and the top seat's groups grow over the places of the hand tiles they cover.
    case kTop: return {32.0f * j, 0};
    case kRight: return {0, 21.0f * j};
    default: return {0, 21.0f * j};
    }
}

/// Which of the three tiles marks the provider: the one on the provider's side.
int providerPlace(std::uint16_t seat, std::uint16_t provider) {
    // The -1 tells init to set no mark.
    if (provider == seat || provider > 3) return -1;
    const int turn = (int(provider) - int(seat) + 4) % 4;
    // One seat round the table is the left tile, the opposite seat the middle one, three seats round the right one.
    return turn == 2 ? 1 : (turn == 1 ? 2 : 0);
}

} // namespace

bool MCardGroup::init(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_kind = kind;
    m_number = tile;
    const std::uint8_t direction = directionOf(seat);
    const bool concealed = kind == kConcealedKong;
    for (int j = 0; j < 3; ++j) {
        auto card = MCardNode::createCard(std::uint8_t((concealed ? kFaceDown : kInMeld) | direction), tile);
        if (!card) return false;
        card->setPosition(groupPlace(seat, j));
        m_cards[std::size_t(j)] = card.get();
        // In side columns the lower tile is drawn over the one above it (orders 3, 2, 1); in rows
        // the later tile is drawn over the earlier.
        addChild(card, direction == kRight || direction == kLeft ? 3 - j : j);
    }
    if (!concealed) {
        const int mark = providerPlace(seat, provider);
        if (mark >= 0) m_cards[std::size_t(mark)]->setHighLight(true);
    }
    // Needs m_cards filled, as the top is placed from the middle tile. It is face up even on a
    // concealed kong, where it alone shows the tile.
    if (kind != kPeng) addTop(seat, true);
    return true;
}

void MCardGroup::addTop(std::uint16_t seat, bool faceUp) {
    if (m_top) return;
    auto top = MCardNode::createCard(std::uint8_t((faceUp ? kInMeld : kFaceDown) | directionOf(seat)), m_number);
    if (!top) return;
    const float lift = directionOf(seat) == kBottom ? 21.0f : 13.0f;
    top->setPosition(m_cards[1]->getPosition() + engine::Vec2{0, lift});
    m_top = top.get();
    // Order 10 keeps the top above the three tiles, whose orders reach 3 at most.
    addChild(top, 10);
}

void MCardGroup::pengToMingGang(std::uint16_t seat) {
    // Any other kind is left unchanged, so a repeated call has no effect.
    if (m_kind != kPeng) return;
    m_kind = kExposedKong;
    addTop(seat, true);
    // If no top could be made, the mark stays on the middle tile instead of being lost.
    if (m_top && m_cards[1]->getHighLight()) {
        m_cards[1]->setHighLight(false);
        m_top->setHighLight(true);
    }
}

// Reaches the lower three tiles but not the top. It uses the same overlay as the provider's mark,
// so switching it off clears a mark there too; concealed backs have no overlay and do not change.
void MCardGroup::SetCardHighLight(bool on) {
    for (MCardNode* card : m_cards)
        card->setHighLight(on);
}

} // namespace XZDDSPARROW
