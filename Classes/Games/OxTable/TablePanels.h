#pragma once

#include "engine/scene/Layer.h"
#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
namespace ui {
class Text;
class ScrollView;
} // namespace ui
} // namespace engine

namespace DAZEZIRE {

class CGameClientView;

/// The round's result: the player's bets, the player's score and the banker's, green when won, red when lost.
class GameResultLayer : public engine::Layer {
public:
    static engine::Ref<GameResultLayer> create();

    void setScores(Score bets, Score player, Score banker);
    void show();
    void hide();
    bool shown() const;

private:
    bool init();

    engine::Node* m_panel = nullptr;
    std::array<engine::ui::Text*, 3> m_texts{};
};

/// The last rounds' outcomes, a column a round and a row an area; any touch closes it.
class HistoryLayer : public engine::Layer {
public:
    using Round = std::array<std::uint8_t, 4>;

    static engine::Ref<HistoryLayer> create();
    void updateWinFlags(const std::vector<Round>& rounds);

private:
    bool init();

    engine::ui::ScrollView* m_scroll = nullptr;
};

/// The back button's menu: settings, and leaving with a question that warns of bets in play.
class DaZezireBackMenuLayer : public engine::Layer {
public:
    static engine::Ref<DaZezireBackMenuLayer> create(CGameClientView& view, std::function<void()> leave);

private:
    bool init(CGameClientView& view, std::function<void()> leave);
};

} // namespace DAZEZIRE
