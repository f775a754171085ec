#pragma once

#include "Classes/Games/GoldenFlower/TableState.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine::ui {
class Text;
}

namespace SANSHUN {

/// The end of a hand: one row a chair with its name, what it won and its change, and the win flag at the first
/// winner's row.
class GameEndLayer : public engine::Layer {
public:
    using Seats = std::array<std::uint16_t, kChairCount>;
    using Changes = std::array<Score, kChairCount>;
    static constexpr float kRowHeight = 80;

    static engine::Ref<GameEndLayer> create(const Seats& seats, const Changes& changes, Score value);

    void setMeChairID(ChairId chair) { m_ownChair = chair; }
    void updateData(const Seats& seats, const Changes& changes, Score value);
    /// Fills the rows, then comes down from above after a second and goes five seconds later.
    void present(const Seats& seats, const Changes& changes, Score value, ChairId ownChair);
    /// Comes down again at once and stays.
    void reopen();

    engine::ui::Text* nameText(std::size_t row) const { return m_rows[row].name; }
    engine::ui::Text* scoreText(std::size_t row) const { return m_rows[row].score; }
    engine::ui::Text* costText(std::size_t row) const { return m_rows[row].cost; }
    engine::Node* winFlag() const { return m_winFlag; }
    engine::Vec2 winFlagHome() const { return m_flagHome; }

private:
    bool init(const Seats& seats, const Changes& changes, Score value);

    struct Row {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* score = nullptr;
        engine::ui::Text* cost = nullptr;
    };
    std::array<Row, kChairCount> m_rows{};
    engine::Node* m_winFlag = nullptr;
    engine::Vec2 m_flagHome;
    ChairId m_ownChair = kNoChair;
};

} // namespace SANSHUN
