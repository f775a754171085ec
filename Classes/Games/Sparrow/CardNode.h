#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>
#include <string>

namespace XZDDSPARROW {

/// A tile node's kind: a state in the high nibble and the seat's direction in the low one.
enum CardKind : std::uint8_t {
    kStanding = 0x10,
    kDiscard = 0x20,
    kInMeld = 0x40,
    kFaceDown = 0x80,
    kBottom = 0x01,
    kRight = 0x02,
    kTop = 0x04,
    kLeft = 0x08,
};

/// The direction of a view seat: 2 own (bottom), 1 right, 0 top, 3 left.
std::uint8_t directionOf(std::uint16_t seat);

/// One tile as a seat shows it: its body picture, the face cut from a sheet of faces, and a dark overlay that marks a
/// disabled tile (or a discard that matches a touched one). The node's position is its body's anchor.
class MCardNode : public engine::Node {
public:
    static engine::Ref<MCardNode> createCard(std::uint8_t kind, std::uint8_t tile);

    engine::Size GetCardSize() const { return m_faceSize; }
    /// Where the node takes touches, in its parent's space.
    engine::Rect GetAreaRect() const;
    /// Shows `tile`'s face (0 hides the node).
    void showBack(std::uint8_t tile);
    void setHighLight(bool on);
    bool getHighLight() const;
    std::uint8_t getStatus() const { return m_kind; }
    std::uint8_t getNumber() const { return m_number; }
    void setNumber(std::uint8_t tile) { showBack(tile); }
    bool inMeld() const { return m_inMeld; }
    void setInMeld(bool on) { m_inMeld = on; }
    bool picked() const { return m_picked; }
    void setPicked(bool on) { m_picked = on; }
    engine::Sprite* getCardSprite() const { return m_face; }
    engine::Sprite* getSuitSprite() const { return m_suit; }
    std::string describeText() const override;

private:
    bool init(std::uint8_t kind, std::uint8_t tile);

    engine::Sprite* m_face = nullptr;
    engine::Sprite* m_suit = nullptr;
    engine::Sprite* m_overlay = nullptr;
    engine::Size m_faceSize;
    engine::Size m_cell;
    bool m_inMeld = false;
    std::uint8_t m_number = 0;
    bool m_picked = false;
    std::uint8_t m_kind = 0;
};

/// A meld laid down: three tiles of a peng, a fourth on the middle one for a kong; a concealed kong shows three
/// backs and its top face up. The tile given by another seat carries the overlay as the mark of who gave it.
class MCardGroup : public engine::Layer {
public:
    static constexpr std::uint8_t kPeng = 8;
    static constexpr std::uint8_t kExposedKong = 16;
    static constexpr std::uint8_t kConcealedKong = 64;

    static engine::Ref<MCardGroup> create(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile,
                                          std::uint16_t provider);
    std::uint8_t getNumber() const { return m_number; }
    std::uint8_t kind() const { return m_kind; }
    /// A peng becomes an exposed kong; the provider's mark moves to the new top tile when the middle one had it.
    void pengToMingGang(std::uint16_t seat);
    void SetCardHighLight(bool on);

private:
    bool init(std::uint8_t kind, std::uint16_t seat, std::uint8_t tile, std::uint16_t provider);
    void addTop(std::uint16_t seat, bool faceUp);

    std::uint8_t m_kind = 0;
    std::uint8_t m_number = 0;
    std::array<MCardNode*, 3> m_cards{};
    MCardNode* m_top = nullptr;
};

} // namespace XZDDSPARROW
