/*
 * Places short-lived bubbles, the turn clock and the network banner on the parent, each found
 * again by tag instead of a stored pointer. attach must come first, as the show and remove calls
 * do nothing without a parent. A new bubble or clock replaces the old one under its tag, while a
 * banner already showing keeps its place. showTip also plays the spoken line and any effect that
 * belongs to the kind.
 */
#include "Classes/Games/Landlord/TableSigns.h"

#include "Classes/Games/Landlord/NetTips.h"
#include "Classes/Games/Landlord/ViewTags.h"
#include "engine/scene/Node.h"

#include <array>

namespace LANDLORD {

namespace {

// Indexed by seat: left, own, right.
constexpr std::array<engine::Vec2, 3> kClockPositions = {{{150, 415}, {400, 255}, {650, 415}}};
constexpr engine::Vec2 kStartClockPosition{400, 200};
constexpr std::array<engine::Vec2, 3> kTipPositions = {{{168, 368}, {168, 236}, {632, 368}}};
constexpr engine::Vec2 kCannotBeatTipPosition{400, 40};
constexpr engine::Vec2 kNetTipsPosition{400, 480};
constexpr int kClockZ = 1, kTipZ = 11, kNetTipsZ = 30;
constexpr std::uint16_t kSeats = 3, kOwn = 1;

} // namespace

void TableSigns::attach(engine::Node* parent, CGClockDelegate* clocks) {
    m_parent = parent;
    m_clocks = clocks;
}

void TableSigns::showTip(std::uint16_t seat, TipKind kind, float seconds, Voice voice) {
    if (!m_parent || seat >= kSeats) return;
    const bool cannotBeat = kind == TipKind::CannotBeat;
    // The separate tag lets the "cannot beat" bubble stand beside an ordinary one, and removing
    // either leaves the other.
    const int tag = cannotBeat ? kTagCannotBeatTips : kTagTips;
    m_parent->removeChildByTag(tag);
    auto tips = CGPlayerTips::create(kind, seconds, true);
    tips->setPosition(cannotBeat ? kCannotBeatTipPosition : kTipPositions[seat]);
    tips->setChairId(seat);
    m_parent->addChild(tips, kTipZ, tag);
    auto* audio = CGAudioManager::instance();
    // The random bit picks between lines where a kind has two; an empty line means the bubble says
    // nothing.
    if (const std::string_view line = tipVoice(kind, m_random() & 1); !line.empty()) audio->playEffect(line, voice);
    // These effects sound in addition to the spoken line.
    if (kind == TipKind::Kick || kind == TipKind::Pull || kind == TipKind::Double || kind == TipKind::SuperDouble)
        audio->playEffect("ddz_anim_double.mp3", Voice::Effect);
    if (kind == TipKind::Attack || kind == TipKind::Defend || kind == TipKind::ReAttack)
        audio->playEffect("ddz_attack.mp3", Voice::Effect);
}

void TableSigns::removeTip() {
    if (m_parent) m_parent->removeChildByTag(kTagTips);
}

void TableSigns::removeTipAt(std::uint16_t seat) {
    if (!m_parent) return;
    // There is one ordinary bubble for all seats, so the seat it carries decides: a play at seat 2
    // leaves a bubble at seat 0 standing.
    if (auto* tips = m_parent->getChildByTag<CGPlayerTips>(kTagTips); tips && tips->getChairId() == seat)
        tips->removeFromParent();
}

void TableSigns::removeCannotBeatTip() {
    if (m_parent) m_parent->removeChildByTag(kTagCannotBeatTips);
}

void TableSigns::showClock(std::uint16_t seat, CGClockKind kind, int seconds, bool startPosition) {
    // A bad seat returns before hideClock, so the running clock survives.
    if (!m_parent || seat >= kSeats) return;
    hideClock();
    auto clock = CGClock::create(kind, seconds, seat, m_clocks);
    clock->setPosition(seat == kOwn && startPosition ? kStartClockPosition : kClockPositions[seat]);
    m_parent->addChild(clock, kClockZ, kTagClock);
}

void TableSigns::hideClock() {
    if (m_parent) m_parent->removeChildByTag(kTagClock);
}

void TableSigns::showNetTips(std::string_view text, float seconds) {
    // The text of a second banner is dropped, not queued.
    if (!m_parent || m_parent->getChildByTag(kTagNetTips)) return;
    auto tips = CGNetTips::create(seconds, text);
    tips->setPosition(kNetTipsPosition);
    m_parent->addChild(tips, kNetTipsZ, kTagNetTips);
}

} // namespace LANDLORD
