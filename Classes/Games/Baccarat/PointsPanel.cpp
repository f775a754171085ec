// The baccarat screen's points panel: the last round's points and the player's result on each area and in all.

#include "Classes/Games/Baccarat/GameClientView.h"

#include "Classes/Games/Baccarat/ViewParts.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

namespace BACCARATNEW {

using namespace view_parts;

namespace {

/// The points panel along the felt's lower edge, between the areas and the chips; out, it lies past the left edge.
constexpr float kStripY = 268;
constexpr engine::Vec2 kPointsOut{-CGameClientView::kDesign.width, 0};
/// The areas' short names, 0-7.
constexpr std::array<const char*, kAreaCount> kAreaNames{"闲",     "平",     "庄",     "闲天王",
                                                         "庄天王", "同点平", "闲对子", "庄对子"};

} // namespace

void CGameClientView::loadPointsPanel() {
    // The points panel: the last round's points, the player's result on each area and in all. It rests off the
    // felt's left edge and slides in with the free phase.
    auto strip = engine::Node::create();
    strip->setName("Node_points");
    m_pointsPanel = strip.get();
    m_pointsPanel->setPosition(kPointsOut);
    m_cardLayer->addChild(strip, 4);
    if (auto back = engine::Sprite::create("jj30_points_bg.png")) {
        back->setPosition({kDesign.width / 2, kStripY});
        m_pointsPanel->addChild(back);
    }
    const auto cell = [this](float x, const char* caption, float size, std::string name) {
        auto label = makeText(caption, 20, kTipColour);
        label->setPosition({x, kStripY + 24});
        m_pointsPanel->addChild(label, 1);
        auto value = makeText("", size, {255, 255, 255});
        value->setPosition({x, kStripY - 18});
        value->setName(std::move(name));
        m_pointsPanel->addChild(value, 1);
        return value.get();
    };
    for (std::size_t hand = 0; hand < 2; ++hand) {
        const float x = 300 + 100 * static_cast<float>(hand);
        cell(x, kHandNames[hand], 24, "");
        auto digits = MBitmapFont::create("jj30_calculatepoint.png", "0123456789");
        digits->setAlignment(BitmapFontAlignment::Centre);
        digits->setPosition({x, kStripY - 18});
        digits->setName(fmt::format("Font_panel_points_{}", hand));
        m_panelPoints[hand] = digits.get();
        m_pointsPanel->addChild(digits, 1);
    }
    for (std::size_t area = 0; area < kAreaCount; ++area)
        m_areaResults[area] =
            cell(520 + 120 * static_cast<float>(area), kAreaNames[area], 24, fmt::format("Text_result_{}", area));
    m_ownResult = cell(1540, "本局", 30, "Text_result_total");
}

void CGameClientView::movePointsPanel(bool in) {
    if (m_pointsPanel == nullptr) return;
    m_pointsPanel->stopAllActions();
    m_pointsPanel->runAction(engine::MoveTo::create(1, in ? engine::Vec2{0, 0} : kPointsOut));
}

void CGameClientView::fillPointsPanel() {
    if (m_engine == nullptr) return;
    const RoundResult& result = m_engine->result();
    for (std::size_t hand = 0; hand < 2; ++hand)
        if (m_panelPoints[hand])
            m_panelPoints[hand]->setString(
                fmt::format("{}", CGameLogic::HandPoints(m_engine->cardCounts(), m_engine->cards(), hand)));
    for (std::size_t area = 0; area < kAreaCount; ++area)
        if (m_areaResults[area]) m_areaResults[area]->setString(fmt::format("{}", result.areas[area]));
    if (m_ownResult) m_ownResult->setString(fmt::format("{}", result.total));
}

} // namespace BACCARATNEW
