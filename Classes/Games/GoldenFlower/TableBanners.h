#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace SANSHUN {

/// The signs over the middle of the table: the wait while another player picks whom to compare with, and the
/// showdown asked for by a player or forced by the system. Each is made the first time it shows.
class TableBanners {
public:
    void attach(engine::Node* parent, int z) {
        m_parent = parent;
        m_z = z;
    }
    void showWaitCompare(bool show);
    void showSystemOpen();
    void showPlayerOpen();
    engine::Sprite* waitCompare() const { return m_waitCompare; }

private:
    engine::Sprite* make(std::string_view picture);
    void pop(engine::Sprite*& banner, std::string_view picture);

    engine::Node* m_parent = nullptr;
    int m_z = 0;
    engine::Sprite* m_waitCompare = nullptr;
    engine::Sprite* m_systemOpen = nullptr;
    engine::Sprite* m_playerOpen = nullptr;
};

} // namespace SANSHUN
