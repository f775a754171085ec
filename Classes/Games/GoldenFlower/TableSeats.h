#pragma once

#include "Classes/Games/GoldenFlower/TableState.h"
#include "Classes/Kit/MBitmapFont.h"
#include "engine/core/Geometry.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class IClientUserItem;

namespace engine {
class Node;
class Sprite;
namespace ui {
class ImageView;
class Text;
class TextAtlas;
} // namespace ui
} // namespace engine

namespace SANSHUN {

/// The five seats' widgets of the table's layout: box, bubble, bet text and chip, player panel, ready sign, clock,
/// flag, comparison result, result labels and comparison marker, and what each shows.
class TableSeats {
public:
    /// Takes the widgets from the layout's "Player1" to "Player5" and adds the seats' own sprites to `view`.
    void create(engine::Node* root, engine::Node* view);

    void showPlayer(std::uint16_t seat, IClientUserItem* user, bool anonymous);
    void hidePlayer(std::uint16_t seat);
    /// The coins of a seat whose panel shows.
    void updateCoins(std::uint16_t seat, IClientUserItem* user);
    void showReady(std::uint16_t seat, bool show);
    void showBox(std::uint16_t seat, bool show);
    void showClock(std::uint16_t seat, bool show);
    void setClockTime(std::uint16_t seat, std::uint32_t seconds);
    /// Puts the seat's clock at a point of the screen.
    void moveClock(std::uint16_t seat, engine::Vec2 world);
    /// The player's clock back where the layout has it.
    void resetOwnClock();
    void setBet(std::uint16_t seat, Score total);
    void setChip(std::uint16_t seat, int denomination);
    /// The seats' chips and bet texts go with the hand.
    void hideChips();
    void showBubble(std::uint16_t seat, std::string_view picture);
    void hideBubble(std::uint16_t seat);
    void setFlag(std::uint16_t seat, std::string_view picture);
    void hideFlag(std::uint16_t seat);
    /// The comparison's result over the seat; the loser's stays until the hand is over.
    void showCompareResult(std::uint16_t seat, bool won, std::function<void()> after);
    void hideResults();
    void showResultLabel(std::uint16_t seat, Score change);
    void hideResultLabels();

    /// The comparison's markers, blinking over the chairs that may be picked.
    void offerMarker(std::uint16_t seat, ChairId chair);
    /// The chair whose marker lies under a touch, or none.
    ChairId pickMarker(engine::Vec2 world) const;
    void clearMarkers();
    /// Stops offering the markers of chairs for which `stays` is false.
    void withdrawMarkers(const std::function<bool(ChairId)>& stays);
    bool offering() const { return !m_offered.empty(); }

    engine::Vec2 chipPoint(std::uint16_t seat) const { return m_seats[seat].chipPoint; }
    engine::Node* clock(std::uint16_t seat) const { return m_seats[seat].clock; }
    engine::Node* flag(std::uint16_t seat) const { return m_seats[seat].flag; }
    engine::Node* box(std::uint16_t seat) const { return m_seats[seat].box; }
    engine::Node* panel(std::uint16_t seat) const { return m_seats[seat].panel; }
    engine::Node* bubble(std::uint16_t seat) const { return m_seats[seat].bubble; }
    MBitmapFont* winLabel(std::uint16_t seat) const { return m_seats[seat].win; }
    MBitmapFont* loseLabel(std::uint16_t seat) const { return m_seats[seat].lose; }

private:
    struct Seat {
        engine::Node* bubble = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::Node* box = nullptr;
        engine::ui::Text* bet = nullptr;
        engine::Vec2 chipPoint;
        engine::Node* panel = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* head = nullptr;
        engine::ui::Text* address = nullptr;
        engine::ui::Text* coins = nullptr;
        engine::Node* ready = nullptr;
        engine::Node* clock = nullptr;
        engine::ui::TextAtlas* clockDigits = nullptr;
        engine::Sprite* flag = nullptr;
        engine::Sprite* chip = nullptr;
        engine::Sprite* result = nullptr;
        engine::Vec2 resultHome;
        engine::Node* marker = nullptr;
        MBitmapFont* win = nullptr;
        MBitmapFont* lose = nullptr;
        engine::Vec2 labelHome;
    };
    bool valid(std::uint16_t seat) const { return seat < kSeatCount; }

    std::array<Seat, kSeatCount> m_seats{};
    engine::Vec2 m_ownClockHome;
    std::vector<std::pair<engine::Node*, ChairId>> m_offered;
};

} // namespace SANSHUN
