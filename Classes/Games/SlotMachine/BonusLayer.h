#pragma once

#include "Classes/Games/SlotMachine/ReelScroll.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
class TextAtlas;
} // namespace ui
} // namespace engine

namespace DAVUDAVOREV {

class SHZClientView;

/// The bonus game over the reel screen: after a 20-second countdown (or the start button) each lamp spin runs the
/// light round the ring of 24 lamps to the one the server drew while the four centre cells turn; the lamp's icon pays
/// for each centre cell that shows it, and three or four alike pay on top. It leaves once the light has stopped on
/// the exit lamp for every round. The figures are the engine's bonus game; the layer takes every touch.
class SHZClientGame3 : public engine::Layer {
public:
    static constexpr float kSpinPause = 3.5f;

    static engine::Ref<SHZClientGame3> create(SHZClientView* reels);
    explicit SHZClientGame3(SHZClientView* reels) : m_reels(reels) {}

    void EnterGame3Init();
    /// The spin's result arrived: the light runs.
    void DrawingBonus();
    void refreshTexts();

    int countdown() const { return m_countdown; }

private:
    void init();
    void buildScroll();
    void countdownTick();
    void onMaLiStart();
    void CaiDengScedule();
    void onMaLiOver();
    void afterSpin();

    SHZClientView* m_reels = nullptr;
    engine::Node* m_root = nullptr;
    std::array<engine::Node*, 4> m_centre{};
    std::array<engine::Node*, 24> m_lamps{};
    engine::ui::Text* m_rounds = nullptr;
    engine::ui::Text* m_loaded = nullptr;
    engine::ui::Text* m_win = nullptr;
    engine::ui::Text* m_stake = nullptr;
    engine::ui::TextAtlas* m_winAtlas = nullptr;
    engine::Node* m_startPanel = nullptr;
    engine::ui::Text* m_warning = nullptr;
    int m_countdown = 0;
    int m_lit = -1;
    ReelScroll m_scroll;
};

} // namespace DAVUDAVOREV
