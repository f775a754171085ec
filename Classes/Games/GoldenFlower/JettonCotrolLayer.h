#pragma once

#include "Classes/Games/GoldenFlower/TableState.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace SANSHUN {

/// Hears the player's decisions on the betting panel.
class UpdateDataSink {
public:
    virtual ~UpdateDataSink() = default;
    virtual void sendScoketJettonCard(Score amount) = 0;
    virtual void sendScoketGiveUp() = 0;
    virtual void sendScoketLookCard() = 0;
    virtual void sendScoketFollwCard(Score amount, ChairId chair) = 0;
    virtual void sendOpenCard(Score amount, ChairId chair) = 0;
    virtual void sendCompareCard(Score amount, ChairId chair) = 0;
};

/// The panel's buttons by tag.
enum JCT_TAG : int {
    JCT_ADD_ONE = 0,
    JCT_ADD_TWO = 1,
    JCT_ADD_THREE = 2,
    JCT_RESET = 3,
    JCT_SURE = 4,
    JCT_CANCEL = 5,
    JCT_LOOK = 6,
    JCT_FOLLOW = 7,
    JCT_ADD = 8,
    JCT_COMPARE = 9,
    JCT_GIVE_UP = 10,
    JCT_OPEN = 11,
};

/// The betting panel: give up, look, compare (or ask for the showdown), follow and raise, and the raise's amount in
/// one to three cells over the last bet. It reads the table from the state and sends through its sink.
class JettonCotrolLayer : public engine::Layer {
public:
    static constexpr const char* kCeilingText = "您已经到达顶注（未看牌玩家个人下注为顶注的一半，看牌玩家为顶注）";

    static engine::Ref<JettonCotrolLayer> create(const TableState& state);
    /// The table the panel reads.
    void attach(const TableState& state) { m_state = &state; }

    void setSink(UpdateDataSink* sink) { m_sink = sink; }
    /// The bet a follow costs in the player's own terms, shown doubled once he has looked.
    void setNewMultiple(Score unit);
    /// Shows the follow amount again, or the raise by 1 to 3 cells for options 0 to 2.
    void updateBtnAndSlide();
    void updateBtnAndSlide(int tag);
    /// Takes the add button away once a bet of `multiple` reaches the ceiling; never gives it back.
    void updateBtnEnaledByGameMutilple(Score multiple);
    /// A raise of `cells` cells over the last bet, at most the ceiling (half of it before looking).
    Score AddArithmeticProcessing(int cells) const;

    void setBtnLookEnable(bool enabled);
    void setBtnFollowEnable(bool enabled);
    void setBtnCompareEnable(bool enabled);
    void setBtnAddJettonEnable(bool enabled);
    /// The compare button asks for a comparison, or with two left for the showdown.
    void setCompareAsOpen(bool open);
    /// The row of decisions shown, the amounts hidden.
    void showRow();
    void resetView();

    engine::ui::Button* button(JCT_TAG tag) const;
    Score shownAmount() const { return m_shown; }
    /// The state a bet is multiplied by: 2 once the player has looked.
    Score multiplier() const { return m_state->ownLooked() ? 2 : 1; }
    void onButton(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    explicit JettonCotrolLayer(const TableState& state) : m_state(&state) {}

private:
    bool init();
    void showAmount(Score amount);

    const TableState* m_state;
    UpdateDataSink* m_sink = nullptr;
    engine::Node* m_row = nullptr;
    engine::Node* m_options = nullptr;
    engine::ui::Text* m_amount = nullptr;
    std::array<engine::ui::Button*, JCT_OPEN + 1> m_buttons{};
    Score m_unit = 0;
    Score m_shown = 0;
};

} // namespace SANSHUN
