#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class Sprite;
}

namespace GANGBATTLE28 {

/// The round's two dice: they drop onto the table, show their faces for 4 s, and the layer goes.
class SiceLayer : public engine::Layer {
public:
    /// Seconds the faces stay.
    static constexpr float kShownSeconds = 4;
    static constexpr float kDieScale = 1.4f;

    static engine::Ref<SiceLayer> create(int point1, int point2);
    SiceLayer(int point1, int point2);

    /// Shows the two faces and, once they have been seen, hides the layer and takes it off its parent.
    void showSice();
    void hideSice();

    engine::Sprite* die(std::size_t index) const { return m_dice[index]; }
    /// The strip column of a face 1-6 in the lower row.
    static int faceColumn(int point) { return point >= 1 && point <= 6 ? point - 1 : 0; }

private:
    void init();
    void playSice();

    std::array<engine::Sprite*, 2> m_dice{};
    std::array<int, 2> m_points{};
};

} // namespace GANGBATTLE28
