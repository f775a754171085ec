/*
 * Puts the button rows on the parent node and finds them again by tag, so no pointer to a row is
 * kept here. attach comes first; until then showing, hiding and lookup do nothing. The play row's
 * buttons follow canPlay, both when it is made and in refreshPlay after the raised cards change.
 */
#include "Classes/Games/Landlord/TableRows.h"

#include "Classes/Games/Landlord/SmartSelect.h"
#include "engine/scene/Node.h"

namespace LANDLORD {

namespace {

constexpr engine::Vec2 kRowPosition{400, 195};
constexpr engine::Vec2 kDoubleRowPosition{400, 180};
constexpr int kRowZ = 1;

} // namespace

void TableRows::attach(engine::Node* parent, CGPlayerControlsDelegate* delegate) {
    m_parent = parent;
    m_delegate = delegate;
}

CGControlRow* TableRows::row(ViewTag tag) const {
    return m_parent ? m_parent->getChildByTag<CGControlRow>(tag) : nullptr;
}

void TableRows::hideAll() {
    if (!m_parent) return;
    // Walks the tags as a number range, so a row's tag must lie between these two to be cleared.
    for (int tag = kTagStartControl; tag <= kTagOutCardControl; ++tag)
        m_parent->removeChildByTag(tag);
}

void TableRows::showStart() {
    hideAll();
    show(RowKind::Start, kTagStartControl, {});
}

void TableRows::showCall(std::uint8_t topBid) {
    // A bid row already on screen stays with the top bid it was made for; hideAll has to come
    // first for a new one to appear.
    if (row(kTagCallControl)) return;
    CGControlRow::Options options;
    options.topBid = topBid;
    show(RowKind::Call, kTagCallControl, options);
}

void TableRows::showPlay(std::span<const CardByte> raised, std::span<const CardByte> lastPlayed, bool newTurn) {
    CGControlRow::Options options;
    // Whoever opens a new turn has nothing to beat and so may not pass.
    options.passAllowed = !newTurn;
    options.playEnabled = canPlay(raised, lastPlayed);
    options.reselectEnabled = !raised.empty();
    show(RowKind::OutCard, kTagOutCardControl, options);
}

void TableRows::refreshPlay(std::span<const CardByte> raised, std::span<const CardByte> lastPlayed) {
    // Without a play row, as when another seat is on turn, this does nothing.
    if (CGControlRow* play = row(kTagOutCardControl)) play->updateEnabled(canPlay(raised, lastPlayed), !raised.empty());
}

void TableRows::show(RowKind kind, ViewTag tag, CGControlRow::Options options) {
    if (!m_parent) return;
    auto made = CGControlRow::create(kind, m_delegate, options);
    made->setPosition(kind == RowKind::Double ? kDoubleRowPosition : kRowPosition);
    m_parent->addChild(made, kRowZ, tag);
}

} // namespace LANDLORD
