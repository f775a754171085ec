#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
class ListView;
} // namespace ui
} // namespace engine

namespace GOBANG {

/// The move list: a row for every move of the board store, and a small board that shows the game up to the move
/// whose row is pressed.
class GoBangManualScene : public engine::Layer {
public:
    static engine::Ref<GoBangManualScene> create();

    /// The rows again, from the board store.
    void RefreshList();
    /// The small board shows the moves 1 to `step`.
    void RefreshManual(int step);
    void ListButtonCallBack(engine::ui::Button* button);
    void ButtonCallBack(engine::ui::Button* button);

    std::size_t shownStones() const { return m_stones.size(); }

private:
    bool init();

    engine::Node* m_background = nullptr;
    engine::ui::ListView* m_list = nullptr;
    std::vector<engine::Sprite*> m_stones;
};

} // namespace GOBANG
