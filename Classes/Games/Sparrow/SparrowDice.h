#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <functional>

namespace XZDDSPARROW {

/// The two dice after the deal: they fall in, roll and rest on their points, then the layer hides and reports once
/// that the animation has ended (about 3.3 s after `showSice`).
class SparrowSiceLayer : public engine::Layer {
public:
    static engine::Ref<SparrowSiceLayer> create(int first, int second);

    void setPoint(int first, int second);
    void showSice();
    void playSice();
    void hideSice();
    /// The end of the animation, told once a roll.
    std::function<void()> Funend;

    int first() const { return m_first; }
    int second() const { return m_second; }

private:
    bool init(int first, int second);
    void rest(engine::Sprite* die, int point);
    void endStep();

    std::array<engine::Sprite*, 2> m_dice{};
    float m_frameWidth = 0;
    float m_frameHeight = 0;
    int m_first = 1;
    int m_second = 1;
    bool m_ended = false;
};

} // namespace XZDDSPARROW
