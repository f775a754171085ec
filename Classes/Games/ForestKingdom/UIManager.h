#pragma once

#include "Classes/Games/ForestKingdom/ForestSound.h"
#include "Classes/Games/ForestKingdom/Messages.h"
#include "engine/scene/Layer.h"

#include <array>
#include <functional>
#include <random>

namespace engine::ui {
class Button;
class TextAtlas;
class Text;
} // namespace engine::ui

namespace FORESETKINGDOM {

class CGameClientEngine;

/// The 2D half of the table, over the board: the round's clock, the score, the bonus counter, the side reel, the bet
/// panel of fifteen items and five chips, the result panel, the last eight results, the sound switch and the exit
/// question. It draws what the engine keeps and sends the player's bets through it.
class CUIManager : public engine::Layer {
public:
    static engine::Ref<CUIManager> create(CGameClientEngine& engine, ForestGameSound& sound);
    CUIManager(CGameClientEngine& engine, ForestGameSound& sound) : m_engine(engine), m_sound(sound) {}

    void Tick(std::int64_t now, std::int64_t delta);

    void OnSubGameStart();
    void OnSubStakes();
    void OnSubGameEnd();
    void OnSubGameFree();
    void OnHistory();
    void OnGSFree();
    void OnGSEnd(std::uint8_t status);
    void OnGSPlaying();

    /// The touch of a tagged widget, as the layout's buttons call it.
    void touchEvent(int tag);

    bool betPanelOpen() const { return m_panelOpen; }
    std::size_t selectedChip() const { return m_chip; }
    bool soundOff() const { return m_soundOff; }
    engine::Node* root() const { return m_root; }
    /// The exit question's OK: the view leaves the table.
    std::function<void()> onLeave;

private:
    void build();
    void SetEnableJetton(bool on);
    void SetRemainScore(std::int64_t score);
    void SetTime(std::int64_t seconds);
    void SetBouns(std::int64_t value);
    void showItems();
    void SetRecords();
    void drawHistory();
    void setRecordData(std::size_t row);
    void drawZXH(double position);
    void openPanel(bool fade);
    void closePanel(bool fade);
    void showResultPanel(double opacity);
    void selectChip(std::size_t chip);

    CGameClientEngine& m_engine;
    ForestGameSound& m_sound;
    std::mt19937 m_random{std::random_device{}()};
    engine::Node* m_root = nullptr;
    engine::Node* m_main = nullptr;
    engine::Node* m_betPanel = nullptr;
    engine::Node* m_resultPanel = nullptr;
    engine::Node* m_exitPanel = nullptr;
    engine::Node* m_recordPanel = nullptr;
    std::array<engine::ui::TextAtlas*, 2> m_time{};
    engine::ui::TextAtlas* m_bonus = nullptr;
    engine::ui::TextAtlas* m_score = nullptr;
    std::array<engine::Node*, 3> m_reel{};
    engine::ui::Button* m_soundButton = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Button* m_repeat = nullptr;
    std::array<engine::ui::Button*, kItemCount> m_items{};
    std::array<engine::ui::Button*, 5> m_chips{};
    std::size_t m_chip = 0;
    bool m_panelOpen = false;
    bool m_soundOff = false;
    bool m_enabled = false;
    /// "now" of the bonus counter's last roll, kept by this view.
    std::int64_t m_lastRoll = -1000;
    bool m_reelSounded = false;
};

} // namespace FORESETKINGDOM
