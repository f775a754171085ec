#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "libQuenmarix/Wire/Record.h"

namespace OXNEWFOUR {

/// The bet buttons' receiver: the view.
class Agency {
public:
    virtual void ClickUpScoreBt(Score bet) = 0;
    /// Bets are taken in the bet phase only.
    virtual bool takesBets() const = 0;

protected:
    ~Agency() = default;
};

/// One of the four bet buttons: a quarter, a half, three quarters or all of the deal's maximum. Only a shown
/// button takes a touch, and only in the bet phase.
class UpScoreBt : public engine::Sprite {
public:
    static constexpr const char* kPicture = "frnn_aux_raise_golds01.png";

    static engine::Ref<UpScoreBt> create(int index, Agency* agency);
    UpScoreBt() = default;

    void SetMaxScore(Score maximum);
    void setChipVisible(bool show) { setVisible(show); }
    Score bet() const { return m_bet; }
    void onEnter() override;
    void onExit() override;

private:
    bool init(int index, Agency* agency);

    int m_index = 0;
    Agency* m_agency = nullptr;
    Score m_bet = 0;
    engine::Label* m_label = nullptr;
};

} // namespace OXNEWFOUR
