#pragma once

#include "Classes/Games/GoBang/Messages.h"

#include <cstdint>
#include <string>

class IClientUserItem;

namespace engine {
class Node;
class Sprite;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

namespace GOBANG {

/// One player's panel (face, name, gold, stone colour and ready mark) and its strip of two clocks: the game time,
/// and the move time that runs down while the player is to move. A node missing from the scene file is skipped.
class PlayerPanel {
public:
    /// Takes panel `number` (1 or 2) and its clock strip from the main scene, the panel hidden.
    void bind(engine::Node& main, int number);

    void show(IClientUserItem& user);
    void hide();
    /// Shows or hides the ready mark; false when it already stood so (or there is none).
    bool setReady(bool ready);
    void setColour(std::uint8_t colour);
    /// The player to move stands out, and so does the move time.
    void setMoving(bool moving);
    void setGameTime(int seconds);
    void setMoveTime(int seconds);
    /// One second off the move time; false when it stood at 00 : 00 already.
    bool tickMove();
    /// The move time shows nine seconds or fewer.
    bool inLastSeconds() const { return m_moveMinutes == 0 && m_moveSeconds <= 9; }
    /// The game's result: the change added to the gold shown, and the move time no longer the mover's colour.
    void addToScore(Score change);

    /// The face number shown, 1 to 12.
    int face() const { return m_face; }
    std::string name() const;
    std::uint8_t colour() const { return m_colour; }

private:
    engine::Node* m_root = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_score = nullptr;
    engine::Sprite* m_chess = nullptr;
    engine::ui::Text* m_chessText = nullptr;
    engine::Node* m_ready = nullptr;
    engine::ui::Text* m_gameTime = nullptr;
    engine::ui::Text* m_moveTime = nullptr;
    int m_face = 1;
    std::uint8_t m_colour = kWhiteStone;
    int m_moveMinutes = 0;
    int m_moveSeconds = 0;
};

/// The stone picture of a colour: black for 1, white otherwise.
const char* stonePicture(std::uint8_t colour);

} // namespace GOBANG
