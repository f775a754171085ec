/*
 * Scrolls pairs of tiles by putting whichever has left the window back on top of its partner.
 * build must come first, since it fills the columns and the scaled tile height that move works
 * with.
 */
#include "Classes/Games/SlotMachine/ReelScroll.h"

#include "engine/scene/Sprite.h"

namespace DAVUDAVOREV {

void ReelScroll::build(engine::Node* panel, engine::Node* root, const std::vector<float>& columns, float firstY,
                       float scale) {
    if (!panel || !root) return;
    // The tiles are placed in the screen's units, wherever the panel stands.
    auto tiles = engine::Node::create();
    // This offset lays the node's origin on root's, so the tiles can use root's coordinates.
    tiles->setPosition(panel->convertToNodeSpace(root->convertToWorldSpace({0, 0})));
    panel->addChild(tiles);
    for (float x : columns) {
        std::array<engine::Node*, 2> column{};
        for (std::size_t i = 0; i < 2; ++i) {
            auto tile = engine::Sprite::create("DavudAvorev_scrollBg.png");
            tile->setScale(scale);
            m_tileHeight = tile->getContentSize().height * scale;
            tile->setPosition({x, firstY + float(i) * m_tileHeight});
            column[i] = tile.get();
            tiles->addChild(tile);
        }
        m_columns.push_back(column);
    }
}

void ReelScroll::move(float speed, float band) {
    for (auto& column : m_columns) {
        for (engine::Node* tile : column)
            tile->setPosition({tile->getPosition().x, tile->getPosition().y - speed});
        for (std::size_t i = 0; i < 2; ++i) {
            const float bottom = column[i]->getPosition().y - m_tileHeight / 2;
            // A step can jump over zero, so a range is tested; speed must not exceed twice the
            // band. With band 10, a step of 30 from 15 to -15 would miss it.
            if (bottom > -band && bottom <= band)
                column[1 - i]->setPosition({column[i]->getPosition().x, column[i]->getPosition().y + m_tileHeight});
        }
    }
}

} // namespace DAVUDAVOREV
