/*
 * Draws win bars and keeps a seat's row of them in step with its stack. A bar builds itself:
 * `init` and then a per-frame callback run `grow`, which adds slices by age and ends the callback
 * once the amount stands on top. `WinBarRow::show` compares bar ids with those of its last call,
 * so a bar that only changed slot keeps its node and its growth. `winBarSliceLimit` works apart
 * from both, from the screen size and where a seat's bars stand.
 */
#include "Classes/Games/FishFramework/WinBar.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"

#include <cmath>
#include <fmt/format.h>

namespace fish {

namespace {
/// The room a bar's amount takes beyond its last slice.
constexpr float kLabelRoom = 24;
/// The widest a bar's amount is drawn: a little less than the distance between two bars.
constexpr float kLabelWidth = 28;
} // namespace

engine::Ref<C3DFishBar> C3DFishBar::create(std::int64_t score, std::int32_t count, bool red) {
    auto bar = engine::make<C3DFishBar>();
    if (!bar->init(score, count, red)) return {};
    return bar;
}

bool C3DFishBar::init(std::int64_t score, std::int32_t count, bool red) {
    m_red = red;
    m_score = score;
    m_count = std::max(count, 0);
    m_slice = engine::Sprite::create(kSlicePicture)->getContentSize();
    // Run once at age 0, so the first slice stands at once; with a count of 0 the amount does too,
    // and no callback is needed.
    grow();
    if (m_label == nullptr)
        schedule("grow", engine::Timing::everyFrame(), [this](float dt) {
            m_age += dt;
            grow();
        });
    return true;
}

// The turn is kept in a field because the amount may not be made yet; `grow` applies it then.
void C3DFishBar::setLabelTurned(bool turned) {
    m_labelTurned = turned;
    if (m_label) m_label->setRotation(turned ? 180 : 0);
}

void C3DFishBar::grow() {
    // Slice i comes at i x 0.05 s, the amount once the last one is there.
    const auto due = static_cast<std::int32_t>(std::floor(m_age / kSliceSeconds + 1e-3f)) + 1;
    // A long frame makes several slices due together, and the loop adds them all. With 3 slices
    // they come at 0, 0.05 and 0.1 s and the amount at 0.15 s, when due is 4.
    for (; m_shown < std::min(due, m_count); ++m_shown) {
        auto slice = engine::Sprite::create(kSlicePicture);
        slice->setPosition({0, float(m_shown) * m_slice.height});
        addChild(slice);
    }
    if (m_label || due <= m_count) return;
    auto label = engine::ui::TextAtlas::create(fmt::format("{}", m_score),
                                               m_red ? "imgFishRes/fish_numberlabel_singlewin0.png"
                                                     : "imgFishRes/fish_numberlabel_singlewin1.png",
                                               12, 20, "0");
    label->setPosition({-m_slice.width * 2 / 3, float(m_count) * m_slice.height});
    // Bars stand a slot apart: a longer amount is drawn smaller, so that it does not run into its neighbour's.
    const float width = label->getContentSize().width;
    if (width > kLabelWidth) label->setScale(kLabelWidth / width);
    if (m_labelTurned) label->setRotation(180);
    addChild(label);
    m_label = label;
    unschedule("grow");
}

std::int32_t winBarSliceLimit(std::uint16_t seat, engine::Vec2 barOrigin) {
    const float slice = engine::Sprite::create(C3DFishBar::kSlicePicture)->getContentSize().height;
    const engine::Size screen = gameData().m_screen.visible;
    // The side seats' bars grow across the screen, the others' up or down it.
    const bool side = seat == 3 || seat == 7;
    // On a screen 720 high with bars at y 100, room is 360 - 100 - 24 = 236, which takes 23 slices
    // of height 10; the fraction is dropped.
    const float room =
        (side ? std::abs(screen.width / 2 - barOrigin.x) : std::abs(screen.height / 2 - barOrigin.y)) - kLabelRoom;
    return slice > 0 && room > 0 ? static_cast<std::int32_t>(room / slice) : 0;
}

void WinBarRow::show(const WinBarStack& stack) {
    if (!m_node) return;
    std::array<engine::Ref<C3DFishBar>, WinBarStack::kSlots> bars;
    std::array<std::uint32_t, WinBarStack::kSlots> ids{};
    for (std::size_t slot = 0; slot < WinBarStack::kSlots; ++slot) {
        const auto& bar = stack.slots()[slot];
        if (!bar) continue;
        ids[slot] = bar->id;
        for (std::size_t was = 0; was < WinBarStack::kSlots; ++was) {
            // An empty slot's id is 0, so the id alone does not prove that a bar stood there.
            if (m_ids[was] != bar->id || !m_bars[was]) continue;
            bars[slot] = m_bars[was];
            if (was != slot) {
                // A slide still running from an earlier move would pull towards the old slot.
                bars[slot]->stopActionByTag(kTagSlide);
                auto slide = engine::MoveTo::create(kSlideSeconds, slotOffset(slot));
                slide->setTag(kTagSlide);
                bars[slot]->runAction(slide);
            }
        }
        if (bars[slot]) continue;
        bars[slot] = C3DFishBar::create(bar->score, bar->slices, bar->red);
        bars[slot]->setLabelTurned(m_turned);
        bars[slot]->setPosition(slotOffset(slot));
        m_node->addChild(bars[slot]);
    }
    // Only bars carried to no slot leave the screen; this needs the old `m_bars`, so it comes
    // before they are replaced.
    for (std::size_t was = 0; was < WinBarStack::kSlots; ++was) {
        if (!m_bars[was]) continue;
        bool kept = false;
        for (const auto& bar : bars)
            kept = kept || bar == m_bars[was];
        if (!kept) m_bars[was]->removeFromParent(true);
    }
    m_bars = bars;
    m_ids = ids;
}

} // namespace fish
