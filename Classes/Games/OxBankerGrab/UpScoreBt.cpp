/*
 * Cuts one face out of a shared picture, writes a share of the maximum on it and reports that
 * share to its Agency when touched. SetMaxScore must run before the button is shown, because until
 * then the bet is 0 and the label is blank. The Agency is a plain pointer and has to outlive the
 * touches.
 */
#include "Classes/Games/OxBankerGrab/UpScoreBt.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/render/Texture.h"
#include "engine/scene/Events.h"

#include <fmt/format.h>

namespace OXNEWFOUR {

engine::Ref<UpScoreBt> UpScoreBt::create(int index, Agency* agency) {
    auto button = engine::make<UpScoreBt>();
    if (!button->init(index, agency)) return {};
    return button;
}

bool UpScoreBt::init(int index, Agency* agency) {
    m_index = index;
    setName(fmt::format("UpScoreBt_{}", index));
    m_agency = agency;
    auto texture = engine::textures().load(kPicture);
    if (!texture) return false;
    // The picture holds the four faces side by side.
    const engine::Size whole = texture->size();
    const float cell = whole.width / 4;
    setTexture(texture.get());
    // Button 2 of a picture 400 wide shows the part from x 200 to 300.
    setTextureRect(engine::Rect(cell * float(index), 0, cell, whole.height));
    auto label = createLabelTTF("", {cell / 2, whole.height / 2}, 45, engine::Color(30, 20, 10));
    m_label = label.get();
    addChild(label, 1);
    return true;
}

void UpScoreBt::SetMaxScore(Score maximum) {
    // With a maximum of 400, buttons 0 to 3 bet 100, 200, 300 and 400.
    m_bet = maximum / 4 * (m_index + 1);
    m_label->setString(fmt::format("{}", m_bet));
}

void UpScoreBt::onEnter() {
    engine::Sprite::onEnter();
    auto touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        // Returning false leaves the touch to other listeners; a hit bets as the finger lands, not
        // as it lifts.
        if (!m_agency || !m_agency->takesBets() || !isVisibleInTree()) return false;
        if (!getWorldBoundingBox().contains(touch.location)) return false;
        m_agency->ClickUpScoreBt(m_bet);
        return true;
    };
    engine::eventDispatcher().addListener(touches, this);
}

void UpScoreBt::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Sprite::onExit();
}

} // namespace OXNEWFOUR
