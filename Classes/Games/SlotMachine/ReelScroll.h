#pragma once

#include <array>
#include <vector>

namespace engine {
class Node;
}

namespace DAVUDAVOREV {

/// The endlessly scrolling reels behind a window of cells: in each column two tiles, one above the other, move
/// down every frame; when a tile's bottom edge comes to the screen's bottom, the other is put on top of it.
class ReelScroll {
public:
    /// Columns of tiles at the screen's x positions, the first tile at `firstY`, in the clipping `panel`.
    void build(engine::Node* panel, engine::Node* root, const std::vector<float>& columns, float firstY, float scale);
    /// One frame: every tile moves down by `speed`; a bottom edge within `band` of the screen's bottom counts as
    /// there.
    void move(float speed, float band);

private:
    std::vector<std::array<engine::Node*, 2>> m_columns;
    float m_tileHeight = 0;
};

} // namespace DAVUDAVOREV
