#pragma once

namespace engine {
class Node;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

namespace GOBANG {

/// The opponent's offline countdown: "对家离线倒计时" and the seconds left for the opponent to come back.
class OfflineCountdown {
public:
    /// Takes the label from the main scene and stands it, hidden, on `view` where it was, above the stones.
    void bind(engine::Node& main, engine::Node& view, int z);
    void start(int seconds);
    /// One second less, down to 0, where it stays.
    void tick();
    void hide();

private:
    void show();

    engine::ui::Text* m_label = nullptr;
    int m_seconds = 0;
};

} // namespace GOBANG
