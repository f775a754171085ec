#pragma once

#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string_view>

namespace LANDLORD {

/// The bubbles a seat shows; the view uses 0-3 (bids), 5, 10 (pass) and 15.
enum class TipKind : std::uint8_t {
    NoCall = 0,
    OnePoint = 1,
    TwoPoints = 2,
    ThreePoints = 3,
    WaitCall = 4,
    CannotBeat = 5,
    Kick = 6,
    NoKick = 7,
    Pull = 8,
    NoPull = 9,
    Pass = 10,
    CallLand = 11,
    RobLand = 12,
    NoRobLand = 13,
    Double = 14,
    NoDouble = 15,
    SuperDouble = 16,
    WaitAttack = 17,
    Attack = 18,
    NoAttack = 19,
    Defend = 20,
    NoDefend = 21,
    ReAttack = 22,
};
inline constexpr std::uint8_t kTipKindCount = 23;

/// The picture of a tip kind; empty for a kind outside the table.
std::string_view tipPicture(TipKind kind);
/// What a seat says with a tip, before its voice is chosen; empty for none. The pass line is picked by `coin`.
std::string_view tipVoice(TipKind kind, bool coin);

/// A seat's bubble: it pops, stays its time, fades and goes. A pop without a time stays.
class CGPlayerTips : public engine::Node {
public:
    static engine::Ref<CGPlayerTips> create(TipKind kind, float seconds, bool pop);
    CGPlayerTips(TipKind kind, float seconds, bool pop) : m_kind(kind), m_seconds(seconds), m_pop(pop) {}

    TipKind kind() const { return m_kind; }
    engine::Sprite* picture() const { return m_picture; }
    /// The seat it stands for, when one was given.
    void setChairId(std::uint16_t seat) { m_seat = seat; }
    std::uint16_t getChairId() const { return m_seat; }

private:
    void init();

    TipKind m_kind;
    float m_seconds;
    bool m_pop;
    std::uint16_t m_seat = 0xFFFF;
    engine::Sprite* m_picture = nullptr;
};

} // namespace LANDLORD
