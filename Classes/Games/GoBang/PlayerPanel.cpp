/*
 * Finds a player's nodes by name once, in `bind`, and then writes the player's data and clocks
 * into them. Each node pointer is tested before use, so the numbers are kept even where there is
 * no label to draw them. The move time is held as minutes and seconds, set by `setMoveTime` and
 * run down by `tickMove`, while the gold and the name are read back from their labels.
 */
#include "Classes/Games/GoBang/PlayerPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <fmt/format.h>

#include <charconv>

namespace GOBANG {
namespace {

constexpr int kFaces = 12;
constexpr engine::Color kRed{230, 40, 40};

void showTime(engine::ui::Text* label, int minutes, int seconds) {
    if (label) label->setString(fmt::format("{:02d} : {:02d}", minutes, seconds));
}

} // namespace

const char* stonePicture(std::uint8_t colour) {
    return colour == kBlackStone ? "gobang_black.png" : "gobang_white.png";
}

// The number builds the node names: 1 gives "Player1", its children "Player1_head" and
// "Player1NickName", and the strip "scrollPlayer1" with "scrollPlayer1_move".
void PlayerPanel::bind(engine::Node& main, int number) {
    const std::string base = fmt::format("Player{}", number);
    m_root = main.getChildByName(base);
    if (m_root) {
        m_head = m_root->getChildByName<engine::Sprite>(base + "_head");
        m_name = m_root->getChildByName<engine::ui::Text>(base + "NickName");
        m_score = m_root->getChildByName<engine::ui::Text>(base + "Score");
        m_chess = m_root->getChildByName<engine::Sprite>(base + "Chess");
        m_chessText = m_root->getChildByName<engine::ui::Text>(base + "ChessText");
        m_ready = m_root->getChildByName(base + "_ready");
        m_root->setVisible(false);
        if (m_ready) m_ready->setVisible(false);
    }
    const std::string strip = fmt::format("scrollPlayer{}", number);
    if (engine::Node* timer = main.getChildByName(strip)) {
        m_gameTime = timer->getChildByName<engine::ui::Text>(strip + "_time");
        m_moveTime = timer->getChildByName<engine::ui::Text>(strip + "_move");
    }
}

void PlayerPanel::show(IClientUserItem& user) {
    // Brings any face number into the range of the pictures: 25 % 12 + 1 = 2, and 12 gives 1.
    m_face = int(user.GetFaceID() % kFaces) + 1;
    if (m_root) m_root->setVisible(true);
    if (m_head) m_head->setTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", m_face));
    if (m_name) m_name->setString(user.GetNickName());
    if (m_score) m_score->setString(fmt::format("{}", user.GetUserScore()));
}

void PlayerPanel::hide() {
    if (m_root) m_root->setVisible(false);
}

bool PlayerPanel::setReady(bool ready) {
    if (!m_ready || m_ready->isVisible() == ready) return false;
    m_ready->setVisible(ready);
    return true;
}

void PlayerPanel::setColour(std::uint8_t colour) {
    m_colour = colour;
    if (m_chess) m_chess->setSpriteFrame(stonePicture(colour));
    if (m_chessText) m_chessText->setString(colour == kBlackStone ? "黑棋" : "白棋");
}

void PlayerPanel::setMoving(bool moving) {
    if (m_root) m_root->setScale(moving ? 1.1f : 1.0f);
    if (m_moveTime) m_moveTime->setTextColor(moving ? kRed : engine::kBlack);
}

void PlayerPanel::setGameTime(int seconds) {
    showTime(m_gameTime, seconds / 60, seconds % 60);
}

void PlayerPanel::setMoveTime(int seconds) {
    m_moveMinutes = seconds / 60;
    m_moveSeconds = seconds % 60;
    showTime(m_moveTime, m_moveMinutes, m_moveSeconds);
}

// Borrows a minute when the seconds run out: 01 : 00 becomes 00 : 59. At 00 : 00 nothing is
// redrawn.
bool PlayerPanel::tickMove() {
    if (m_moveSeconds > 0) {
        --m_moveSeconds;
    } else if (m_moveMinutes > 0) {
        --m_moveMinutes;
        m_moveSeconds = 59;
    } else {
        return false;
    }
    showTime(m_moveTime, m_moveMinutes, m_moveSeconds);
    return true;
}

// The label's text is the only store of the gold here: "500" with a change of -20 becomes "480".
// Text that does not start with a number leaves `shown` at 0, so the change alone appears.
void PlayerPanel::addToScore(Score change) {
    if (m_score) {
        Score shown = 0;
        const std::string& text = m_score->getString();
        std::from_chars(text.data(), text.data() + text.size(), shown);
        m_score->setString(fmt::format("{}", shown + change));
    }
    if (m_moveTime) m_moveTime->setTextColor(engine::kBlack);
}

std::string PlayerPanel::name() const {
    return m_name ? m_name->getString() : std::string();
}

} // namespace GOBANG
