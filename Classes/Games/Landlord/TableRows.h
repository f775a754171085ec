#pragma once

#include "Classes/Games/Landlord/PlayerControls.h"
#include "Classes/Games/Landlord/ViewTags.h"
#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <span>

namespace engine {
class Node;
}

namespace LANDLORD {

/// The rows of buttons over the own hand, at most one at a time under its tag: start, bid, play and double.
class TableRows {
public:
    /// The rows go on `parent` and report to `delegate`.
    void attach(engine::Node* parent, CGPlayerControlsDelegate* delegate);

    CGControlRow* row(ViewTag tag) const;
    void hideAll();
    void showStart();
    /// The bid row for the top bid so far, unless one shows.
    void showCall(std::uint8_t topBid);
    /// The play row: pass only when there is something to beat, play while the raised cards may go.
    void showPlay(std::span<const CardByte> raised, std::span<const CardByte> lastPlayed, bool newTurn);
    /// After a touch or a hint: play and reselect follow the raised cards.
    void refreshPlay(std::span<const CardByte> raised, std::span<const CardByte> lastPlayed);

private:
    void show(RowKind kind, ViewTag tag, CGControlRow::Options options);

    engine::Node* m_parent = nullptr;
    CGPlayerControlsDelegate* m_delegate = nullptr;
};

} // namespace LANDLORD
