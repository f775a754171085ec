#pragma once

#include "Classes/Games/GoBang/IGameClientView.h"
#include "engine/scene/Layer.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

namespace GOBANG {

/// The result panel: the light and the result picture, both players' portraits, names and score changes, and a
/// falling-leaves or petals animation; its OK hides it and runs the confirm action (the view clears the board).
class GoBangGameOver : public engine::Layer {
public:
    static engine::Ref<GoBangGameOver> create();

    void setConfirm(std::function<void()> confirm) { m_confirm = std::move(confirm); }
    /// `faces` are the head picture numbers, own first; so are the names and the changes.
    void ShowResult(GameResult result, std::array<int, 2> faces, std::array<std::string, 2> names,
                    std::array<Score, 2> changes);
    void BtnSureCallBack();

private:
    bool init();

    std::function<void()> m_confirm;
    engine::Node* m_root = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_resultPicture = nullptr;
    std::string m_winLight;
    std::string m_winPicture;
    std::array<engine::Sprite*, 2> m_portraits{};
    std::array<engine::ui::Text*, 2> m_names{};
    std::array<engine::ui::Text*, 2> m_scores{};
    engine::Node* m_butterfly = nullptr;
};

} // namespace GOBANG
