#pragma once

#include "Classes/Games/BankerTable/TableScreen.h"
#include "Classes/Games/SuitTable/IGameClientView.h"
#include "Classes/Games/SuitTable/Messages.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
class TextAtlas;
} // namespace ui
} // namespace engine

namespace FIVESTARS {

class FiveStarsPKCard;

/// Tags the scene file gives the buttons.
enum ViewTag : int {
    kTagMenu = 82,
    kTagSettings = 83,
    kTagLeave = 84,
    kTagChipStep = 122,
    kTagFirstArea = 123,
    kTagRepeat = 131,
    kTagTakeBack = 132,
};

/// The suit table on the 1920 x 1080 design: the player's figures and the top menu across the top, the drawn card
/// (or between rounds the round's picture) with the phase and its clock on the left, the grid of drawn cards on the
/// right, and along the bottom the chip step, repeat, take-back and the five areas with their totals. It draws the
/// round its engine holds and turns touches into the engine's requests.
class CGameClientView : public BANKER::TableScreen<CGameClientView, IGameClientView> {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    /// How far the top menu drops when it opens.
    static constexpr float kMenuDrop = 210;

    CGameClientView();
    ~CGameClientView() override;

    // The frame.
    void onEnter() override;

    // What the engine asks.
    void CloseGameViewWnd() override;
    void SetGameStatus(std::uint8_t status) override;
    void Sever_Send_CardNumber(std::uint8_t card, bool animate) override;

    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void TopList_touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    /// Every 0.01 s: the texts from the round.
    void UpdateAllData();
    /// Every second: the clock, and the buttons by the phase and its seconds.
    void updateSecond();

    bool menuOpen() const { return m_menuOpen; }
    bool buttonsEnabled() const { return m_buttonsEnabled; }
    std::uint16_t shownClock() const { return m_shownClock; }
    const FiveStarsPKCard* card() const { return m_card; }
    engine::Node* grid() const { return m_excel; }

private:
    void init() override;
    void startMusic() override;
    void connect(std::string_view name, bool topList);
    void Send_ButtonEndle(bool enabled);
    void openMenu(bool open);
    void revealCard();
    void revealRoundPicture();
    /// One step of a reveal: false once the stencil covers the picture.
    static bool growStencil(engine::Node* stencil, const engine::Node* picture, float& counter);
    void layOutGrid();
    void playCardSound(std::uint8_t card);
    void nextMusic();

    engine::Node* m_scene = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_sumGrade = nullptr;
    engine::ui::Text* m_thisGrade = nullptr;
    engine::ui::Text* m_thisTurn = nullptr;
    engine::ui::Text* m_chipValue = nullptr;
    std::array<engine::ui::Text*, kAreaCount> m_areaHistory{};
    std::array<engine::ui::Text*, kAreaCount> m_allTotals{};
    std::array<engine::ui::Text*, kAreaCount> m_ownTotals{};
    engine::ui::TextAtlas* m_clockTens = nullptr;
    engine::ui::TextAtlas* m_clockUnits = nullptr;
    engine::Sprite* m_phase = nullptr;
    std::vector<engine::ui::Button*> m_buttons;
    engine::Node* m_topList = nullptr;
    engine::Vec2 m_topListRest{};
    engine::Node* m_excel = nullptr;
    FiveStarsPKCard* m_card = nullptr;
    engine::Sprite* m_cardStencil = nullptr;
    engine::Sprite* m_roundPicture = nullptr;
    engine::Sprite* m_roundStencil = nullptr;
    float m_cardCounter = 0;
    float m_roundCounter = 0;
    bool m_gridDirty = false;
    bool m_menuOpen = false;
    bool m_buttonsEnabled = false;
    std::uint16_t m_shownClock = 0;
    int m_music = 0;
};

/// The screen for the suit table's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace FIVESTARS
